/*
 * Runs the conversions panel: its click handlers and the standard volume, grouped unit and
 * temperature calculations, plus the helpers the other calculation files share. cmdConvCalc_Click
 * sends each category to its calculation. A calculation checks its boxes for numbers, picks a
 * source box from ConvSrcIndex through SourceBox, converts and returns the texts to write as an
 * Outcome. txtConvText_Click sets ConvSrcIndex and empties the boxes a later calculation fills, so
 * a click must come before the calculation that reads it. ConvSrcIndex, ConvDecimals,
 * ConvAnyNumeric and ConvFracDenom are the state these calls share.
 */
#include "conversions/Conversions.h"

#include "conversions/ConvSupport.h"
#include "runtime/Display.h"
#include "runtime/Rounding.h"

#include <charconv>
#include <cmath>
#include <span>

namespace zelvo::conversions {

using runtime::FormatDisplay;
using runtime::NumberFormat;
using runtime::Outcome;
using runtime::Then;

std::string ConvBox(int index)
{
    // For example, index 13 gives "txtConvText_13".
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

// With the named box empty and boxes 4 and 7 both numeric the result is none; with only box 7
// numeric it is 7.
std::optional<int> SourceBox(const ConvTexts& texts, int named, int first, int last, const NumberFormat& format)
{
    if (named >= first && named <= last && Read(texts, named, format))
        return named;
    std::optional<int> only;
    for (int i = first; i <= last; ++i) {
        if (!Read(texts, i, format))
            continue;
        // A second numeric box leaves no single box to act as the click, so nothing is chosen.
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
    // With 15 significant digits, 0.1 + 0.2 (0.30000000000000004) is written as "0.3" and reads
    // back as 0.3.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    // Starting from value means a failed read-back returns the input unchanged.
    double back = value;
    std::from_chars(buffer, written.ptr, back);
    return back;
}

}  // namespace detail

using namespace detail;

namespace {

// The Standard Volume boxes.
constexpr int kCubicMetres = GroupOf(ConvCategory::SVol).first;
// Holds a density or an API gravity, whichever view.svolDensity selects.
constexpr int kGravity = kCubicMetres + 1;  // density or API
constexpr int kBarrels = kCubicMetres + 2;

void Empty(Outcome& out, const ConvGroup& group)
{
    for (int i = group.first; i <= group.last(); ++i)
        out.Write(ConvBox(i), "");
}

}  // namespace

bool Conversions::Scan(const ConvTexts& texts, int first, int last, const NumberFormat& format)
{
    // Reset first so a number found by an earlier scan does not carry over.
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
    // Reached only for a value outside the named categories.
    return {};
}

Outcome Conversions::Group(ConvCategory category, const ConvView& view, const NumberFormat& format)
{
    const ConvGroup& group = GroupOf(category);
    const int last = group.last();
    if (!Scan(view.texts, group.first, last, format))
        return Outcome::NotNumeric();

    // Kept in ConvDecimals as well as used for this call's patterns.
    ConvDecimals = DecimalsOf(group.units);

    const std::optional<int> source = SourceBox(view.texts, ConvSrcIndex, group.first, last, format);
    if (!source)
        return Outcome::NotNumeric();
    // Converts to the group's base unit. For example, 2 in the US Barrels box (factor 158.987)
    // gives 317.974 litres, which the Cubic Meters box shows as 0.318.
    const double base = *Read(view.texts, *source, format) * group.units[static_cast<std::size_t>(*source - group.first)].factor;

    Outcome out;
    for (int i = group.first; i <= last; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - group.first);
        const double value = base / group.units[k].factor;
        if (!std::isfinite(value))
            return TooLarge(*source);
        out.Write(ConvBox(i), FormatDisplay(value, GroupPattern(ConvDecimals[k]), format));
    }
    // Stored so the next calculation converts from this same box.
    ConvSrcIndex = static_cast<std::int16_t>(*source);
    return out;
}

Outcome Conversions::Temperature(const ConvView& view, const NumberFormat& format)
{
    constexpr int kCelsius = GroupOf(ConvCategory::Temp).first;
    constexpr int kFahrenheit = kCelsius + 1;
    if (!Read(view.texts, kCelsius, format) && !Read(view.texts, kFahrenheit, format))
        return Outcome::NotNumeric();

    // Every index but Celsius names Fahrenheit; an empty named box leaves the other as the source.
    const int named = ConvSrcIndex == kCelsius ? kCelsius : kFahrenheit;
    // SourceBox cannot return none here, because the check above proves at least one of the two
    // boxes holds a number.
    const int source = *SourceBox(view.texts, named, kCelsius, kFahrenheit, format);
    const double x = *Read(view.texts, source, format);
    // For example, 100 °C gives 212 °F, and 212 °F gives 100 °C.
    const double result = source == kCelsius ? x * 9.0 / 5.0 + 32.0 : (x - 32.0) * 5.0 / 9.0;
    const double rounded = runtime::RoundHalfEven(result, 1);
    // Rounding comes first, so a result that overflows is caught after it has been rounded.
    if (!std::isfinite(rounded))
        return TooLarge(source);

    ConvSrcIndex = static_cast<std::int16_t>(source);
    Outcome out;
    out.Write(ConvBox(source == kCelsius ? kFahrenheit : kCelsius), FormatDisplay(rounded, "######.0", format));
    return out;
}

Outcome Conversions::StandardVolume(const ConvView& view, const NumberFormat& format)
{
    const std::optional<double> gravity = Read(view.texts, kGravity, format);
    if (!gravity)
        return Outcome::NotNumeric(ConvBox(kGravity), Then::Focus);

    // Cubic metres at 15 °C per US barrel at 60 °F, by the band the value falls in; a value on a
    // band's upper end belongs to that band.
    struct Band {
        double upTo;
        double factor;
    };
    // The first band whose upper end is at least the value wins. A density of 700 reads 0.15887,
    // and an API of exactly 15.2 reads 0.15893. Each range check below ends at its table's last
    // upper end, so a factor is always found.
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
    // Only an empty volume box is computed. When both boxes hold numbers, nothing is written.
    if (!cubicMetres) {
        // For example, 10 barrels at density 700 gives 1.5887 m³, shown as 1.589.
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
    // Standard Volume computes the volume box that holds no number, whatever was clicked.
    switch (Index) {
    // Emptying the other volume box makes it the one the next calculation computes.
    case kCubicMetres: out.Write(ConvBox(kBarrels), ""); return out;
    case kGravity:
        if (Read(texts, kCubicMetres, format) && Read(texts, kBarrels, format))
            out.Write(ConvBox(kCubicMetres), "").Write(ConvBox(kBarrels), "");
        return out;
    case kBarrels: out.Write(ConvBox(kCubicMetres), ""); return out;
    default: break;
    }

    // Elsewhere the box becomes the source, and the boxes its conversion fills are emptied: the
    // whole category, except that a click in a row keeps the row's texts.
    const ConvGroup* clicked = GroupOfBox(Index);
    // A box outside every group changes nothing, not even the source.
    if (!clicked)
        return out;
    ConvSrcIndex = static_cast<std::int16_t>(Index);
    // A click in the feet-and-inches row (boxes 22..24) empties boxes 25..27 but keeps the row. A
    // click in box 25 empties both groups.
    for (const ConvGroup& group : kConvGroups)
        if (group.category == clicked->category && !(clicked->row && group.row))
            Empty(out, group);
    return out;
}

Outcome Conversions::OptConvSVolGravity_Click()
{
    Outcome out;
    // Changing between density and API empties all three Standard Volume boxes.
    Empty(out, GroupOf(ConvCategory::SVol));
    return out;
}

Outcome Conversions::optConvLngth_Click(int denominator, const ConvView& view, const NumberFormat& format)
{
    ConvFracDenom = static_cast<float>(denominator);
    Outcome out;
    // For example, a denominator of 8 writes "/ 8" in the locale's digits.
    out.Write(kConvFracBox, "/ " + runtime::FormatDesignNumber(std::to_string(denominator), format));
    // Converted again only while the decimal feet box holds a number.
    if (!Read(view.texts, GroupOf(ConvCategory::Lngth).first, format))
        return out;
    const Outcome again = cmdConvCalc_Click(view, format);
    // The recalculated texts come after the label text. Its messages replace any in out.
    out.texts.insert(out.texts.end(), again.texts.begin(), again.texts.end());
    out.messages = again.messages;
    return out;
}

}  // namespace zelvo::conversions
