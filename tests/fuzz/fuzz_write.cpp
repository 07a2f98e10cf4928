// Writes fuzzed values as hexadecimal, octal, decimal and binary text, and checks each text and
// failure against the oracle. Bytes 0-7 are the value; byte 8 says how to read them: as a
// double, as a 64-bit whole number, or as a whole number near the 32-bit range.
#include "conversion/conversion.h"
#include "tests/fuzz/oracle.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

using namespace zelk;

namespace {

struct Outcome
{
    std::optional<FailureCode> failure;
    std::string text;
};

Outcome run(const std::function<std::string()> &call)
{
    try {
        return {std::nullopt, call()};
    } catch (const ConversionError &error) {
        return {error.code(), {}};
    }
}

[[noreturn]] void disagree(const char *routine, double value, const Outcome &got,
                           const std::string &expected)
{
    std::fprintf(stderr, "%s(%.17g) gave failure %d, \"%s\"; expected \"%s\"\n", routine, value,
                 got.failure ? static_cast<int>(*got.failure) : 0, got.text.c_str(),
                 expected.c_str());
    std::abort();
}

// The nearest whole number, ties to the even one, when it is a 32-bit integer.
std::optional<std::int32_t> nearestInt32(double value)
{
    if (std::isnan(value) || value < -2147483649.0 || value > 2147483648.0)
        return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2) != 0))
        whole += 1;
    if (whole < -2147483648.0 || whole > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

std::string digitsOf(std::uint64_t value, unsigned base)
{
    std::string text;
    do {
        text.insert(text.begin(), "0123456789ABCDEF"[value % base]);
        value /= base;
    } while (value);
    return text;
}

void checkRendering(const char *routine, double value, unsigned base,
                    const std::function<std::string(double)> &render)
{
    const Outcome got = run([&] { return render(value); });
    const auto whole = nearestInt32(value);
    if (!whole) {
        if (got.failure != FailureCode::Overflow)
            disagree(routine, value, got, "failure 6");
        return;
    }
    const std::string expected = digitsOf(static_cast<std::uint32_t>(*whole), base);
    if (got.failure || got.text != expected)
        disagree(routine, value, got, expected);
}

void checkDecimal(double value)
{
    const Outcome got = run([&] { return decimalText(value); });
    if (got.failure)
        disagree("decimalText", value, got, "a text");
    if (!std::isfinite(value))
        return;
    if (std::fabs(value) < 1e15) {
        if (value != std::floor(value))
            return; // only whole numbers are ever written
        const auto magnitude = static_cast<std::uint64_t>(std::fabs(value));
        const std::string expected = (value < 0 ? "-" : "") + digitsOf(magnitude, 10);
        if (got.text != expected)
            disagree("decimalText", value, got, expected);
        return;
    }
    // Exponent form: d[.ddd]E+nn with at most 15 significant digits, no trailing zero in the
    // mantissa, and within half a unit of the 15th digit of the value.
    const std::string &text = got.text;
    const std::size_t start = value < 0 ? 1 : 0;
    const std::size_t e = text.find('E');
    bool wellFormed = e != std::string::npos && e > start && std::isdigit(text[start])
            && text[start] != '0' && e + 2 < text.size() && text[e + 1] == '+';
    if (wellFormed && e > start + 1) {
        const std::string fraction = text.substr(start + 2, e - start - 2);
        wellFormed = text[start + 1] == '.' && !fraction.empty() && fraction.size() <= 14
                && fraction.back() != '0'
                && fraction.find_first_not_of("0123456789") == std::string::npos;
    }
    wellFormed = wellFormed && text.find_first_not_of("0123456789", e + 2) == std::string::npos;
    // Read back in more precision than a double: near the largest double, 15 digits round past it.
    const long double shown = std::strtold(text.c_str(), nullptr);
    if (!wellFormed
        || std::fabs(shown - value) > std::fabs(static_cast<long double>(value)) * 5.1e-15L)
        disagree("decimalText", value, got, "exponent form");
}

void checkBinary(double value)
{
    const Outcome got = run([&] { return dec2bin(value); });
    std::string expected;
    if (std::isnan(value) || value < -2147483648.5) {
        if (got.failure != FailureCode::Overflow)
            disagree("dec2bin", value, got, "failure 6");
        return;
    }
    if (value >= 2147483648.0) {
        expected.clear();
    } else if (value != std::floor(value)) {
        // Only whole numbers are ever written; a fraction rounds, and may round out of range.
        if (got.failure.has_value() == nearestInt32(value).has_value())
            disagree("dec2bin", value, got, "the failure of its nearest whole number");
        return;
    } else if (value < 0) {
        expected = static_cast<std::int64_t>(value) % 2 ? "1" : "0"; // one pass, bit 0
    } else {
        expected = digitsOf(static_cast<std::uint64_t>(value), 2);
    }
    if (got.failure || got.text != expected)
        disagree("dec2bin", value, got, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 9)
        return 0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    double value = 0;
    switch (data[8] % 3) {
    case 0:
        std::memcpy(&value, &bits, sizeof value);
        break;
    case 1:
        value = static_cast<double>(static_cast<std::int64_t>(bits));
        break;
    default: // near the edges of the 32-bit range, where the renderings change
        value = static_cast<double>(static_cast<std::int64_t>(bits % (1ULL << 34)) - (1LL << 33));
        break;
    }
    checkRendering("hexText", value, 16, hexText);
    checkRendering("octText", value, 8, octText);
    checkDecimal(value);
    checkBinary(value);
    return 0;
}
