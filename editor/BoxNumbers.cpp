/*
 * Parses a number box's text as an integer, ignoring blanks around it; failure yields nothing.
 */
#include "editor/BoxNumbers.h"

#include "forms/EditBox.h"

namespace tw::editor {

std::optional<int> BoxNumber(const forms::EditBox* box) {
    bool ok = false;
    const int number = box->Text().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return number;
}

}  // namespace tw::editor
