// Reads fuzzed texts as hexadecimal, binary, octal and decimal, and checks every result and
// failure against the oracle. The first byte picks the routine; the rest is the text.
#include "conversion/conversion.h"
#include "tests/fuzz/oracle.h"

#include <cerrno>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace zelk;
using oracle::Natural;

namespace {

struct Outcome
{
    std::optional<FailureCode> failure;
    double value = 0;
};

Outcome run(const std::function<double()> &call)
{
    try {
        return {std::nullopt, call()};
    } catch (const ConversionError &error) {
        return {error.code(), 0};
    }
}

[[noreturn]] void disagree(const char *routine, std::string_view text, const Outcome &got)
{
    std::fprintf(stderr, "%s disagrees on \"%.*s\" (%zu characters): failure %d, value %.17g\n",
                 routine, static_cast<int>(std::min<std::size_t>(text.size(), 200)), text.data(),
                 text.size(), got.failure ? static_cast<int>(*got.failure) : 0, got.value);
    std::abort();
}

void expectFailure(const char *routine, std::string_view text, const Outcome &got, FailureCode code)
{
    if (got.failure != code)
        disagree(routine, text, got);
}

// A sum of weights below 2^1023 must come out right; one of 2^1024 or more is beyond a
// double; in between, rounding may take it either way.
void expectSum(const char *routine, std::string_view text, const Outcome &got, const Natural &exact)
{
    const unsigned bits = exact.bits();
    if (bits > 1024)
        expectFailure(routine, text, got, FailureCode::Overflow);
    else if (bits <= 1023 && (got.failure || !oracle::closeTo(got.value, exact)))
        disagree(routine, text, got);
    else if (bits == 1024 && !got.failure && !oracle::closeTo(got.value, exact))
        disagree(routine, text, got);
}

int hexDigit(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void checkHex(std::string_view text)
{
    const Outcome got = run([&] { return hex2dec(text); });
    if (text.empty())
        return expectFailure("hex2dec", text, got, FailureCode::InvalidArgument);
    // The position counter holds 16 bits; a digit's weight beyond position 256 is beyond a
    // double. Either way the text is too long.
    bool tooLong = text.size() >= 32767;
    Natural exact;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int digit = hexDigit(static_cast<unsigned char>(text[i]));
        const std::size_t position = text.size() - i;
        tooLong = tooLong || (digit >= 0 && position >= 257);
        exact.multiplyAdd(16, digit >= 0 ? static_cast<std::uint32_t>(digit) : 0);
    }
    if (tooLong)
        return expectFailure("hex2dec", text, got, FailureCode::Overflow);
    expectSum("hex2dec", text, got, exact);
}

void checkBin(std::string_view text)
{
    const Outcome got = run([&] { return bin2dec(text); });
    if (text.empty())
        return expectFailure("bin2dec", text, got, FailureCode::InvalidArgument);
    Natural exact;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '1')
            continue;
        const std::size_t position = text.size() - i;
        if (position >= 1025) // 2^1024 is beyond a double
            return expectFailure("bin2dec", text, got, FailureCode::Overflow);
        exact.addPowerOfTwo(static_cast<unsigned>(position - 1));
    }
    expectSum("bin2dec", text, got, exact);
}

// The grammar of a decimal number: -?(digits[.digits]|.digits)([eE][+-]?digits)?
bool isDecimalNumber(std::string_view text)
{
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    bool mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa = digits() || mantissa;
    }
    if (!mantissa)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == text.size();
}

void checkNumber(std::string_view text)
{
    const Outcome got = run([&] { return numberOf(text); });
    if (!isDecimalNumber(text))
        return expectFailure("numberOf", text, got, FailureCode::TypeMismatch);
    const std::string copy(text); // the C library reads up to a terminating zero
    errno = 0;
    const double expected = std::strtod(copy.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(expected))
        return expectFailure("numberOf", text, got, FailureCode::Overflow);
    if (got.failure)
        disagree("numberOf", text, got);
    // Too small for a normal double: zero, or the nearest subnormal.
    const bool tiny = errno == ERANGE && std::fabs(expected) < DBL_MIN;
    if (got.value != expected && !(tiny && got.value == 0))
        disagree("numberOf", text, got);
}

void checkOct(std::string_view text)
{
    const Outcome read = run([&] { return numberOf(text); });
    if (read.failure)
        return; // numberOf's own check covers it
    const Outcome got = run([&] { return oct2dec(read.value); });
    if (got.failure)
        disagree("oct2dec", text, got);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return; // only the octal field's texts, plain digits, have an exact reading
    Natural exact;
    for (const char c : text)
        exact.multiplyAdd(8, static_cast<std::uint32_t>(c - '0'));
    // Below 2^53 the decimal text is read exactly, and so is every step after it. Above, the
    // digits of the double are no longer the text's; what must hold is that the value is
    // beyond the converter's range, so that the window shows the overflow, not a number.
    if (read.value < 9007199254740992.0 ? !oracle::closeTo(got.value, exact)
                                        : !(got.value > 2147483647.0))
        disagree("oct2dec", text, got);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0:
        checkHex(text);
        break;
    case 1:
        checkBin(text);
        break;
    case 2:
        checkNumber(text);
        break;
    default:
        checkOct(text);
        break;
    }
    return 0;
}
