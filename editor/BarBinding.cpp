/*
 * Chooses the routine that carries a parameter between a bar and its record field. For reading,
 * two things decide: the field's type picks one of the Read overloads, then the row's kind, and
 * for unsigned bytes its offset, picks the routine inside it. Showing needs no field, as the
 * caller passes the value.
 */
#include "editor/BarBinding.h"

#include "editor/ValueControls.h"
#include "forms/TrackBar.h"

namespace tw::editor {
namespace {

// The display shows these sections through the show routines, which write
// the bar's hint as well; the others leave the hint as it was.
constexpr bool ShownWithHint(Section s) {
    switch (s) {
        case Section::ModSlot:
        case Section::Delay:
        case Section::DelayLeft:
        case Section::DelayRight:
        case Section::Taps:
        case Section::Pitch:
        case Section::Chorus:
        case Section::RingMod:
        case Section::Reverb:
        case Section::ReverbInput1:
            return true;
        default:
            return false;
    }
}

void Read(TrackBar* bar, EditBox* box, const Parameter& row, std::uint8_t& field) {
    if (row.kind == BarKind::Direct) {
        ReadBarDirect(bar, box, field);
    } else if (row.offset != 0) {
        // The offset is narrowed to a byte, so a row's offset must fit in one.
        ReadBarInvertedOffset(bar, box, field, static_cast<std::uint8_t>(row.offset));
    } else {
        ReadBarInverted(bar, box, field);
    }
}

void Read(TrackBar* bar, EditBox* box, const Parameter& row, std::int8_t& field) {
    if (row.kind == BarKind::GraphicBand) {
        // The smallest position is at the top, so the sign turns: position -6 stores 6. The value
        // box is left alone.
        field = static_cast<std::int8_t>(-bar->Position());
    } else if (row.kind == BarKind::SignedVertical) {
        ReadBarNegated(bar, box, field);
    } else {
        ReadBarSigned(bar, box, field);
    }
}

void Read(TrackBar* bar, EditBox* box, const Parameter& row, U16LE& field) {
    if (row.kind == BarKind::EqGain) {
        ReadBarEqGain(bar, box, field);
    } else if (row.kind == BarKind::Direct16) {
        ReadBarDirect16(bar, box, field);
    } else {
        ReadBarInverted16(bar, box, field);
    }
}

}  // namespace

void ShowBarValue(TrackBar* bar, EditBox* box, const Parameter& row, int value) {
    ShowBar(bar, box, row.kind, value, row.offset);
}

void ReadBarField(TrackBar* bar, EditBox* box, const Parameter& row, PatchRecord& record, int i) {
    // The lambda is compiled for each field type visited, so a type without a matching Read
    // overload fails to build.
    VisitField(record, row.field, i, [&](auto& field) { Read(bar, box, row, field); });
}

}  // namespace tw::editor
