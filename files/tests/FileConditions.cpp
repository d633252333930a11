/*
 * Sets up and inspects the surroundings of the bank file tests: raw file contents, reproducible
 * bank contents, and two conditions held by objects. Files and banks are both read out as plain
 * byte vectors, so that they compare directly. Each condition object changes the state in its
 * constructor and puts it back in its destructor, so a test gives it a block of its own around the
 * call it examines.
 */
#include "files/tests/FileConditions.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace tw::testing {

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    // A file that cannot be opened gives the same empty vector as an empty file.
    if (!f) return bytes;
    std::uint8_t chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}

std::vector<std::uint8_t> BankBytes(const PatchBankData& bank) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&bank);
    return {p, p + sizeof bank};
}

void FillBank(PatchBankData& bank, unsigned seed) {
    auto* p = reinterpret_cast<std::uint8_t*>(&bank);
    unsigned x = seed * 2654435761u + 1;
    for (std::size_t i = 0; i < sizeof bank; ++i) {
        x = x * 1103515245u + 12345u;
        // Bits 16 to 23 are taken because the lowest bits of such a generator repeat after very
        // few steps.
        p[i] = static_cast<std::uint8_t>(x >> 16);
    }
    for (PatchRecord& r : bank.records)
        if (r.DelayMode == 3) r.DelayMode = 2;
}

namespace {
constexpr uid_t kNobody = 65534;
}

AsOrdinaryUser::AsOrdinaryUser() {
    if (geteuid() != 0) return;  // permissions apply already
    // Leaving uid 0 for file access also drops the capabilities that override
    // permissions; they come back with it.
    setfsgid(kNobody);
    setfsuid(kNobody);
    switched_ = true;
}

AsOrdinaryUser::~AsOrdinaryUser() {
    if (!switched_) return;
    setfsuid(0);
    setfsgid(0);
}

DiskFullAt::DiskFullAt(rlim_t bytes) {
    // Past the limit a write fails with an error instead of ending the process.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    // Only the soft limit is lowered: with the hard limit kept, even an unprivileged process can
    // raise it again in the destructor.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

DiskFullAt::~DiskFullAt() {
    // The limit goes back before the signal handler, as a write past the limit with the default
    // handler in place would end the process.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace tw::testing
