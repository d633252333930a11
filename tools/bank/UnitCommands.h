#pragma once
// tonewright-bank's commands that talk to the unit through a MIDI device
// pair, named as `devices` lists it (the numbers a service gives an
// interface aside): the editor's Bank Read, Bank Write (read back and
// compared unless verify is off), Patch Read and Patch Write, asking nothing.
// Progress goes to err. Each returns the exit status: 0 done, 1 failed, with
// one line on err that says why (the device is not there or went away, no
// answer, the read-back differs, a file cannot be read or written).
#include <cstdint>
#include <cstdio>
#include <string>

namespace tw::bank {

// The device pairs, one a line.
int ListUnitDevices(std::FILE* out);
int ReadBankFromUnit(const std::string& device, const std::string& path, std::FILE* err);
int WriteBankToUnit(const std::string& device, const std::string& path, bool verify, std::FILE* err);
int ReadPatchFromUnit(const std::string& device, std::uint8_t program, const std::string& path, std::FILE* err);
int WritePatchToUnit(const std::string& device, std::uint8_t program, const std::string& path, bool verify,
                     std::FILE* err);

}  // namespace tw::bank
