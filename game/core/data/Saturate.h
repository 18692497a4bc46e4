#pragma once

#include <limits>

// Counts and times come from stores and tables that may be damaged. Arithmetic on them stops at the ends of an int's
// range instead of overflowing.

namespace shoalkin {

// Truncates toward zero; NaN gives 0.
template <class Number>
constexpr int saturated(Number value) {
    using Limits = std::numeric_limits<int>;
    if (value >= static_cast<Number>(Limits::max())) return Limits::max();
    if (value <= static_cast<Number>(Limits::min())) return Limits::min();
    return value == value ? static_cast<int>(value) : 0;
}

constexpr int saturatedSum(long long a, long long b) {
    return saturated(a + b);
}

constexpr int saturatedDifference(long long a, long long b) {
    return saturated(a - b);
}

}  // namespace shoalkin
