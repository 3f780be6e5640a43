#pragma once

// Helpers the conversion blocks share; not part of the library's interface.

#include "conversions/Conversions.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelvo::conversions::detail {

// The decimal suffix of each unit, in order.
inline std::vector<std::string> DecimalsOf(std::span<const ConvUnit> units)
{
    std::vector<std::string> decimals;
    for (const ConvUnit& unit : units)
        decimals.emplace_back(unit.decimals);
    return decimals;
}

// The display pattern of a group's box with the given decimal suffix.
inline std::string GroupPattern(const std::string& decimals)
{
    return "###,###,###0" + decimals;
}

// The value of box index when its text is a number under the locale.
std::optional<double> Read(const ConvTexts& texts, int index, const runtime::NumberFormat& format);

// The box to convert from among first..last: the named one when it lies there and holds a number,
// else the only box there that holds one (as if the user had clicked it); none otherwise.
std::optional<int> SourceBox(const ConvTexts& texts, int named, int first, int last,
                             const runtime::NumberFormat& format);

// The refusal for a value whose conversion leaves the range of double precision.
runtime::Outcome TooLarge(int sourceBox);

// value as its 15-significant-digit decimal, as a plain text of it reads back.
double Significant15(double value);

}  // namespace zelvo::conversions::detail
