/*
 * Converts a record's name byte by byte, stopping at a zero or at the end of the Name field.
 */
#include "patch/NameText.h"

#include <cstdint>

namespace tw {

std::string NameText(const PatchRecord& record) {
    std::string text;
    for (std::uint8_t c : record.Name) {
        if (c == 0) break;
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
            text += '?';
        } else if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // Latin-1 from 0xA0 up takes two UTF-8 bytes: 0xE9 becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

}  // namespace tw
