#pragma once
// The conditions the bank file tests set up: files of given bytes, a bank
// whose every byte differs from the initial one, a folder the test may not
// write to, a disk that fills up.
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "patch/PatchBank.h"

namespace tw::testing {

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
std::vector<std::uint8_t> BankBytes(const PatchBankData& bank);

// Fills every byte of bank, reserved and name bytes included, from a seed.
// No delay mode is 3 (multitap), which showing a patch of another
// configuration would reset, so that showing leaves the records as filled.
void FillBank(PatchBankData& bank, unsigned seed);

// While it lives, the calling thread reaches files as an ordinary user, so
// that folder and file permissions apply also when the tests run as root.
class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool switched_ = false;
};

// While it lives, no file of the process may grow beyond bytes: writing past
// the limit fails as on a full disk.
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes);
    ~DiskFullAt();
    DiskFullAt(const DiskFullAt&) = delete;
    DiskFullAt& operator=(const DiskFullAt&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace tw::testing
