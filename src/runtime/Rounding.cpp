/*
 * Floor-to-decimals, whole floor and the binary32 fit test used by calculation steps.
 */
#include "runtime/Rounding.h"

#include <cmath>
#include <limits>

namespace zelvo::runtime {

double FloorTo(double value, int decimals)
{
    const double scale = detail::PowerOfTen(decimals);
    // At 2 decimals, -1.234 gives floor(-123.4) / 100 = -1.24.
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

}  // namespace zelvo::runtime
