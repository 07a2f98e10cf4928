/*
 * Tests the conversion routines with gtest tables: each row of a parameterised suite names itself
 * and feeds a reader, a renderer or a call expected to fail. failureOf turns a raised
 * ConversionError into its FailureCode, so failing and succeeding calls compare alike as optional
 * codes. Single tests then pin the base table (accepted digits, prefixes), the switch of decimal
 * text to exponent form, the number and description a failure carries, and the limits of very long
 * or very large texts. No test shares state with another.
 */
#include "conversion/base.h"
#include "conversion/conversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

using namespace zelk;

namespace {

// The failure a call raised, or nothing when it returned.
template<typename Call>
std::optional<FailureCode> failureOf(Call call)
{
    // The call's result is discarded; only whether it raised a ConversionError counts, and any
    // other exception leaves this helper for gtest to report.
    try {
        call();
    } catch (const ConversionError &error) {
        return error.code();
    }
    // An empty optional never equals a FailureCode, so a call expected to fail that returns makes
    // the comparison fail.
    return std::nullopt;
}

// A routine that reads a field's text, and a text it reads.
struct TextToValue
{
    const char *name;
    // A plain function pointer, so hex2dec, bin2dec and octalFieldText all fit one column.
    double (*read)(std::string_view text);
    std::string text;
    double value;
};

// The octal field's text is first read as a decimal number, its digits then taken as octal.
double octalFieldText(std::string_view text)
{
    // Example: "177" reads as 177.0, then oct2dec takes its digits 1, 7, 7 as octal: 64 + 56 + 7 =
    // 127, the octHundredTwentySeven row.
    return oct2dec(numberOf(text));
}

// Used as the suites' name generator: gtest names each row by this string, so names must be unique
// within a suite and made of letters, digits or underscores.
std::string rowName(const auto &info)
{
    return info.param.name;
}

// Rows print as their name rather than as a dump of their bytes.
template<typename Row>
    requires requires(Row row) { row.name; }
// Found by argument-dependent lookup because the row types share this anonymous namespace; the
// requires clause keeps the template to types with a name member.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

} // namespace

// The program's own readers: hexadecimal digits of either case, bits, and the octal field's
// decimal digits taken as octal ones.
class Readers : public testing::TestWithParam<TextToValue>
{
};
TEST_P(Readers, ReadTheirDigits)
{
    // Exact comparison of doubles, so each row's value is one a double holds exactly, such as
    // 2147483648.0 for 2^31.
    EXPECT_EQ(GetParam().read(GetParam().text), GetParam().value);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(
        Rows, Readers,
        testing::Values(
            TextToValue{"hexZero",                     hex2dec, "0",                 0},
            TextToValue{"hexLower",                    hex2dec, "ff",                255},
            TextToValue{"hexUpper",                    hex2dec, "FF",                255},
            TextToValue{"hexMixed",                    hex2dec, "fF",                255},
            TextToValue{"hexLeadingZeros",             hex2dec, "00ff",              255},
            TextToValue{"hexLargestValue",             hex2dec, "7FFFFFFF",          2147483647},
            TextToValue{"hexOneBeyond",                hex2dec, "80000000",          2147483648.0},
            TextToValue{"hexOtherCharacterHoldsPlace", hex2dec, "1g",                16},
            TextToValue{"hexSixteenDigits",            hex2dec, "FFFFFFFFFFFFFFFF",  18446744073709551615.0},
            TextToValue{"binZero",                     bin2dec, "0",                 0},
            TextToValue{"binFive",                     bin2dec, "101",               5},
            TextToValue{"binLeadingZeros",             bin2dec, "000101",            5},
            TextToValue{"binThirtyOneOnes",            bin2dec, std::string(31, '1'), 2147483647},
            TextToValue{"binThirtyTwoDigits",          bin2dec, "1" + std::string(31, '0'), 2147483648.0},
            TextToValue{"octZero",                     octalFieldText, "0",           0},
            TextToValue{"octSeven",                    octalFieldText, "7",           7},
            TextToValue{"octEight",                    octalFieldText, "10",          8},
            TextToValue{"octHundredTwentySeven",       octalFieldText, "177",         127},
            TextToValue{"octLeadingZeros",             octalFieldText, "007",         7},
            TextToValue{"octLargestValue",             octalFieldText, "17777777777", 2147483647},
            TextToValue{"octOneBeyond",                octalFieldText, "20000000000", 2147483648.0}),
        rowName<testing::TestParamInfo<TextToValue>>);
// clang-format on

struct ValueToText
{
    const char *name;
    double value;
    std::string hex, oct, decimal, binary;
};

class Renderings : public testing::TestWithParam<ValueToText>
{
};
// Rows stop at 2^31 - 1 because hexText and octText raise Overflow from 2^31 on, as the Failures
// rows show.
TEST_P(Renderings, WriteEveryNotation)
{
    const auto &row = GetParam();
    EXPECT_EQ(hexText(row.value), row.hex);
    EXPECT_EQ(octText(row.value), row.oct);
    EXPECT_EQ(decimalText(row.value), row.decimal);
    EXPECT_EQ(dec2bin(row.value), row.binary);
}
INSTANTIATE_TEST_SUITE_P(
        Rows, Renderings,
        testing::Values(ValueToText{"zero", 0, "0", "0", "0", "0"},
                        ValueToText{"one", 1, "1", "1", "1", "1"},
                        ValueToText{"two", 2, "2", "2", "2", "10"},
                        ValueToText{"five", 5, "5", "5", "5", "101"},
                        ValueToText{"eight", 8, "8", "10", "8", "1000"},
                        ValueToText{"twoFiftyFive", 255, "FF", "377", "255", "11111111"},
                        ValueToText{"largestValue", 2147483647, "7FFFFFFF", "17777777777",
                                    "2147483647", std::string(31, '1')}),
        rowName<testing::TestParamInfo<ValueToText>>);

// Each base reads back what it writes, and reads its own text and no other base's.
TEST_P(Renderings, EachBaseReadsWhatItWrites)
{
    const auto &row = GetParam();
    // Paired by index with the first three entries of kBases, so this order must stay Hexadecimal,
    // Decimal, Octal as kBases lists them; binary is checked on its own below.
    const std::string written[] = {row.hex, row.decimal, row.oct};
    for (std::size_t i = 0; i < std::size(written); ++i) {
        const Base base = kBases[i];
        EXPECT_EQ(writeNumber(base, row.value), written[i]);
        // Reading back the written text must give the row's value exactly, which checks that each
        // base's writer and reader agree.
        EXPECT_EQ(readNumber(base, written[i]), row.value);
    }
    EXPECT_EQ(writeNumber(Base::Binary, row.value), row.binary);
    EXPECT_EQ(readNumber(Base::Binary, row.binary), row.value);
}

TEST(Bases, DigitsAndPrefixes)
{
    struct Row
    {
        Base base;
        std::string digits;
        std::string_view prefix;
    };
    for (const Row &row : {Row{Base::Hexadecimal, "0123456789ABCDEFabcdef", "0x"},
                           Row{Base::Decimal, "0123456789", ""}, Row{Base::Octal, "01234567", "0o"},
                           Row{Base::Binary, "01", "0b"}}) {
        std::string accepted;
        // Scanning through code 0x24F covers ASCII, Latin-1 and the Latin extensions, so a base
        // that took any letter beyond ASCII would show up; characters are appended in code order,
        // so the expected strings list digits, then capitals, then small letters.
        for (int code = 0; code < 0x250; ++code) {
            if (isDigitOf(row.base, code))
                accepted += static_cast<char>(code);
        }
        EXPECT_EQ(accepted, row.digits);
        // Decimal has an empty prefix, which the copy tests rely on when they find no Copy with
        // Prefix entry for that field.
        EXPECT_EQ(prefixOf(row.base), row.prefix);
    }
}

TEST(Bases, ReadingRaisesTheConversionsFailures)
{
    // The codes match those numberOf and bin2dec raise for the same text in the Failures rows:
    // decimal and octal text give TypeMismatch, empty binary text InvalidArgument.
    EXPECT_EQ(failureOf([] { readNumber(Base::Decimal, ""); }), FailureCode::TypeMismatch);
    EXPECT_EQ(failureOf([] { readNumber(Base::Octal, "x"); }), FailureCode::TypeMismatch);
    EXPECT_EQ(failureOf([] { readNumber(Base::Binary, ""); }), FailureCode::InvalidArgument);
}

TEST(Renderings, BinaryOfTwoToTheThirtyFirstIsEmpty)
{
    // Binary of 2^31 is empty text rather than a failure, unlike hexText and octText at the same
    // value.
    EXPECT_EQ(dec2bin(2147483648.0), "");
}

TEST(Renderings, DecimalTextSwitchesToExponentFormAtTenToTheFifteenth)
{
    EXPECT_EQ(decimalText(2147483648.0), "2147483648");
    EXPECT_EQ(decimalText(999999999999999.0), "999999999999999");
    // From 10^15 on the text turns to exponent form with at most 15 significant digits:
    // 1234567890123456 rounds to 1.23456789012346E+15.
    EXPECT_EQ(decimalText(1e15), "1E+15");
    EXPECT_EQ(decimalText(1234567890123456.0), "1.23456789012346E+15");
    EXPECT_EQ(decimalText(18446744073709551615.0), "1.84467440737096E+19");
    EXPECT_EQ(decimalText(1.5e300), "1.5E+300");
}

TEST(Renderings, DecimalTextOfZeroAndOfWhatIsNoNumber)
{
    // Negative zero prints without its sign; infinities and NaN print as words rather than
    // raising.
    EXPECT_EQ(decimalText(-0.0), "0");
    EXPECT_EQ(decimalText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(decimalText(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(decimalText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

struct FailingCall
{
    const char *name;
    // A std::function, so capturing and non-capturing lambdas alike fit one column.
    std::function<void()> call;
    FailureCode code;
};

class Failures : public testing::TestWithParam<FailingCall>
{
};
TEST_P(Failures, RaiseTheirCode)
{
    // Lengths matter in these rows: a hex digit at position 257 overflows while 300 leading
    // non-digits before "ff" do not, and 32767 non-digits overflow while 32766 read as 0 in
    // LongTextsThatStayInRange.
    EXPECT_EQ(failureOf(GetParam().call), GetParam().code);
}
INSTANTIATE_TEST_SUITE_P(
        Rows, Failures,
        testing::Values(
                FailingCall{"hexOfEmptyText", [] { hex2dec(""); }, FailureCode::InvalidArgument},
                FailingCall{"binOfEmptyText", [] { bin2dec(""); }, FailureCode::InvalidArgument},
                FailingCall{"numberOfEmptyText", [] { numberOf(""); }, FailureCode::TypeMismatch},
                FailingCall{"numberOfWord", [] { numberOf("inf"); }, FailureCode::TypeMismatch},
                FailingCall{"numberOfTrailingLetter", [] { numberOf("12a"); },
                            FailureCode::TypeMismatch},
                FailingCall{"numberBeyondADouble", [] { numberOf(std::string(400, '7')); },
                            FailureCode::Overflow},
                FailingCall{"hexTextOfTwoToTheThirtyFirst", [] { hexText(2147483648.0); },
                            FailureCode::Overflow},
                FailingCall{"octTextOfTwoToTheThirtyFirst", [] { octText(2147483648.0); },
                            FailureCode::Overflow},
                FailingCall{"hexTextBelowTheRange", [] { hexText(-2147483649.0); },
                            FailureCode::Overflow},
                FailingCall{"hexDigitAtPosition257", [] { hex2dec("1" + std::string(256, '0')); },
                            FailureCode::Overflow},
                FailingCall{"hexSumBeyondADouble", [] { hex2dec(std::string(256, 'F')); },
                            FailureCode::Overflow},
                FailingCall{"hexCounterPast32767", [] { hex2dec(std::string(32767, 'g')); },
                            FailureCode::Overflow},
                FailingCall{"binSumBeyondADouble", [] { bin2dec(std::string(1024, '1')); },
                            FailureCode::Overflow},
                FailingCall{"binDigitAtPosition1025", [] { bin2dec("1" + std::string(1024, '0')); },
                            FailureCode::Overflow},
                FailingCall{"binDigitFarBeyondADouble",
                            [] { bin2dec("1" + std::string(5000, '0')); }, FailureCode::Overflow},
                FailingCall{"numberOfPointAlone", [] { numberOf("."); }, FailureCode::TypeMismatch},
                FailingCall{"numberOfExponentWithoutDigits", [] { numberOf("1e"); },
                            FailureCode::TypeMismatch}),
        rowName<testing::TestParamInfo<FailingCall>>);

TEST(Failures, CarryTheirDescription)
{
    try {
        hex2dec("");
        // Reached only if hex2dec returns on empty text instead of raising.
        FAIL() << "an empty text has no last character";
    } catch (const ConversionError &error) {
        // Number 5 goes with InvalidArgument; the converter's message box shows it as "5 - Invalid
        // argument", and TypeMismatch as "13 - Type mismatch".
        EXPECT_EQ(error.number(), 5);
        EXPECT_STREQ(error.what(), "Invalid argument");
    }
    EXPECT_STREQ(describe(FailureCode::Overflow), "Overflow");
    EXPECT_STREQ(describe(FailureCode::TypeMismatch), "Type mismatch");
    // A code matching none of the named ones falls back to this description rather than failing.
    EXPECT_STREQ(describe(static_cast<FailureCode>(0)), "Unknown failure");
}

TEST(Limits, LongTextsThatStayInRange)
{
    // Beyond position 256 only characters that are not digits may stand; they add nothing.
    EXPECT_EQ(hex2dec(std::string(32766, 'g')), 0);
    // Only the last two characters are digits: 15 * 16 + 15 = 255, however many non-digits stand
    // before them.
    EXPECT_EQ(hex2dec(std::string(300, 'g') + "ff"), 255);
    // Leading zeros add nothing, so a text of 2^20 + 1 characters still reads as 1.
    EXPECT_EQ(bin2dec(std::string(1 << 20, '0') + "1"), 1);
    EXPECT_EQ(toInt32(2147483647.4), 2147483647);
    EXPECT_EQ(toInt32(2.5), 2); // ties to even
    // Rounding to nearest with ties to even takes 2147483647.5 up to 2147483648, one beyond the
    // int32 range, so this overflows while 2147483647.4 rounds down and fits.
    EXPECT_EQ(failureOf([] { toInt32(2147483647.5); }), FailureCode::Overflow);
}

TEST(Limits, NumbersTooSmallForADoubleReadAsZero)
{
    // Too small for a double reads as zero without failing; only a value too large for a double
    // raises Overflow.
    EXPECT_EQ(numberOf("1e-400"), 0);
    EXPECT_EQ(numberOf("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(numberOf("1e-310"), 1e-310); // a subnormal still fits
    // 0.001e400 is 1e397, still beyond a double, so the small mantissa does not save it.
    EXPECT_EQ(failureOf([] { numberOf("0.001e400"); }), FailureCode::Overflow);
    EXPECT_EQ(failureOf([] { numberOf("1e99999999999999999999"); }), FailureCode::Overflow);
    EXPECT_EQ(failureOf([] { numberOf("1e+400"); }), FailureCode::Overflow);
    // A zero mantissa stays zero whatever its exponent, even one that no integer type holds.
    EXPECT_EQ(numberOf("0e99999999999999999999"), 0);
    EXPECT_EQ(numberOf("1e-99999999999999999999"), 0);
}

TEST(Limits, OctalBeyondExactDoublesStaysLargeAndPositive)
{
    // Beyond 2^53 a double no longer holds every decimal digit; the reading must still be far
    // beyond the converter's range, never negative.
    const std::string text = "7777777777777777" + std::string(100, '9') + std::string(53, '7')
            + "6770000630476230184";
    // The octal reading of such a text only has to stay above the converter's largest value,
    // 2147483647; its exact digits are past what a double keeps.
    EXPECT_GT(oct2dec(numberOf(text)), 2147483647.0);
    EXPECT_GT(oct2dec(numberOf(std::string(30, '7'))), 2147483647.0);
}

TEST(Limits, NegativeOctalValueDoesNotRecurseForever)
{
    // The sign is kept and the digits taken as octal: -(1 * 8 + 7) = -15, and the call returns.
    EXPECT_EQ(oct2dec(-17), -15);
}
