// The converter's numeric routines: reading and writing hexadecimal, decimal, octal and binary
// texts. Every value is a double; the working range is 0 ... 2147483647 because the hexadecimal
// and octal renderings accept only the signed 32-bit range. No user interface in here.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelk {

// Every failure a conversion can raise. The converter window catches it in one place.
enum class FailureCode : int {
    InvalidArgument = 5, // a character asked for at a position below 1 (an empty text)
    Overflow = 6, // beyond the signed 32-bit range, beyond a double, or a counter past 32767
    TypeMismatch = 13, // a text that is empty or not a number, read as a number
};

class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(FailureCode code);
    FailureCode code() const noexcept { return code_; }
    int number() const noexcept { return static_cast<int>(code_); }

private:
    FailureCode code_;
};

// The description shown beside a failure's number.
const char *describe(FailureCode code) noexcept;

// General conversions.
std::string hexText(double value); // upper-case digits, two's complement when negative
std::string octText(double value); // likewise in octal
std::string decimalText(double value); // plain digits below 10^15, else 1.84467440737096E+19
double
numberOf(std::string_view text); // a decimal number; 13 when there is none, 6 beyond a double
int digitValue(char c) noexcept; // 0-9 for a digit, 0 for anything else
char charAt(std::string_view text, double position); // 1-based; 5 below 1
std::int32_t toInt32(double value); // nearest whole number, ties to even; 6 outside the range
double power(double base, double exponent); // 6 when the result is beyond a double

// The program's own routines.
double hexRet(std::int16_t inp, std::int16_t aa); // inp x 16^(aa - 1)
double hex2dec(std::string_view hexStr);
double oct2dec(double octInt); // the octal field's text already read as a decimal number
double bin2dec(std::string_view binStr);
std::string dec2bin(double decInt); // empty from 2^31 up

} // namespace zelk
