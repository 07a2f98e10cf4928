// What each of the converter's four fields accepts, typed or pasted.
#pragma once

#include "conversion/base.h"

#include <QtCore/QString>

#include <variant>

namespace zelk {

inline constexpr int kBackspace = 8;

// Whether a typed character code is kept by a field of the base (its digits and Backspace).
bool acceptsKey(Base base, int code);

// The prefix of the base, as pasted and copied: "0x", "0o", "0b"; none for decimal.
QString basePrefix(Base base);

// Why a field refused a typed character or a paste.
struct Refusal
{
    enum Reason {
        NotADigit, // `character` is not a digit of the field's base
        NoDigits, // a paste of nothing but spaces, underscores and a prefix
        PasteTooLong, // a paste of more digits than the field has room for
        Full, // a typed digit, with no room left in the field
    };
    Reason reason;
    QString character; // NotADigit: the character, whole (two code units beyond the BMP)
};

// The digits a paste into a field of the base keeps: whitespace and underscores dropped, then
// one leading prefix of the base (0x, 0o, 0b in either case). When anything else remains, the
// first such character is refused; when nothing does, the paste is.
std::variant<QString, Refusal> pastedDigits(Base base, const QString &text);

} // namespace zelk
