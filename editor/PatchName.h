#pragma once
// A patch name between the record and the name box: one character per byte,
// bytes of 0x80 and above included, so that showing and storing a name keeps
// its bytes.
#include <QString>
#include <QValidator>
#include <cstdint>

#include "patch/PatchRecord.h"

namespace tw::editor {

// The characters up to the first zero byte, and never past the field's end.
QString PatchNameText(const std::uint8_t (&name)[kNameBytes]);

// The first 14 characters of the text, zero bytes after a shorter one; the
// terminator position (byte 14) is left as it is.
void StorePatchName(std::uint8_t (&name)[kNameBytes], const QString& text);

// What the name box takes from the user: the characters a name byte can
// hold, refused whole when any other is typed or pasted, and of a longer
// text its first 14 characters, as storing the name keeps.
class PatchNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace tw::editor
