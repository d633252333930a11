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
    std::fill(name, name + kNameChars, std::uint8_t{0});
    std::copy(bytes.begin(), bytes.end(), name);
}

}  // namespace tw::editor
