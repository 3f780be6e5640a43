#include "conversions/ConvSupport.h"
#include "conversions/Conversions.h"
#include "runtime/Display.h"
#include "runtime/Rounding.h"

#include <cmath>

namespace zelvo::conversions {

using namespace detail;
using runtime::FormatDisplay;
using runtime::NumberFormat;
using runtime::Outcome;

namespace {

// Feet, inches and millimetres, through millimetres.
constexpr const ConvGroup& kLength = GroupOf(ConvCategory::Lngth);
constexpr int kFeet = kLength.first;
constexpr int kMillimetres = kLength.last();
// Whole feet, whole inches and the inch fraction's numerator.
constexpr const ConvGroup& kRow = *RowOf(ConvCategory::Lngth);
constexpr int kRowFeet = kRow.first;
constexpr int kRowInches = kRowFeet + 1;
constexpr int kRowFraction = kRow.last();

}  // namespace

Outcome Conversions::Length(const ConvView& view, const NumberFormat& format)
{
    constexpr ConvBoxes kBoxes = BoxesOf(ConvCategory::Lngth);
    if (!Scan(view.texts, kBoxes.first, kBoxes.last, format))
        return Outcome::NotNumeric();
    if (view.lengthQuarters)
        ConvFracDenom = 4.0f;
    ConvDecimals = DecimalsOf(kLength.units);

    Outcome out;
    const bool rowSource = kRow.holds(ConvSrcIndex);
    int source = kFeet;
    double sourceValue = 0.0;
    if (rowSource) {
        // Row boxes that hold no number count as 0 and show it.
        double parts[3] = {};
        for (int i = kRowFeet; i <= kRowFraction; ++i) {
            if (const std::optional<double> v = Read(view.texts, i, format))
                parts[i - kRowFeet] = *v;
            else
                out.Write(ConvBox(i), runtime::FormatDesignNumber("0", format));
        }
        double feet = parts[0] + parts[1] / 12.0;
        feet = feet + parts[2] / 12.0 / static_cast<double>(ConvFracDenom);
        // The feet go through the decimal feet box as plain text before they are converted.
        sourceValue = Significant15(feet);
    } else {
        const std::optional<int> box = SourceBox(view.texts, ConvSrcIndex, kFeet, kMillimetres, format);
        if (!box)
            return Outcome::NotNumeric();
        source = *box;
        sourceValue = *Read(view.texts, source, format);
    }

    const double base = sourceValue * kLength.units[static_cast<std::size_t>(source - kFeet)].factor;
    std::string shownFeet;
    for (int i = kFeet; i <= kMillimetres; ++i) {
        const auto k = static_cast<std::size_t>(i - kFeet);
        const double value = base / kLength.units[k].factor;
        if (!std::isfinite(value))
            return TooLarge(rowSource ? ConvSrcIndex : source);
        const std::string shown = FormatDisplay(value, GroupPattern(ConvDecimals[k]), format);
        if (i == kFeet)
            shownFeet = shown;
        out.Write(ConvBox(i), shown);
    }
    ConvSrcIndex = static_cast<std::int16_t>(source);
    if (rowSource)
        return out;

    // The row follows the feet as displayed, with their three decimals.
    const std::optional<runtime::Number> displayed = runtime::ParseNumber(shownFeet, format);
    const double feet = displayed ? displayed->value : base / kLength.units[0].factor;
    const double wholeFeet = runtime::WholeFloor(feet);
    const double inches = (feet - wholeFeet) * 12.0;
    double wholeInches = runtime::WholeFloor(inches);
    double fraction = runtime::RoundHalfEven((inches - wholeInches) * static_cast<double>(ConvFracDenom), 0);
    // A fraction that rounds up to a whole inch carries into the inches, never on into the feet.
    if (runtime::StoreSingle(fraction) == ConvFracDenom) {
        fraction = 0.0;
        wholeInches += 1.0;
    }
    // Whole numbers, plain: no grouping, no exponent, no "-0", in the locale's digits.
    out.Write(ConvBox(kRowFeet), FormatDisplay(wholeFeet, "0", format))
        .Write(ConvBox(kRowInches), FormatDisplay(wholeInches, "0", format))
        .Write(ConvBox(kRowFraction), FormatDisplay(fraction, "0", format));
    return out;
}

}  // namespace zelvo::conversions
