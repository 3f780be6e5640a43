#include "runtime/Rounding.h"

#include <cmath>
#include <limits>

namespace zelvo::runtime {

namespace {

// 10^n is exact in double for the decimals any step uses.
double PowerOfTen(int n)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (n >= 0 && n <= 22)
        return kPowers[n];
    return std::pow(10.0, n);
}

}  // namespace

double RoundHalfEven(double value, int decimals)
{
    const double scale = PowerOfTen(decimals);
    // std::nearbyint rounds halves to even in the default rounding mode, which nothing changes.
    return std::nearbyint(value * scale) / scale;
}

double Truncate(double value, int decimals)
{
    const double scale = PowerOfTen(decimals);
    return std::trunc(value * scale) / scale;
}

double FloorTo(double value, int decimals)
{
    const double scale = PowerOfTen(decimals);
    return std::floor(value * scale) / scale;
}

double WholeFloor(double value)
{
    return std::floor(value);
}

bool FitsSingle(double value)
{
    return std::isfinite(value) && std::isfinite(StoreSingle(value));
}

float StoreSingle(double value)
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

}  // namespace zelvo::runtime
