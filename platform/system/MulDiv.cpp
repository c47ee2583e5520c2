#include "platform/system/MulDiv.h"

#include <cstdint>
#include <limits>

int MulDiv(int nNumber, int nNumerator, int nDenominator) {
    if (nDenominator == 0)
        return -1;
    std::int64_t product = std::int64_t{nNumber} * nNumerator;
    std::int64_t denominator = nDenominator;
    // Round the magnitude, then give the quotient its sign, so that halves
    // go away from zero on both sides.
    bool negative = (product < 0) != (denominator < 0);
    std::uint64_t magnitude = product < 0 ? 0 - std::uint64_t(product) : std::uint64_t(product);
    std::uint64_t divisor =
        denominator < 0 ? 0 - std::uint64_t(denominator) : std::uint64_t(denominator);
    std::uint64_t quotient = (magnitude + divisor / 2) / divisor;
    constexpr std::uint64_t kMaxPositive = std::numeric_limits<int>::max();
    if (quotient > kMaxPositive + (negative ? 1 : 0))
        return -1;
    return negative ? static_cast<int>(-static_cast<std::int64_t>(quotient))
                    : static_cast<int>(quotient);
}
