/*
 * Saves and loads one patch as a program dump: ProgramDumpMessage builds the bytes for
 * ReplaceFile, and ReadHead fetches them for ReadProgramDump to check and store.
 */
#include "files/PatchFile.h"

#include "common/Log.h"
#include "files/ReadHead.h"
#include "files/ReplaceFile.h"
#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"

namespace tw {

Result SavePatchFile(const PatchRecord& record, std::uint8_t program, const std::string& path) {
    const Message message = ProgramDumpMessage(program, record);
    // The message goes out as a single item of its full size.
    return ReplaceFile(path, message.data(), message.size(), 1, "opening patch file", "writing patch file ");
}

Result LoadPatchFile(PatchRecord& record, const std::string& path) {
    // One byte more than a dump tells a larger file from a dump.
    std::uint8_t bytes[kProgramDumpSize + 1];
    std::size_t count = 0;
    Result result = ReadHead(path, bytes, sizeof bytes, count, "opening patch file", "reading patch file ");
    // Returns before record has been touched.
    if (!result.Ok()) return result;
    if (!ReadProgramDump(bytes, count, record))
        return {"reading patch file ", 0, 0, true, "the file is not one program dump"};
    // Logged once the dump has been accepted.
    LogLine("Loaded patch " + path);
    return result;
}

}  // namespace tw
