#pragma once
// What tells patches and files apart: the sound fingerprint, a hash of a
// patch's unit image with its name blanked, so that one sound under two
// names or in two banks is known as one; the file hash. A name as text is
// NameText (patch/NameText.h).
#include <cstddef>
#include <cstdint>
#include <string>

#include "patch/NameText.h"
#include "patch/PatchRecord.h"

namespace tw::collection {

// 64-bit FNV-1a of the bytes.
std::uint64_t Hash64(const void* bytes, std::size_t count, std::uint64_t seed = 0xcbf29ce484222325ULL);

std::uint64_t SoundFingerprint(const PatchRecord& record);

// "00ff…": 16 hex digits.
std::string HexText(std::uint64_t value);

}  // namespace tw::collection
