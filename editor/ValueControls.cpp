/*
 * Turns record values into bar positions and text, and bar positions back into record fields. The
 * exported bar routines fix a bar kind and a text offset, or pass on the ones they are given, and
 * hand over to Show or Read, which do the steps in one place. The arithmetic is left to the
 * transforms of BarTransforms, which get the bar's maximum where a kind needs it, and DisplayText
 * localises what they return.
 */
#include "editor/ValueControls.h"

#include <QLocale>

#include "forms/EditBox.h"
#include "forms/TrackBar.h"

namespace tw::editor {
namespace {

void Show(TrackBar* bar, EditBox* box, BarKind kind, int value, int offset) {
    const QString text = DisplayText(ShowText(kind, bar->Max(), value, offset));
    // The text above comes from the value itself, not from the position read back from the bar.
    bar->SetPosition(ShowPosition(kind, bar->Max(), value));
    bar->SetHint(text);
    if (box) box->SetText(text);
}

// ReadValue has already truncated the value to the field's width.
void Store(std::uint8_t& field, int value) { field = static_cast<std::uint8_t>(value); }
void Store(std::int8_t& field, int value) { field = static_cast<std::int8_t>(value); }
void Store(U16LE& field, int value) { field = static_cast<std::uint16_t>(value); }

// The type of the field picks the Store overload, so one body serves unsigned and signed bytes and
// 16-bit fields.
template <typename Field>
void Read(TrackBar* bar, EditBox* box, BarKind kind, Field& field, int offset) {
    const int position = bar->Position();
    Store(field, ReadValue(kind, bar->Max(), position));
    // Read back after the store, so the text tells what the record now holds, at the field's width
    // and sign.
    const int stored = static_cast<int>(field);
    const QString text = DisplayText(ReadText(kind, position, stored, offset));
    bar->SetHint(text);
    if (box) box->SetText(text);
}

}  // namespace

QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // Where the locale writes a decimal comma, "1.5" becomes "1,5"; text without a point is
    // unchanged.
    shown.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return shown;
}

void ShowBarSigned(TrackBar* bar, EditBox* box, std::int8_t value) {
    Show(bar, box, BarKind::Signed, value, 0);
}

void ShowBarSignedVert(TrackBar* bar, EditBox* box, std::int8_t value) {
    Show(bar, box, BarKind::SignedVertical, value, 0);
}

void ShowBarInverted(TrackBar* bar, EditBox* box, std::uint8_t value, std::uint8_t offset) {
    Show(bar, box, BarKind::Inverted, value, offset);
}

void ShowBarInverted16(TrackBar* bar, EditBox* box, std::uint16_t value) {
    Show(bar, box, BarKind::Inverted16, value, 0);
}

void ShowBar(TrackBar* bar, EditBox* box, BarKind kind, int value, int offset) {
    Show(bar, box, kind, value, offset);
}

void ReadBarInverted(TrackBar* bar, EditBox* box, std::uint8_t& field) {
    Read(bar, box, BarKind::Inverted, field, 0);
}

// The offset reaches only the text: the field gets the same value as from ReadBarInverted.
void ReadBarInvertedOffset(TrackBar* bar, EditBox* box, std::uint8_t& field, std::uint8_t offset) {
    Read(bar, box, BarKind::Inverted, field, offset);
}

void ReadBarInverted16(TrackBar* bar, EditBox* box, U16LE& field) {
    Read(bar, box, BarKind::Inverted16, field, 0);
}

void ReadBarSigned(TrackBar* bar, EditBox* box, std::int8_t& field) {
    Read(bar, box, BarKind::Signed, field, 0);
}

// The counterpart of ShowBarSignedVert: both use the SignedVertical kind.
void ReadBarNegated(TrackBar* bar, EditBox* box, std::int8_t& field) {
    Read(bar, box, BarKind::SignedVertical, field, 0);
}

void ReadBarDirect(TrackBar* bar, EditBox* box, std::uint8_t& field) {
    Read(bar, box, BarKind::Direct, field, 0);
}

void ReadBarDirect16(TrackBar* bar, EditBox* box, U16LE& field) {
    Read(bar, box, BarKind::Direct16, field, 0);
}

void ReadBarEqGain(TrackBar* bar, EditBox* box, U16LE& field) {
    Read(bar, box, BarKind::EqGain, field, 0);
}

}  // namespace tw::editor
