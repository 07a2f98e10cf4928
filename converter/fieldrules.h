// What each of the converter's four fields accepts, typed or pasted.
#pragma once

#include "conversion/base.h"

#include <QtCore/QString>

#include <optional>

namespace zelk {

inline constexpr int kBackspace = 8;

// Whether a typed character code is kept by a field of the base (its digits and Backspace).
bool acceptsKey(Base base, int code);

// The prefix of the base, as pasted and copied: "0x", "0o", "0b"; none for decimal.
QString basePrefix(Base base);

// The digits a paste into a field of the base keeps: whitespace and underscores dropped, then
// one leading prefix of the base (0x, 0o, 0b in either case). Nothing when anything else remains
// or nothing does.
std::optional<QString> pastedDigits(Base base, const QString &text);

} // namespace zelk
