/*
 * Moves a whole bank between memory and a raw SysEx file. Loading hands the start of the file to
 * the decoder that also serves received messages; saving builds the complete dump in memory before
 * the file is touched.
 */
#include "files/SysExBankFile.h"

#include <cstdint>
#include <vector>

#include "common/Log.h"
#include "files/ReadHead.h"
#include "files/ReplaceFile.h"
#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"

namespace tw {

Result LoadSysExFile(PatchBankData& bank, const std::string& path, StoredDump& stored) {
    std::uint8_t message[kBankDumpSize];
    std::size_t count = 0;
    Result result = ReadHead(path, message, sizeof message, count, "opening SysEx file",
                                 "reading SysEx file ");
    if (!result.Ok()) return result;
    LogLine("Loaded SYSEX");
    // An Ok result says only that the file was read; whether anything was decoded shows in stored
    // alone.
    stored = ProcessSysEx(bank, message, count);
    return result;
}

Result SaveSysExFile(const PatchBankData& bank, const std::string& path) {
    const std::vector<std::uint8_t> message = BankDumpMessage(bank);
    return ReplaceFile(path, message.data(), message.size(), 1, "opening SysEx file",
                       "writing SysEx file ");
}

}  // namespace tw
