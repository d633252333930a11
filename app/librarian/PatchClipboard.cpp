/*
 * Turns patch records into clipboard data and back again. Writing puts the same records into three
 * forms at once: raw records with their slots, SysEx dumps, and those dumps as hex text. Reading
 * tries the forms in that order and stays with the first one present, even if it then proves
 * malformed. Hex text is only made into bytes here, after which it takes the same path as SysEx
 * bytes. A name for the source bank travels beside the raw records and decides whether their slots
 * still mean anything to the reader.
 */
#include "app/librarian/PatchClipboard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cstring>
#include <iterator>

#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"

namespace tw::app {
namespace {

// The editor's own form: per patch its slot byte, then its record; beside it
// the bank they came from, as this run of the program names it.
constexpr int kEntryBytes = 1 + kPatchRecordSize;
const QString kBankMime = QStringLiteral("application/x-tonewright-bank");

// Process number and address of the document: process 4711 with its bank at 0x5a10 gives
// "4711:5a10". The name is only ever compared, never turned back into a pointer.
QByteArray BankName(const BankDocument& bank) {
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(&bank), 16);
}

// All or nothing: empty data, a size that is no whole number of entries, or one slot outside the
// bank refuses the lot.
std::optional<ClipPatches> OwnPatches(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() % kEntryBytes != 0) return std::nullopt;
    ClipPatches patches;
    for (qsizetype at = 0; at < bytes.size(); at += kEntryBytes) {
        // Read as unsigned, since where char is signed a byte of 200 would become -56 and pass the
        // range test below.
        const int slot = static_cast<unsigned char>(bytes[at]);
        if (slot >= kBankSize) return std::nullopt;
        PatchRecord record;
        // Copied rather than cast, because a record that follows its slot byte need not be
        // aligned.
        std::memcpy(&record, bytes.constData() + at + 1, sizeof record);
        patches.from.push_back(slot);
        patches.records.push_back(record);
    }
    return patches;
}

// Bytes as hex text: "F0 00 0E", "0xF0, 0x00" or one run of digit pairs.
std::optional<QByteArray> HexBytes(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    QStringList words = text.trimmed().split(separators, Qt::SkipEmptyParts);
    for (QString& word : words)
        if (word.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) word.remove(0, 2);
    // One word is a run of digit pairs, several are one byte each. "F0000E" is cut into F0, 00,
    // 0E; in "F0 0 E" each word is a whole byte. A lone "7" is an odd run and is refused.
    const bool run = words.size() == 1;
    if (run && words[0].size() % 2 != 0) return std::nullopt;
    QByteArray bytes;
    for (const QString& word : words) {
        // A bare "0x" leaves an empty word. Among several words, one of more than two digits is no
        // byte.
        if (word.isEmpty() || (!run && word.size() > 2)) return std::nullopt;
        for (qsizetype at = 0; at < word.size(); at += run ? 2 : word.size()) {
            bool ok = false;
            const uint value = word.mid(at, run ? 2 : word.size()).toUInt(&ok, 16);
            if (!ok) return std::nullopt;
            bytes.append(static_cast<char>(value));
        }
    }
    // Blank text gives no words and so no bytes, in which DumpedPatches then finds no message.
    return bytes;
}

// Each message from SOX to EOX: a program dump (any memory or the edit
// buffer) read onto a cleared record, a bank dump processed as received into
// a cleared bank.
std::optional<ClipPatches> DumpedPatches(const QByteArray& bytes) {
    ClipPatches patches;
    PatchBankData cleared;
    InitPatchBank(cleared);
    qsizetype start = bytes.indexOf(static_cast<char>(SOX));
    while (start >= 0) {
        const qsizetype end = bytes.indexOf(static_cast<char>(EOX), start);
        // A message without its end stops the search, but the patches read before it are kept.
        if (end < 0) break;
        const auto* message = reinterpret_cast<const std::uint8_t*>(bytes.constData() + start);
        const auto count = static_cast<std::size_t>(end - start + 1);
        // A fresh copy for each message, so that nothing of one dump shows through in the next.
        PatchRecord record = cleared[0];
        if (ReadProgramDump(message, count, record)) {
            patches.records.push_back(record);
        } else if (count == kBankDumpSize) {
            PatchBankData bank = cleared;
            // The length alone does not make it a bank dump: its records are taken only if
            // ProcessSysEx reports a whole bank.
            if (ProcessSysEx(bank, message, count).kind == StoredDump::Kind::Bank)
                patches.records.insert(patches.records.end(), std::begin(bank.records), std::end(bank.records));
        }
        start = bytes.indexOf(static_cast<char>(SOX), end + 1);
    }
    if (patches.records.empty()) return std::nullopt;
    return patches;
}

}  // namespace

QMimeData* PatchesMimeData(const BankDocument& bank, const std::vector<int>& chosen) {
    std::vector<std::pair<int, PatchRecord>> records;
    for (int slot : chosen) records.emplace_back(slot, bank[slot]);
    QMimeData* data = RecordsMimeData(records);
    // Only data made here names its bank. Data straight from RecordsMimeData has no such entry, so
    // PatchesOf drops its slots.
    data->setData(kBankMime, BankName(bank));
    return data;
}

QMimeData* RecordsMimeData(const std::vector<std::pair<int, PatchRecord>>& records) {
    QByteArray own;
    QByteArray sysex;
    QStringList text;
    for (const auto& [slot, record] : records) {
        own.append(static_cast<char>(slot));
        own.append(reinterpret_cast<const char*>(&record), kPatchRecordSize);
        const Message dump = ProgramDumpMessage(static_cast<std::uint8_t>(slot), record);
        const QByteArray bytes(reinterpret_cast<const char*>(dump.data()), static_cast<qsizetype>(dump.size()));
        sysex.append(bytes);
        text << QString::fromLatin1(bytes.toHex(' ').toUpper());
    }
    auto* data = new QMimeData;
    data->setData(kPatchesMime, own);
    data->setData(kSysExMime, sysex);
    data->setText(text.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return data;
}

std::optional<ClipPatches> PatchesOf(const QMimeData& data, const BankDocument& bank) {
    if (data.hasFormat(kPatchesMime)) {
        std::optional<ClipPatches> patches = OwnPatches(data.data(kPatchesMime));
        // The records stay good whatever bank they came from; only the slots lose their meaning.
        if (patches && data.data(kBankMime) != BankName(bank)) patches->from.clear();
        return patches;
    }
    if (data.hasFormat(kSysExMime)) return DumpedPatches(data.data(kSysExMime));
    if (!data.hasText()) return std::nullopt;
    const std::optional<QByteArray> bytes = HexBytes(data.text());
    return bytes ? DumpedPatches(*bytes) : std::nullopt;
}

}  // namespace tw::app
