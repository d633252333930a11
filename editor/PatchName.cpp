/*
 * Text and bytes convert through Latin-1 both ways, so byte 0xE9 comes back as 0xE9, and the
 * validator admits only characters that survive the trip.
 */
#include "editor/PatchName.h"

#include <QByteArray>
#include <algorithm>

namespace tw::editor {

QString PatchNameText(const std::uint8_t (&name)[kNameBytes]) {
    const auto* end = std::find(std::begin(name), std::end(name), std::uint8_t{0});
    return QString::fromLatin1(reinterpret_cast<const char*>(name), end - std::begin(name));
}

void StorePatchName(std::uint8_t (&name)[kNameBytes], const QString& text) {
    const QByteArray bytes = text.left(kNameChars).toLatin1();
    // Cleared first because a shorter name overwrites only its own length: "Lead" stored over
    // "Strings" would otherwise read back as "Leadngs".
    std::fill(name, name + kNameChars, std::uint8_t{0});
    std::copy(bytes.begin(), bytes.end(), name);
}

QValidator::State PatchNameValidator::validate(QString& input, int& pos) const {
    const auto holdable = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF);
    };
    if (!std::all_of(input.begin(), input.end(), holdable)) return Invalid;
    if (input.size() > kNameChars) {
        input.truncate(kNameChars);
        pos = std::min(pos, kNameChars);
    }
    return Acceptable;
}

}  // namespace tw::editor
