#pragma once
// SysEx data bytes carry 7 bits each. The 8-bit bytes are read as one bit
// string, most significant bit first, and cut into 7-bit groups from its
// start; a last incomplete group is filled with zero bits. Every 7 bytes
// become 8, so a 128-byte patch image travels as 147 data bytes.
#include <cstddef>
#include <cstdint>

namespace tw {

inline constexpr std::size_t kPackedImageSize = 147;

// Number of SysEx bytes for n 8-bit bytes: ceil(8n / 7).
constexpr std::size_t PackedSize(std::size_t n) { return (8 * n + 6) / 7; }

// Packs srcLen bytes into dst. When they fit in capacity: logs "Encode to
// SYSEX: OK" with the last two bytes and returns their number. Otherwise logs
// the overflow and returns 0, leaving the bytes stored so far in dst.
std::size_t EncodeToSysEx(const std::uint8_t* src, std::size_t srcLen, std::uint8_t* dst,
                          std::size_t capacity);

// Unpacks the srcLen SysEx bytes into dst (the first source byte starts a group of 8) until dst holds
// capacity bytes or the source ends. Returns the number of bytes produced.
std::size_t DecodeFromSysEx(const std::uint8_t* src, std::size_t srcLen, std::uint8_t* dst,
                            std::size_t capacity);

}  // namespace tw
