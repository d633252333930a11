/*
 * Picks a bank file's loader or saver by the extension of its name and turns what that reports
 * into one line of text. FormatOf comes first; its answer goes to ReadBank or WriteBank, which
 * hand the work to the file code of that format. Both refuse Unknown themselves, so a caller need
 * not test for it first.
 */
#include "tools/bank/BankFormat.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "files/NativeBankFile.h"
#include "files/QuadGtBankFile.h"
#include "files/SysExBankFile.h"

namespace tw::bank {

namespace {

// A dot counts only in the last part of the path: "banks.v2/live" gives "", "banks.v2/Live.SYX"
// gives ".syx".
std::string LowerExtension(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return "";
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The order of the tests decides the text: a failed open first, then the loader's own reason, and
// shortText when there is neither a reason nor an errno.
std::string Describe(const Result& r, const char* shortText) {
    if (!r.opened) return std::string("cannot open: ") + std::strerror(r.errorNumber);
    if (!r.reason.empty()) return r.reason;
    if (r.errorNumber == 0) return shortText;
    return std::string("cannot read: ") + std::strerror(r.errorNumber);
}

}  // namespace

BankFormat FormatOf(const std::string& path) {
    const std::string ext = LowerExtension(path);
    if (ext == ".tnw") return BankFormat::Native;
    if (ext == ".bnk") return BankFormat::QuadGt;
    if (ext == ".ssx" || ext == ".syx") return BankFormat::SysEx;
    return BankFormat::Unknown;
}

const char* FormatName(BankFormat format) {
    switch (format) {
        case BankFormat::Native: return "native bank file";
        case BankFormat::QuadGt: return "Quadraverb GT bank file";
        case BankFormat::SysEx: return "raw SysEx dump";
        case BankFormat::Unknown: break;
    }
    return "unknown format";
}

// problem is filled in after a successful load too, so it means something only when false comes
// back.
bool ReadBank(BankFormat format, const std::string& path, PatchBankData& bank, std::string& problem) {
    InitPatchBank(bank);
    Result r;
    switch (format) {
        case BankFormat::Native:
            r = LoadBankFile(bank, path);
            problem = Describe(r, "cannot read it whole");
            break;
        case BankFormat::QuadGt:
            r = LoadQuadGtFile(bank, path);
            problem = Describe(r, "cannot read it whole");
            break;
        case BankFormat::SysEx: {
            StoredDump stored;
            r = LoadSysExFile(bank, path, stored);
            problem = Describe(r, "cannot read it whole");
            // A load can succeed without finding a dump in the file. That counts as a failure
            // here, or the caller would go on with a bank nothing was read into.
            if (r.Ok() && stored.kind == StoredDump::Kind::Nothing) {
                problem = "not a Quadraverb GT program or bank dump";
                return false;
            }
            break;
        }
        case BankFormat::Unknown:
            problem = "unknown format (the name must end in .tnw, .bnk, .ssx or .syx)";
            return false;
    }
    return r.Ok();
}

bool WriteBank(BankFormat format, const std::string& path, const PatchBankData& bank, std::string& problem) {
    Result r;
    switch (format) {
        case BankFormat::Native: r = SaveBankFile(bank, path); break;
        case BankFormat::QuadGt: r = SaveQuadGtFile(bank, path); break;
        case BankFormat::SysEx: r = SaveSysExFile(bank, path); break;
        case BankFormat::Unknown:
            problem = "unknown format (the name must end in .tnw, .bnk, .ssx or .syx)";
            return false;
    }
    if (r.Ok()) return true;
    // Reached only on failure; after a success problem keeps what the caller had in it.
    problem = std::string(r.opened ? "cannot write: " : "cannot create: ") + std::strerror(r.errorNumber);
    return false;
}

}  // namespace tw::bank
