#pragma once

// The conversions panel's value boxes txtConvText_0 .. txtConvText_29 as one table of groups: which
// category each box belongs to, its Tag, its unit, how it converts and where it stands. The
// calculations and the panel take their box numbers from here.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

namespace zelvo::conversions {

// The category options, in the order the calculation tests them.
enum class ConvCategory { SVol, Vol, Weight, Gravity, Press, Temp, Lngth };
constexpr int kConvCategories = static_cast<int>(ConvCategory::Lngth) + 1;

// Where a unit's box and label stand, in twips. Their Lefts follow the panel's rule (labels at
// one Left, boxes at another, or parked); in a row each label stands above its box at `left`.
struct ConvPlace {
    static constexpr int kWidth = 1455;
    static constexpr int kLabelWidth = 2055;
    static constexpr int kLabelHeight = 255;  // one line; a taller label wraps its caption

    int top;                     // the box's Top
    int labelTop = 0;            // 0: the box's Top
    int width = kWidth;          // the box's width
    int labelWidth = kLabelWidth;
    int labelHeight = kLabelHeight;
    int left = 0;                // in a row: the Left in view of the box and its label
    bool rightAligned = false;   // the box's text
    bool labelHidden = false;    // a label kept only so that every box has one
};

// One value box: its unit's label caption (UTF-8), where it stands and, in a group converted
// through a base unit, how many base units make one of it and the decimals its box shows.
struct ConvUnit {
    const char* label;
    ConvPlace at;
    double factor = 0.0;
    const char* decimals = "";
    const char* tag = nullptr;  // the box's own Tag where the design gives it another than its group's
};

// Consecutive boxes from `first`, one a unit, of one category, tagged `tag` unless a unit has its
// own. The Tag of a category's own group is the panel's ConvType for it. A row's Tags name no
// category: it comes into view with its category, side by side, and a click in it keeps its texts.
struct ConvGroup {
    ConvCategory category;
    const char* tag;
    int first;
    std::span<const ConvUnit> units;
    bool row = false;

    constexpr int last() const { return first + static_cast<int>(units.size()) - 1; }
    constexpr bool holds(int box) const { return box >= first && box <= last(); }
};

namespace units {

constexpr ConvUnit kStandardVolume[] = {
    {"m3 @ 15ºC", {960}},
    // The density or API box stands beside the gravity frame instead of a label.
    {"Dummy index label", {.top = 1800, .labelTop = 120, .labelWidth = 1575, .labelHidden = true}},
    {"US Barrels @ 60ºF", {2760}},
};

// Litres per unit.
constexpr ConvUnit kVolume[] = {
    {"Litres", {840}, 1, ""},
    {"Cubic Meters", {1320}, 1000, ".000"},
    {"US Barrels", {1800}, 158.987, ".00"},
    {"US Gallons", {2280}, 3.78541, ".00"},
    {"Imperial Gallons", {2760}, 4.54609, ".00"},
    {"Cubic Feet", {3240}, 28.3169, ".00"},
};

// Metric tons per unit.
constexpr ConvUnit kWeight[] = {
    {"Metric Tons", {1080}, 1, ".000"},
    {"Long Tons", {1680}, 1.01605, ".00"},
    {"Short Tons", {2280}, 0.907185, ".00"},
    {"Pounds (Avoirdupois)", {2880}, 0.000453592, ""},
};

// Read from the gravity tables, not through a base unit.
constexpr ConvUnit kGravity[] = {
    {"Density @ 15ºC (kg/m³)", {1200}},
    {"API Gravity", {.top = 2040, .labelWidth = 2295}},
    {"Pounds per US Gallon @ 60ºF", {.top = 2880, .labelWidth = 2415}},
};

// Kilopascals per unit.
constexpr ConvUnit kPressure[] = {
    {"Kilopascal", {.top = 480, .labelTop = 600}, 1, ""},
    {"psi", {1080}, 6.8948, ""},
    {"Atmospheres", {1680}, 101.325, ".00"},
    {"Bar", {2280}, 100, ".000"},
    {"kg/cm²", {2880}, 98.0665, ".00"},
    {"mm mercury (torr)", {3480}, 0.133322, ""},
};

// Whole feet, whole inches and the inch fraction's numerator.
constexpr ConvUnit kFeetInchFraction[] = {
    {"Feet", {.top = 960, .labelTop = 600, .width = 735, .labelWidth = 735, .left = 2520}, 0, "", "lngth1"},
    {"Inches", {.top = 960, .labelTop = 600, .width = 735, .labelWidth = 735, .left = 3360}},
    {"Rounded Fraction",
     {.top = 960, .labelTop = 480, .width = 375, .labelWidth = 735, .labelHeight = 615, .left = 4200,
      .rightAligned = true}},
};

// Millimetres per unit.
constexpr ConvUnit kLength[] = {
    {"Feet", {2160}, 304.8, ".000"},
    {"Inches", {2760}, 25.4, ".00"},
    {"Millimetres", {3360}, 1, ""},
};

// Converted by formula.
constexpr ConvUnit kTemperature[] = {
    {"Degrees Celsius", {1440}},
    {"Degrees Fahrenheit", {2280}},
};

}  // namespace units

// In box order.
constexpr ConvGroup kConvGroups[] = {
    {ConvCategory::SVol, "SVol", 0, units::kStandardVolume},
    {ConvCategory::Vol, "Vol", 3, units::kVolume},
    {ConvCategory::Weight, "Weight", 9, units::kWeight},
    {ConvCategory::Gravity, "Gravity", 13, units::kGravity},
    {ConvCategory::Press, "Press", 16, units::kPressure},
    {ConvCategory::Lngth, "Lngth2", 22, units::kFeetInchFraction, true},
    {ConvCategory::Lngth, "Lngth", 25, units::kLength},
    {ConvCategory::Temp, "Temp", 28, units::kTemperature},
};

constexpr int kConvBoxes = kConvGroups[std::size(kConvGroups) - 1].last() + 1;

// The category's own group: the one whose Tag is its ConvType.
constexpr const ConvGroup& GroupOf(ConvCategory category)
{
    for (const ConvGroup& group : kConvGroups)
        if (group.category == category && !group.row)
            return group;
    return kConvGroups[0];
}

// The group of box index (0 .. kConvBoxes - 1); nullptr outside.
constexpr const ConvGroup* GroupOfBox(int index)
{
    for (const ConvGroup& group : kConvGroups)
        if (group.holds(index))
            return &group;
    return nullptr;
}

// The row of a category, nullptr for a category without one.
constexpr const ConvGroup* RowOf(ConvCategory category)
{
    for (const ConvGroup& group : kConvGroups)
        if (group.category == category && group.row)
            return &group;
    return nullptr;
}

// Box index (0 .. kConvBoxes - 1).
constexpr const ConvUnit& UnitOf(int index)
{
    const ConvGroup& group = *GroupOfBox(index);
    return group.units[static_cast<std::size_t>(index - group.first)];
}

constexpr const char* TagOf(int index)
{
    const char* own = UnitOf(index).tag;
    return own ? own : GroupOfBox(index)->tag;
}

// The panel's ConvType for a category.
constexpr const char* ConvTypeOf(ConvCategory category)
{
    return GroupOf(category).tag;
}

// Every box a category's calculation reads, its row included.
struct ConvBoxes {
    int first;
    int last;
};
constexpr ConvBoxes BoxesOf(ConvCategory category)
{
    const ConvGroup& own = GroupOf(category);
    const ConvGroup* row = RowOf(category);
    if (!row)
        return {own.first, own.last()};
    return {std::min(own.first, row->first), std::max(own.last(), row->last())};
}

namespace detail {

constexpr bool GroupsAreSound()
{
    int next = 0;
    for (const ConvGroup& group : kConvGroups) {
        if (group.first != next || group.units.empty())
            return false;
        next = group.last() + 1;
    }
    for (int c = 0; c < kConvCategories; ++c) {
        const auto category = static_cast<ConvCategory>(c);
        const ConvGroup& own = GroupOf(category);
        if (own.category != category)
            return false;
        // A row must never come into view through the common Tag rule.
        for (int box = 0; box < kConvBoxes; ++box)
            if (GroupOfBox(box)->row && std::string_view(TagOf(box)) == own.tag)
                return false;
    }
    return true;
}
static_assert(GroupsAreSound(), "every box in exactly one group, each category with a group of its own");

}  // namespace detail

}  // namespace zelvo::conversions
