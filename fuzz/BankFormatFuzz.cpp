// The bank tool's format detection and reading: the input up to its first
// NUL byte is the file's name, the rest its contents. Any name picks one
// format or none, and reading any contents in the chosen format either
// succeeds or says why in one line.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "tools/bank/BankFormat.h"

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    if (!end) return 0;
    const std::string name(reinterpret_cast<const char*>(data), static_cast<std::size_t>(end - data));
    const bank::BankFormat format = bank::FormatOf(name);
    FUZZ_CHECK(bank::FormatName(format) != nullptr);
    if (format == bank::BankFormat::Unknown) return 0;

    // The contents go to a file of our own with the extension the name chose.
    static const char* const kExtension[] = {".tnw", ".bnk", ".ssx"};
    const std::string path = "/tmp/tonewright-fuzz-format-" + std::to_string(getpid()) +
                             kExtension[static_cast<int>(format)];
    std::FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    const std::size_t contents = size - static_cast<std::size_t>(end - data) - 1;
    if (contents) FUZZ_CHECK(std::fwrite(end + 1, 1, contents, f) == contents);
    FUZZ_CHECK(std::fclose(f) == 0);

    PatchBankData bank;
    std::string problem;
    const bool read = bank::ReadBank(format, path, bank, problem);
    FUZZ_CHECK(read || (!problem.empty() && problem.find('\n') == std::string::npos));
    std::remove(path.c_str());
    return 0;
}
