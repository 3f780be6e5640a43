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

constexpr int kRowFeet = 22;
constexpr int kRowInches = 23;
constexpr int kRowFraction = 24;
constexpr int kFeet = 25;
constexpr int kMillimetres = 27;

// Millimetres per unit of boxes 25 to 27: feet, inches, millimetres.
constexpr ConvUnit kLength[] = {{304.8, ".000"}, {25.4, ".00"}, {1, ""}};

}  // namespace

Outcome Conversions::Length(const ConvView& view, const NumberFormat& format)
{
    if (!Scan(view.texts, kRowFeet, kMillimetres, format))
        return Outcome::NotNumeric();
    if (view.lengthQuarters)
        ConvFracDenom = 4.0f;
    ConvDecimals = DecimalsOf(kLength);

    Outcome out;
    const bool rowSource = ConvSrcIndex >= kRowFeet && ConvSrcIndex <= kRowFraction;
    int source = kFeet;
    double sourceValue = 0.0;
    if (rowSource) {
        // Row boxes that hold no number count as 0 and show it.
        double parts[3] = {};
        for (int i = kRowFeet; i <= kRowFraction; ++i) {
            if (const std::optional<double> v = Read(view.texts, i, format))
                parts[i - kRowFeet] = *v;
            else
                out.Write(ConvBox(i), "0");
        }
        double feet = parts[0] + parts[1] / 12.0;
        feet = feet + parts[2] / 12.0 / static_cast<double>(ConvFracDenom);
        // The feet go through box 25 as plain text before they are converted.
        sourceValue = Significant15(feet);
    } else {
        const std::optional<int> box = SourceBox(view.texts, ConvSrcIndex, kFeet, kMillimetres, format);
        if (!box)
            return Outcome::NotNumeric();
        source = *box;
        sourceValue = *Read(view.texts, source, format);
    }

    const double base = sourceValue * kLength[source - kFeet].factor;
    std::string shown[3];
    for (int k = 0; k < 3; ++k) {
        const double value = base / kLength[k].factor;
        if (!std::isfinite(value))
            return TooLarge(rowSource ? ConvSrcIndex : source);
        shown[k] = FormatDisplay(value, GroupPattern(ConvDecimals[static_cast<std::size_t>(k)]), format);
        out.Write(ConvBox(kFeet + k), shown[k]);
    }
    ConvSrcIndex = static_cast<std::int16_t>(source);
    if (rowSource)
        return out;

    // The row follows the feet as displayed, with their three decimals.
    const std::optional<runtime::Number> displayed = runtime::ParseNumber(shown[0], format);
    const double feet = displayed ? displayed->value : base / kLength[0].factor;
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
