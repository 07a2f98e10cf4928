// The four notations the converter shows a number in, in the window's field order: which
// characters are their digits, how a field's text in each is read and written, and the prefix
// that marks a number in it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

enum class Base : std::int16_t { Hexadecimal = 1, Decimal = 2, Octal = 3, Binary = 4 };

inline constexpr std::array<Base, 4> kBases{Base::Hexadecimal, Base::Decimal, Base::Octal,
                                            Base::Binary};

// The fields are numbered 1 to 4 in the window's order, kBases': hexadecimal, decimal, octal,
// binary. The number of the base's field:
constexpr int fieldNumber(Base base) noexcept
{
    return int(std::ranges::find(kBases, base) - kBases.begin()) + 1;
}

// The base of the field numbered 1 to 4; none for any other number.
constexpr std::optional<Base> baseNumbered(int number) noexcept
{
    if (number < 1 || number > int(kBases.size()))
        return std::nullopt;
    return kBases[std::size_t(number - 1)];
}

// Whether a character code is a digit of the base; hexadecimal digits in either case.
bool isDigitOf(Base base, int code) noexcept;

// "0x", "0o" or "0b"; decimal numbers have none.
std::string_view prefixOf(Base base) noexcept;

// A field's text as the converter reads it, raising the conversions' failures.
double readNumber(Base base, std::string_view text);

// The text the base's field shows for the value.
std::string writeNumber(Base base, double value);

} // namespace zelk
