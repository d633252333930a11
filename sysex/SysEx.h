#pragma once
// The Alesis SysEx framing: every message in either direction is SOX,
// ALESIS_ID, the model byte, the opcode, the opcode's bytes and EOX, with no
// MIDI channel or device number. The program sends MODEL_QUADGT and accepts
// both model bytes.
#include <array>
#include <cstdint>

namespace tw {

inline constexpr std::uint8_t SOX = 0xF0;
inline constexpr std::uint8_t EOX = 0xF7;
inline constexpr std::array<std::uint8_t, 3> ALESIS_ID = {0x00, 0x00, 0x0E};
inline constexpr std::uint8_t MODEL_QUADGT = 0x07;
inline constexpr std::uint8_t MODEL_QUADRAVERB = 0x02;
inline constexpr std::uint8_t OP_EDIT = 0x01;
inline constexpr std::uint8_t OP_DATA_DUMP = 0x02;
inline constexpr std::uint8_t OP_DATA_REQUEST = 0x03;
// Program numbers beside the memories 0 to 99.
inline constexpr std::uint8_t PROG_EDIT_BUFFER = 100;
inline constexpr std::uint8_t PROG_ALL = 101;

}  // namespace tw
