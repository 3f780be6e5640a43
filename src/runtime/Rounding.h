#pragma once

#include <cmath>
#include <limits>

namespace zelvo::runtime {

namespace detail {

// 10^n is exact in double for the decimals any step uses.
inline double PowerOfTen(int n)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (n >= 0 && n <= 22)
        return kPowers[n];
    return std::pow(10.0, n);
}

}  // namespace detail

// Calculation steps (not display). Each scales by 10^decimals in double precision, takes a whole
// number and divides back; they work on the value as held, so a float held just above a decimal
// half is no half.

// Nearest, halves to even. Inline, as the table iterations call these steps in their loops.
inline double RoundHalfEven(double value, int decimals)
{
    const double scale = detail::PowerOfTen(decimals);
    // std::nearbyint rounds halves to even in the default rounding mode, which nothing changes.
    return std::nearbyint(value * scale) / scale;
}
// Toward zero.
inline double Truncate(double value, int decimals)
{
    const double scale = detail::PowerOfTen(decimals);
    return std::trunc(value * scale) / scale;
}
// Toward minus infinity.
double FloorTo(double value, int decimals);
// Whole part toward minus infinity.
double WholeFloor(double value);

// Store in binary32, to nearest with ties to even; beyond the float range gives ±infinity.
inline float StoreSingle(double value)
{
    // Converting an out-of-range double to float is undefined in C++; IEEE gives ±infinity, so
    // say so explicitly.
    constexpr double kMaxRounded = 0x1.ffffffp127;  // FLT_MAX plus half an ulp: ties go up
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (value >= kMaxRounded)
        return std::numeric_limits<float>::infinity();
    if (value <= -kMaxRounded)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}
// True when value can be stored in binary32 without overflowing to infinity.
bool FitsSingle(double value);

}  // namespace zelvo::runtime
