#include "conversion/conversion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zelk {

namespace {

// A 16-bit counter may not pass 32767: the routines that count positions in 16 bits fail
// there instead of wrapping.
std::int16_t nextCount(std::int16_t counter)
{
    if (counter == std::numeric_limits<std::int16_t>::max())
        throw ConversionError(FailureCode::Overflow);
    return static_cast<std::int16_t>(counter + 1);
}

double checkedSum(double a, double b)
{
    const double sum = a + b;
    if (!std::isfinite(sum))
        throw ConversionError(FailureCode::Overflow);
    return sum;
}

// Whether a decimal number that does not fit a double is too large for one, rather than too
// small: its leading digit's power of ten, with the exponent, is above zero.
bool tooLargeForADouble(std::string_view number)
{
    const auto e = number.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        if (!digits.empty() && digits.front() == '+')
            digits.remove_prefix(1);
        const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error == std::errc::result_out_of_range)
            return digits.front() != '-';
        number = number.substr(0, e);
    }
    const auto point = std::min(number.find('.'), number.size());
    // Zero fits any double, so a number out of range always has a nonzero digit.
    const auto leading = number.find_first_of("123456789");
    if (leading == std::string_view::npos)
        return false;
    const long long power = leading < point ? static_cast<long long>(point - leading)
                                            : -static_cast<long long>(leading - point - 1);
    // The exponent fits a long long; keep the sum from wrapping.
    return std::clamp(exponent, -(1LL << 60), 1LL << 60) + power > 0;
}

// 2 to a whole power, as power(2, n) gives it but without the general routine's cost.
double twoToThe(double n)
{
    const double result = n < 2048 ? std::ldexp(1.0, static_cast<int>(n)) : HUGE_VAL;
    if (!std::isfinite(result))
        throw ConversionError(FailureCode::Overflow);
    return result;
}

std::string formatted(const char *format, auto value)
{
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

} // namespace

ConversionError::ConversionError(FailureCode code)
    : std::runtime_error(describe(code))
    , code_(code)
{ }

const char *describe(FailureCode code) noexcept
{
    switch (code) {
    case FailureCode::InvalidArgument:
        return "Invalid argument";
    case FailureCode::Overflow:
        return "Overflow";
    case FailureCode::TypeMismatch:
        return "Type mismatch";
    }
    return "Unknown failure";
}

std::string hexText(double value)
{
    return formatted("%X", static_cast<std::uint32_t>(toInt32(value)));
}

std::string octText(double value)
{
    return formatted("%o", static_cast<std::uint32_t>(toInt32(value)));
}

std::string decimalText(double value)
{
    if (value == 0)
        return "0"; // never "-0"
    if (!std::isfinite(value))
        return formatted("%g", value); // no conversion gives one; say what it is
    if (std::fabs(value) < 1e15)
        return formatted("%.0f", value);

    // Fifteen significant digits, the mantissa's trailing zeros dropped: 1.84467440737096E+19.
    std::string text = formatted("%.14E", value);
    const auto exponent = text.find('E');
    auto mantissaEnd = text.find_last_not_of('0', exponent - 1);
    if (text[mantissaEnd] == '.')
        --mantissaEnd;
    text.erase(mantissaEnd + 1, exponent - mantissaEnd - 1);
    return text;
}

double numberOf(std::string_view text)
{
    // from_chars would also take "inf" and "nan"; a number starts with a digit or a point.
    const std::size_t start = (!text.empty() && text.front() == '-') ? 1 : 0;
    if (text.size() <= start
        || !(std::isdigit(static_cast<unsigned char>(text[start])) || text[start] == '.'))
        throw ConversionError(FailureCode::TypeMismatch);

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()
        || (error != std::errc() && error != std::errc::result_out_of_range))
        throw ConversionError(FailureCode::TypeMismatch);
    if (error == std::errc::result_out_of_range) {
        if (tooLargeForADouble(text))
            throw ConversionError(FailureCode::Overflow);
        return 0; // too small: it reads as zero
    }
    return value;
}

int digitValue(char c) noexcept
{
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

char charAt(std::string_view text, double position)
{
    if (!(position >= 1))
        throw ConversionError(FailureCode::InvalidArgument);
    // Past the end there is no character, as with any text function.
    return position <= static_cast<double>(text.size())
            ? text[static_cast<std::size_t>(position) - 1]
            : '\0';
}

std::int32_t toInt32(double value)
{
    const double whole = std::nearbyint(value); // ties to even, the default rounding mode
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0))
        throw ConversionError(FailureCode::Overflow);
    return static_cast<std::int32_t>(whole);
}

double power(double base, double exponent)
{
    const double result = std::pow(base, exponent);
    if (!std::isfinite(result))
        throw ConversionError(FailureCode::Overflow);
    return result;
}

double hexRet(std::int16_t inp, std::int16_t aa)
{
    return inp * power(16, aa - 1);
}

double hex2dec(std::string_view hexStr)
{
    double sum = 0;
    std::int16_t aa = 1;
    do {
        const char c = charAt(hexStr, static_cast<double>(hexStr.size()) - aa + 1);
        const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lc >= '0' && lc <= '9')
            sum = checkedSum(sum, hexRet(static_cast<std::int16_t>(digitValue(c)), aa));
        else if (lc >= 'a' && lc <= 'f')
            sum = checkedSum(sum, hexRet(static_cast<std::int16_t>(lc - 87), aa));
        aa = nextCount(aa);
    } while (aa <= static_cast<double>(hexStr.size()));
    return sum;
}

double oct2dec(double octInt)
{
    if (octInt == 0)
        return 0;
    // Taking the whole part of a negative value never reaches 0; read the digits of its size.
    if (octInt < 0)
        return -oct2dec(-octInt);
    const double q = std::floor(octInt / 10);
    // The exact remainder: the same as octInt - 10q below 2^53, and never negative above it,
    // where that subtraction's rounding could turn the whole sum negative.
    const double r = std::fmod(octInt, 10);
    return 8 * oct2dec(q) + r;
}

double bin2dec(std::string_view binStr)
{
    double sum = 0;
    double a = 1;
    do {
        const double position = toInt32(static_cast<double>(binStr.size()) + 1 - a);
        if (digitValue(charAt(binStr, position)) == 1)
            sum = checkedSum(sum, twoToThe(a - 1));
        a = a + 1;
    } while (a <= static_cast<double>(binStr.size()));
    return sum;
}

std::string dec2bin(double decInt)
{
    if (decInt >= 2147483648.0)
        return {};
    const std::int32_t value = toInt32(decInt); // the same on every turn; read once
    std::string s; // lowest bit first, turned round at the end
    double weight = 1; // no higher than 2^30 inside the loop, as decInt is below 2^31
    do {
        const auto bit = static_cast<std::int32_t>(weight);
        s.push_back((value & bit) == bit ? '1' : '0');
        weight *= 2;
    } while (weight <= decInt);
    std::reverse(s.begin(), s.end());
    return s;
}

} // namespace zelk
