/*
 * Maps each Base to its digit test, its prefix and the routines that read and write its field's
 * text. readNumber and writeNumber only dispatch, so the failures they raise are those of the
 * routines in conversion.h.
 */
#include "conversion/base.h"

#include "conversion/conversion.h"

namespace zelk {

bool isDigitOf(Base base, int code) noexcept
{
    switch (base) {
    case Base::Hexadecimal:
        return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F')
                || (code >= 'a' && code <= 'f');
    case Base::Decimal:
        return code >= '0' && code <= '9';
    case Base::Octal:
        return code >= '0' && code <= '7';
    case Base::Binary:
        return code == '0' || code == '1';
    }
    // Reached only with a value outside the four enumerators, such as one cast from another
    // number: no character is then a digit.
    return false;
}

std::string_view prefixOf(Base base) noexcept
{
    switch (base) {
    case Base::Hexadecimal:
        return "0x";
    case Base::Octal:
        return "0o";
    case Base::Binary:
        return "0b";
    case Base::Decimal:
        break;
    }
    return {};
}

double readNumber(Base base, std::string_view text)
{
    switch (base) {
    case Base::Hexadecimal:
        return hex2dec(text);
    case Base::Decimal:
        return numberOf(text);
    case Base::Octal:
        // The octal field's text is first read as a decimal number, then its digits as octal.
        return oct2dec(numberOf(text));
    case Base::Binary:
        return bin2dec(text);
    }
    return 0;
}

std::string writeNumber(Base base, double value)
{
    switch (base) {
    case Base::Hexadecimal:
        return hexText(value);
    case Base::Decimal:
        return decimalText(value);
    case Base::Octal:
        return octText(value);
    case Base::Binary:
        // From 2^31 up this gives an empty text, where hexadecimal and octal raise Overflow
        // through toInt32.
        return dec2bin(value);
    }
    return {};
}

} // namespace zelk
