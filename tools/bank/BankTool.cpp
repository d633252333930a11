#include "tools/bank/BankTool.h"

#include <charconv>

#include "patch/Config.h"
#include "tools/bank/BankFormat.h"
#include "tools/bank/RecordFields.h"

namespace tw::bank {

namespace {

constexpr const char* kUsage =
    "usage: tonewright-bank convert IN OUT   read IN, write it as OUT\n"
    "       tonewright-bank info FILE        the format and the 100 patches\n"
    "       tonewright-bank show FILE N      every field of patch N (0 to 99)\n"
    "The extension gives the format: .tnw (native bank), .bnk (Quadraverb GT\n"
    "bank file), .ssx or .syx (raw SysEx bank dump).\n";

int Usage(std::FILE* err) {
    std::fputs(kUsage, err);
    return 2;
}

int Fail(std::FILE* err, const std::string& path, const std::string& problem) {
    std::fprintf(err, "tonewright-bank: %s: %s\n", path.c_str(), problem.c_str());
    return 1;
}

// A bank of the command's own, read from path.
bool Read(const std::string& path, PatchBankData& bank, std::FILE* err, int& status) {
    std::string problem;
    if (ReadBank(FormatOf(path), path, bank, problem)) return true;
    status = Fail(err, path, problem);
    return false;
}

std::string ConfigName(std::uint8_t config) {
    if (config < kConfigCount) return kConfigNames[config];
    return "unknown configuration " + std::to_string(config);
}

int Convert(const std::string& in, const std::string& out, std::FILE* err) {
    const BankFormat outFormat = FormatOf(out);
    if (outFormat == BankFormat::Unknown) {
        std::fprintf(err, "tonewright-bank: %s: unknown format\n", out.c_str());
        return Usage(err);
    }
    PatchBankData bank;
    int status = 0;
    if (!Read(in, bank, err, status)) return status;
    std::string problem;
    if (!WriteBank(outFormat, out, bank, problem)) return Fail(err, out, problem);
    return 0;
}

int Info(const std::string& path, std::FILE* out, std::FILE* err) {
    PatchBankData bank;
    int status = 0;
    if (!Read(path, bank, err, status)) return status;
    std::fprintf(out, "Format: %s\n", FormatName(FormatOf(path)));
    for (int n = 0; n < kBankSize; ++n) {
        const PatchRecord& r = bank[n];
        std::fprintf(out, "%02d  %-14s  %s\n", n, PatchName(r).c_str(), ConfigName(r.QuadConfig).c_str());
    }
    return 0;
}

int Show(const std::string& path, const std::string& number, std::FILE* out, std::FILE* err) {
    int n = -1;
    const char* end = number.data() + number.size();
    if (std::from_chars(number.data(), end, n).ptr != end || n < 0 || n >= kBankSize) {
        std::fprintf(err, "tonewright-bank: %s: not a patch number (0 to 99)\n", number.c_str());
        return Usage(err);
    }
    PatchBankData bank;
    int status = 0;
    if (!Read(path, bank, err, status)) return status;
    for (const RecordField& field : RecordFields())
        std::fprintf(out, "%s = %s\n", field.name, FieldValue(bank[n], field).c_str());
    return 0;
}

}  // namespace

int RunBankTool(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    // The diagnostic dumps belong to the editor; a script wants no stray files.
    const std::string command = args.empty() ? "" : args[0];
    if (command == "--help" || command == "-h") {
        std::fputs(kUsage, out);
        return 0;
    }
    if (command == "convert" && args.size() == 3) return Convert(args[1], args[2], err);
    if (command == "info" && args.size() == 2) return Info(args[1], out, err);
    if (command == "show" && args.size() == 3) return Show(args[1], args[2], out, err);
    return Usage(err);
}

}  // namespace tw::bank
