/*
 * Copies a bank between memory and disk byte for byte, so the file has the layout of PatchBankData
 * itself.
 */
#include "tools/sim/BankFile.h"

#include <fstream>

namespace tw::sim {

bool ReadBankFile(const std::string& path, PatchBankData& bank, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // Filled first and copied over at the end, so a failed read leaves the caller's bank
    // unchanged.
    PatchBankData read;
    in.read(reinterpret_cast<char*>(&read), sizeof read);
    if (in.gcount() != static_cast<std::streamsize>(sizeof read)) {
        error = path + " holds " + std::to_string(in.gcount()) + " bytes, a bank needs " +
                std::to_string(sizeof read);
        return false;
    }
    bank = read;
    return true;
}

bool WriteBankFile(const std::string& path, const PatchBankData& bank, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&bank), sizeof bank);
    // Closing flushes the buffer, so the one check below covers failures in opening, writing and
    // flushing.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tw::sim
