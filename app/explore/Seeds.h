#pragma once
// Seeds as the tools' windows show them and read them back: decimal, any
// 64-bit value.
#include <QString>
#include <cstdint>
#include <optional>

namespace tw::app {

inline QString SeedText(std::uint64_t seed) { return QString::number(seed); }

inline std::optional<std::uint64_t> SeedOf(const QString& text) {
    bool ok = false;
    const std::uint64_t seed = text.trimmed().toULongLong(&ok);
    return ok ? std::optional(seed) : std::nullopt;
}

}  // namespace tw::app
