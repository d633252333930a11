#pragma once
// A patch name between the record and the name box: one character per byte,
// bytes of 0x80 and above included, so that showing and storing a name keeps
// its bytes.
#include <QString>
#include <cstdint>

#include "patch/PatchRecord.h"

namespace tw::editor {

// The characters up to the first zero byte, and never past the field's end.
QString PatchNameText(const std::uint8_t (&name)[kNameBytes]);

// The first 14 characters of the text, zero bytes after a shorter one; the
// terminator position (byte 14) is left as it is.
void StorePatchName(std::uint8_t (&name)[kNameBytes], const QString& text);

}  // namespace tw::editor
