#pragma once
// Patches on the clipboard or in a drag. Inside the editor they are the
// records byte for byte, with the slots they came from; for other programs
// they are program dumps as the unit sends them, as SysEx bytes and as hex
// text, so that a program that takes SysEx can paste them. Dumps from
// elsewhere (programs or a whole bank, as bytes or as hex text) are decoded
// into records as received dumps are.
#include <QMimeData>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "patch/BankDocument.h"

namespace tw::app {

inline const QString kPatchesMime = QStringLiteral("application/x-tonewright-patches");
inline const QString kSysExMime = QStringLiteral("application/x-sysex");

struct ClipPatches {
    std::vector<PatchRecord> records;
    // Where each came from, when from this bank; empty for patches from
    // elsewhere (another program, or another run of this one).
    std::vector<int> from;
};

// The records of the bank's slots, in the order given; the caller owns the
// data.
QMimeData* PatchesMimeData(const BankDocument& bank, const std::vector<int>& chosen);
// Records of no bank of this program (the collection's), each with its slot:
// a drop copies them.
QMimeData* RecordsMimeData(const std::vector<std::pair<int, PatchRecord>>& records);

// The patches the data carries for bank: the editor's own records first, else the
// dumps in its SysEx bytes, else the dumps in its text. Each dump's image is
// decoded onto a record cleared as at start-up, so that a patch from
// elsewhere holds nothing its dump does not carry. Nothing when there is no
// dump (text that is not a dump, a message of another kind, or one cut short).
std::optional<ClipPatches> PatchesOf(const QMimeData& data, const BankDocument& bank);

}  // namespace tw::app
