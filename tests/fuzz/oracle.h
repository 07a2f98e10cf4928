// What the conversions should give, worked out another way: exact integers of any size
// instead of doubles, and the text rules written out directly.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::oracle {

// An unsigned integer of any size, least significant 32 bits first.
class Natural
{
public:
    // this = this * factor + addend
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void addPowerOfTwo(unsigned exponent)
    {
        const std::size_t limb = exponent / 32;
        if (limbs_.size() <= limb)
            limbs_.resize(limb + 1, 0);
        std::uint64_t carry = std::uint64_t(1) << (exponent % 32);
        for (std::size_t i = limb; carry; ++i) {
            if (i == limbs_.size())
                limbs_.push_back(0);
            const std::uint64_t sum = std::uint64_t(limbs_[i]) + carry;
            limbs_[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
    }

    // Number of significant bits.
    unsigned bits() const
    {
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            if (limbs_[i])
                return static_cast<unsigned>(i * 32 + 32 - __builtin_clz(limbs_[i]));
        }
        return 0;
    }

    // The value when below 2^64.
    std::optional<std::uint64_t> small() const
    {
        if (bits() > 64)
            return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = std::min<std::size_t>(limbs_.size(), 2); i-- > 0;)
            value = (value << 32) | limbs_[i];
        return value;
    }

    // A close approximation: the top 64 bits, scaled.
    double approximate() const
    {
        const unsigned size = bits();
        if (size <= 64)
            return static_cast<double>(*small());
        std::uint64_t top = 0;
        for (unsigned bit = size; bit-- > size - 64;)
            top = (top << 1) | ((limbs_[bit / 32] >> (bit % 32)) & 1u);
        return std::ldexp(static_cast<double>(top), static_cast<int>(size - 64));
    }

private:
    std::vector<std::uint32_t> limbs_;
};

// Whether `actual` is the double the exact value should give: equal below 2^53, where every
// whole number is a double, and within a few rounding steps above.
inline bool closeTo(double actual, const Natural &exact)
{
    if (exact.bits() <= 53)
        return actual == static_cast<double>(*exact.small());
    const double expected = exact.approximate();
    return std::fabs(actual - expected) <= std::fabs(expected) * 1e-12;
}

} // namespace zelk::oracle
