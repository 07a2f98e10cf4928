// What each of the converter's four fields accepts, typed or pasted.
#pragma once

#include "conversion/base.h"

#include <QtCore/QString>

#include <cstdint>
#include <optional>

namespace zelk {

// The fields by number, as the converter's state records its source; each shows one base.
enum Field : std::int16_t {
    NoField = 0,
    Hexadecimal = static_cast<std::int16_t>(Base::Hexadecimal),
    Decimal = static_cast<std::int16_t>(Base::Decimal),
    Octal = static_cast<std::int16_t>(Base::Octal),
    Binary = static_cast<std::int16_t>(Base::Binary),
};

constexpr Base baseOf(Field field)
{
    return static_cast<Base>(field);
}

constexpr Field fieldOf(Base base)
{
    return static_cast<Field>(base);
}

inline constexpr int kBackspace = 8;

// Whether a typed character code is kept by the field (its digits and Backspace).
bool acceptsKey(Field field, int code);

// The prefix of the field's base, as pasted and copied: "0x", "0o", "0b"; none for decimal.
QString basePrefix(Field field);

// The digits a paste into the field keeps: whitespace and underscores dropped, then one leading
// prefix of the field's base (0x, 0o, 0b in either case). Nothing when anything else remains or
// nothing does.
std::optional<QString> pastedDigits(Field field, const QString &text);

} // namespace zelk
