#pragma once

#include <cmath>
#include <cstdint>

namespace kovelmar {

/// `value` in units of its `decimals`-th place, halves away from zero: 55.125 at two places is 5513.
/// A value that misses a half only by the error of binary fractions counts as that half. Compare these, not doubles.
inline std::int64_t fixed_point(double value, int decimals)
{
    constexpr double binary_slack = 1e-7;
    return std::llround(value * std::pow(10.0, decimals) + std::copysign(binary_slack, value));
}

/// Commercial rounding to `decimals` places; -1 rounds to tens.
inline double rounded(double value, int decimals = 0)
{
    const auto units = static_cast<double>(fixed_point(value, decimals));
    return decimals < 0 ? units * std::pow(10.0, -decimals) : units / std::pow(10.0, decimals);
}

} // namespace kovelmar
