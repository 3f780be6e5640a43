#include "tables/Grid.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace zelvo::tables {

namespace {

constexpr std::int64_t kSaturated = INT64_C(1) << 60;

}  // namespace

std::int64_t HalfStepGrid(const runtime::ExactDecimal& value, int decimals, UpperQuarter rule)
{
    // Scaled magnitude = digits × 10^(exponent + decimals); split it into whole steps and the
    // remaining fraction, both as digit strings, so nothing is lost to binary rounding.
    const std::string& digits = value.digits;
    const int shift = value.exponent + decimals;
    const int wholeLength = static_cast<int>(digits.size()) + shift;

    std::int64_t whole = 0;
    std::string fraction;  // digits after the point of the scaled magnitude
    if (wholeLength > 18) {
        whole = kSaturated;
    } else {
        for (int i = 0; i < wholeLength; ++i)
            whole = whole * 10 + (i < static_cast<int>(digits.size()) ? digits[i] - '0' : 0);
        if (wholeLength >= static_cast<int>(digits.size()))
            fraction.clear();
        else if (wholeLength >= 0)
            fraction = digits.substr(static_cast<std::size_t>(wholeLength));
        else
            fraction = std::string(static_cast<std::size_t>(-wholeLength), '0') + digits;
    }

    // Compare 0.fraction with 0.25 and 0.75 exactly.
    auto compare = [&fraction](std::string_view quarter) {
        for (std::size_t i = 0; i < std::max(fraction.size(), quarter.size()); ++i) {
            const char f = i < fraction.size() ? fraction[i] : '0';
            const char q = i < quarter.size() ? quarter[i] : '0';
            if (f != q)
                return f < q ? -1 : 1;
        }
        return 0;
    };
    const int vsLow = compare("25");
    const int vsHigh = compare("75");

    std::int64_t halfSteps = 2 * whole;
    if (vsHigh > 0 || (vsHigh == 0 && rule == UpperQuarter::StepsUp))
        halfSteps += 2;
    else if (vsLow >= 0)
        halfSteps += 1;
    return value.negative ? -halfSteps : halfSteps;
}

}  // namespace zelvo::tables
