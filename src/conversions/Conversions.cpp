#include "conversions/Conversions.h"

#include "conversions/ConvSupport.h"
#include "runtime/Display.h"
#include "runtime/Rounding.h"

#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

namespace zelvo::conversions {

using runtime::FormatDisplay;
using runtime::NumberFormat;
using runtime::Outcome;
using runtime::Then;

std::string ConvBox(int index)
{
    return "txtConvText_" + std::to_string(index);
}

std::string GravTableText(int index)
{
    return "GravTableText_" + std::to_string(index);
}

namespace detail {

std::optional<double> Read(const ConvTexts& texts, int index, const NumberFormat& format)
{
    if (auto number = runtime::ParseNumber(texts[static_cast<std::size_t>(index)], format))
        return number->value;
    return std::nullopt;
}

std::optional<int> SourceBox(const ConvTexts& texts, int named, int first, int last, const NumberFormat& format)
{
    if (named >= first && named <= last && Read(texts, named, format))
        return named;
    std::optional<int> only;
    for (int i = first; i <= last; ++i) {
        if (!Read(texts, i, format))
            continue;
        if (only)
            return std::nullopt;
        only = i;
    }
    return only;
}

Outcome TooLarge(int sourceBox)
{
    return Outcome::Refuse(kTooLargeTitle, kTooLargeText, ConvBox(sourceBox), Then::Focus);
}

double Significant15(double value)
{
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    double back = value;
    std::from_chars(buffer, written.ptr, back);
    return back;
}

}  // namespace detail

using namespace detail;

namespace {

struct ConvGroup {
    int first;
    std::span<const ConvUnit> units;
};

// Litres per unit: litres, cubic metres, US barrels, US gallons, imperial gallons, cubic feet.
constexpr ConvUnit kVolume[] = {{1, ""},          {1000, ".000"},    {158.987, ".00"},
                                {3.78541, ".00"}, {4.54609, ".00"}, {28.3169, ".00"}};
// Metric tons per unit: metric, long, short tons, pounds.
constexpr ConvUnit kWeight[] = {{1, ".000"}, {1.01605, ".00"}, {0.907185, ".00"}, {0.000453592, ""}};
// Kilopascals per unit: kPa, psi, atmospheres, bar, kg/cm², mm mercury.
constexpr ConvUnit kPressure[] = {{1, ""},     {6.8948, ""},     {101.325, ".00"},
                                  {100, ".000"}, {98.0665, ".00"}, {0.133322, ""}};

ConvGroup GroupOf(ConvCategory category)
{
    switch (category) {
    case ConvCategory::Weight: return {9, kWeight};
    case ConvCategory::Press: return {16, kPressure};
    default: return {3, kVolume};
    }
}

}  // namespace

bool Conversions::Scan(const ConvTexts& texts, int first, int last, const NumberFormat& format)
{
    ConvAnyNumeric = 0;
    for (int i = first; i <= last; ++i)
        if (Read(texts, i, format))
            ConvAnyNumeric = 1;
    return ConvAnyNumeric == 1;
}

Outcome Conversions::cmdConvCalc_Click(const ConvView& view, const NumberFormat& format)
{
    switch (view.category) {
    case ConvCategory::SVol: return StandardVolume(view, format);
    case ConvCategory::Vol:
    case ConvCategory::Weight:
    case ConvCategory::Press: return Group(view.category, view, format);
    case ConvCategory::Gravity: return Gravity(view, format);
    case ConvCategory::Temp: return Temperature(view, format);
    case ConvCategory::Lngth: return Length(view, format);
    }
    return {};
}

Outcome Conversions::Group(ConvCategory category, const ConvView& view, const NumberFormat& format)
{
    const ConvGroup group = GroupOf(category);
    const int last = group.first + static_cast<int>(group.units.size()) - 1;
    if (!Scan(view.texts, group.first, last, format))
        return Outcome::NotNumeric();

    ConvDecimals = DecimalsOf(group.units);

    const std::optional<int> source = SourceBox(view.texts, ConvSrcIndex, group.first, last, format);
    if (!source)
        return Outcome::NotNumeric();
    const double base = *Read(view.texts, *source, format) * group.units[*source - group.first].factor;

    Outcome out;
    for (int i = group.first; i <= last; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - group.first);
        const double value = base / group.units[k].factor;
        if (!std::isfinite(value))
            return TooLarge(*source);
        out.Write(ConvBox(i), FormatDisplay(value, GroupPattern(ConvDecimals[k]), format));
    }
    ConvSrcIndex = static_cast<std::int16_t>(*source);
    return out;
}

Outcome Conversions::Temperature(const ConvView& view, const NumberFormat& format)
{
    constexpr int kCelsius = 28;
    constexpr int kFahrenheit = 29;
    if (!Read(view.texts, kCelsius, format) && !Read(view.texts, kFahrenheit, format))
        return Outcome::NotNumeric();

    // Every index but Celsius names Fahrenheit; an empty named box leaves the other as the source.
    const int named = ConvSrcIndex == kCelsius ? kCelsius : kFahrenheit;
    const int source = *SourceBox(view.texts, named, kCelsius, kFahrenheit, format);
    const double x = *Read(view.texts, source, format);
    const double result = source == kCelsius ? x * 9.0 / 5.0 + 32.0 : (x - 32.0) * 5.0 / 9.0;
    const double rounded = runtime::RoundHalfEven(result, 1);
    if (!std::isfinite(rounded))
        return TooLarge(source);

    ConvSrcIndex = static_cast<std::int16_t>(source);
    Outcome out;
    out.Write(ConvBox(source == kCelsius ? kFahrenheit : kCelsius), FormatDisplay(rounded, "######.0", format));
    return out;
}

Outcome Conversions::StandardVolume(const ConvView& view, const NumberFormat& format)
{
    constexpr int kCubicMetres = 0;
    constexpr int kGravity = 1;
    constexpr int kBarrels = 2;

    const std::optional<double> gravity = Read(view.texts, kGravity, format);
    if (!gravity)
        return Outcome::NotNumeric(ConvBox(kGravity), Then::Focus);

    // Cubic metres at 15 °C per US barrel at 60 °F, by the band the value falls in; a value on a
    // band's upper end belongs to that band.
    struct Band {
        double upTo;
        double factor;
    };
    static constexpr Band kDensity[] = {{683, 0.15886}, {722, 0.15887}, {768, 0.15888}, {779, 0.15889},
                                        {859, 0.15891}, {964, 0.15892}, {1074, 0.15893}};
    static constexpr Band kApi[] = {{15.2, 0.15893}, {33.1, 0.15892}, {45.5, 0.15888}, {49.8, 0.1589},
                                    {52.6, 0.15889}, {64.3, 0.15888}, {75.5, 0.15887}, {85.5, 0.15887}};
    const double value = *gravity;
    if (view.svolDensity && (value < 654 || value > 1074))
        return Outcome::Refuse("Input density problem", "Density must be greater than 654 and less than 1074 kg/m³",
                               ConvBox(kGravity), Then::Focus);
    if (!view.svolDensity && (value < 0 || value > 85.5))
        return Outcome::Refuse("Input API problem", "API must be greater than 0 and less than 85.5",
                               ConvBox(kGravity), Then::Focus);
    double factor = 0.0;
    for (const Band& band : view.svolDensity ? std::span<const Band>(kDensity) : std::span<const Band>(kApi)) {
        if (value <= band.upTo) {
            factor = band.factor;
            break;
        }
    }

    const std::optional<double> cubicMetres = Read(view.texts, kCubicMetres, format);
    const std::optional<double> barrels = Read(view.texts, kBarrels, format);
    if (!cubicMetres && !barrels)
        return Outcome::NotNumeric();

    Outcome out;
    if (!cubicMetres) {
        const double result = *barrels * factor;
        if (!std::isfinite(result))
            return TooLarge(kBarrels);
        out.Write(ConvBox(kCubicMetres), FormatDisplay(result, "###,###,###.000", format));
    } else if (!barrels) {
        const double result = *cubicMetres / factor;
        if (!std::isfinite(result))
            return TooLarge(kCubicMetres);
        out.Write(ConvBox(kBarrels), FormatDisplay(result, "###,###,###.00", format));
    }
    return out;
}

Outcome Conversions::txtConvText_Click(int Index, const ConvTexts& texts, const NumberFormat& format)
{
    Outcome out;
    auto empty = [&out](int first, int last) {
        for (int i = first; i <= last; ++i)
            out.Write(ConvBox(i), "");
    };
    switch (Index) {
    case 0: empty(2, 2); return out;
    case 1:
        if (Read(texts, 0, format) && Read(texts, 2, format)) {
            empty(0, 0);
            empty(2, 2);
        }
        return out;
    case 2: empty(0, 0); return out;
    default: break;
    }

    // The group a click makes the source in, and the boxes its conversion fills.
    struct ClickRow {
        int first;
        int last;
        int emptyFirst;
        int emptyLast;
    };
    static constexpr ClickRow kRows[] = {{3, 8, 3, 8},     {9, 12, 9, 12},   {13, 15, 13, 15}, {16, 21, 16, 21},
                                         {22, 24, 25, 27}, {25, 27, 22, 27}, {28, 29, 28, 29}};
    for (const ClickRow& row : kRows) {
        if (Index < row.first || Index > row.last)
            continue;
        ConvSrcIndex = static_cast<std::int16_t>(Index);
        empty(row.emptyFirst, row.emptyLast);
    }
    return out;
}

Outcome Conversions::OptConvSVolGravity_Click()
{
    Outcome out;
    for (int i = 0; i <= 2; ++i)
        out.Write(ConvBox(i), "");
    return out;
}

Outcome Conversions::optConvLngth_Click(int denominator, const ConvView& view, const NumberFormat& format)
{
    ConvFracDenom = static_cast<float>(denominator);
    Outcome out;
    out.Write(kConvFracBox, "/ " + std::to_string(denominator));
    if (!Read(view.texts, 25, format))
        return out;
    const Outcome again = cmdConvCalc_Click(view, format);
    out.texts.insert(out.texts.end(), again.texts.begin(), again.texts.end());
    out.messages = again.messages;
    return out;
}

}  // namespace zelvo::conversions
