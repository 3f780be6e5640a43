#include "conversions/ConvSupport.h"
#include "conversions/Conversions.h"
#include "conversions/GravConvTbl.h"
#include "runtime/Display.h"
#include "runtime/Rounding.h"

#include <cmath>

namespace zelvo::conversions {

using namespace detail;
using runtime::FormatDisplay;
using runtime::NumberFormat;
using runtime::Outcome;
using runtime::RoundHalfEven;
using runtime::StoreSingle;
using runtime::Then;

namespace {

constexpr int kDensity = GroupOf(ConvCategory::Gravity).first;
constexpr int kApi = kDensity + 1;
constexpr int kPoundsPerGallon = kDensity + 2;

// A table keyed by API gravity in tenths, read at an API held in single precision: row and fraction
// come from the same tenths, so a one-decimal API reads its own row exactly.
template <std::size_t N>
double ApiLookup(const std::array<double, N>& table, float api)
{
    const float p = StoreSingle(static_cast<double>(api) * 10.0);
    const double j = runtime::WholeFloor(p);
    const float g = StoreSingle(static_cast<double>(p) - j);
    const auto row = static_cast<std::size_t>(j);
    // With no fraction the row is the value; the last row has no next one to read.
    if (g == 0.0f)
        return table[row];
    return table[row] - (table[row] - table[row + 1]) * static_cast<double>(g);
}

Outcome Captions(const char* density, const char* api, const char* pounds)
{
    Outcome out;
    out.Write(GravTableText(0), density).Write(GravTableText(1), api).Write(GravTableText(2), pounds);
    return out;
}

std::string ShowDensity(double density, const NumberFormat& format)
{
    return FormatDisplay(RoundHalfEven(density, 1), "###.0", format);
}

std::string ShowApi(float api, const NumberFormat& format)
{
    return FormatDisplay(RoundHalfEven(static_cast<double>(api), 2), "###.00", format);
}

std::string ShowPounds(double pounds, const NumberFormat& format)
{
    return FormatDisplay(RoundHalfEven(pounds, 3), "###.000", format);
}

}  // namespace

Outcome Conversions::Gravity(const ConvView& view, const NumberFormat& format)
{
    const GravConvTbl& t = GravConvTblFill();
    if (!Scan(view.texts, kDensity, kPoundsPerGallon, format))
        return Outcome::NotNumeric();

    switch (ConvSrcIndex) {
    case kDensity: {
        const std::optional<double> typed = Read(view.texts, kDensity, format);
        if (!typed)
            return Outcome::NotNumeric();
        const double d = *typed;
        if (d < 654 || d >= 1075)
            return Outcome::Refuse("Input density problem", "Density must be greater than 654 and less than 1075 kg/m³",
                                   ConvBox(kDensity), Then::Focus);
        const double whole = runtime::WholeFloor(d);
        const auto i = static_cast<std::size_t>(whole - 654);
        const double f = d - whole;
        const float api = StoreSingle(t.DensAPITbl[i] - (t.DensAPITbl[i] - t.DensAPITbl[i + 1]) * f);
        const double pounds = ApiLookup(t.APILbGalTbl, api);
        return Captions("", "ASTM Table 51", "ASTM Table 8")
            .Write(ConvBox(kApi), ShowApi(api, format))
            .Write(ConvBox(kPoundsPerGallon), ShowPounds(pounds, format));
    }
    case kApi: {
        const std::optional<double> typed = Read(view.texts, kApi, format);
        if (!typed)
            return Outcome::NotNumeric();
        const float a = StoreSingle(*typed);
        if (a < 0 || a >= 85)
            return Outcome::Refuse("Input API problem", "API must be greater than 0 and less than 85", ConvBox(kApi),
                                   Then::Focus);
        return Captions("ASTM Table 3", "", "ASTM Table 8")
            .Write(ConvBox(kDensity), ShowDensity(ApiLookup(t.APIDensTbl, a), format))
            .Write(ConvBox(kPoundsPerGallon), ShowPounds(ApiLookup(t.APILbGalTbl, a), format));
    }
    case kPoundsPerGallon: {
        // Read by the second rule: never fails, 0 when the text does not begin with a number. It
        // reads the locale's form, so the box converts back from what the program wrote there.
        const double pounds = runtime::ReadLeadingNumber(view.texts[kPoundsPerGallon], format);
        if (!(pounds > 5.44 && pounds < 8.962))
            return Outcome::Refuse("Input API problem", "Lb/gall must be greater than 5.440 and less than 8.962",
                                   ConvBox(kPoundsPerGallon), Then::Focus);
        // The rows k, k + 1 with APILbGalTbl(k) > pounds >= APILbGalTbl(k + 1).
        std::size_t k = 0;
        while (t.APILbGalTbl[k + 1] > pounds)
            ++k;
        const double fraction = (t.APILbGalTbl[k] - pounds) / (t.APILbGalTbl[k] - t.APILbGalTbl[k + 1]);
        const float api = StoreSingle(static_cast<double>(k) / 10.0 + RoundHalfEven(fraction, 2) / 10.0);
        return Captions("ASTM Table 3", "ASTM Table 8", "")
            .Write(ConvBox(kDensity), ShowDensity(ApiLookup(t.APIDensTbl, api), format))
            .Write(ConvBox(kApi), ShowApi(api, format));
    }
    default:
        // The last click was outside the gravity group: nothing to convert from.
        return {};
    }
}

}  // namespace zelvo::conversions
