#pragma once
// The show and read routines of the value controls: a bar, the value box
// beside it and the record field they stand for. They keep no state.
#include <QString>
#include <cstdint>
#include <string>

#include "patch/BarTransforms.h"
#include "patch/PatchRecord.h"

namespace tw::forms {
class EditBox;
class TrackBar;
}  // namespace tw::forms

namespace tw::editor {

using forms::EditBox;
using forms::TrackBar;

// A transform's text as the user reads it: the locale's decimal separator.
QString DisplayText(const std::string& text);

// Show: position, hint and box text from the value; every show sets the hint.
void ShowBarSigned(TrackBar* bar, EditBox* box, std::int8_t value);
void ShowBarSignedVert(TrackBar* bar, EditBox* box, std::int8_t value);
void ShowBarInverted(TrackBar* bar, EditBox* box, std::uint8_t value, std::uint8_t offset);
void ShowBarInverted16(TrackBar* bar, EditBox* box, std::uint16_t value);

// The show transform of any kind, offset added to the text; box may be
// nullptr (the graphic bands have none).
void ShowBar(TrackBar* bar, EditBox* box, BarKind kind, int value, int offset);

// Read: the field from the position; the hint and, when given, the box get
// the text.
void ReadBarInverted(TrackBar* bar, EditBox* box, std::uint8_t& field);
void ReadBarInvertedOffset(TrackBar* bar, EditBox* box, std::uint8_t& field, std::uint8_t offset);
void ReadBarInverted16(TrackBar* bar, EditBox* box, U16LE& field);
void ReadBarSigned(TrackBar* bar, EditBox* box, std::int8_t& field);
void ReadBarNegated(TrackBar* bar, EditBox* box, std::int8_t& field);
void ReadBarDirect(TrackBar* bar, EditBox* box, std::uint8_t& field);
void ReadBarDirect16(TrackBar* bar, EditBox* box, U16LE& field);
void ReadBarEqGain(TrackBar* bar, EditBox* box, U16LE& field);

}  // namespace tw::editor
