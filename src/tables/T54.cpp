/*
 * Computes a volume correction factor to 15 °C by Table 54A, 54B or 54D or by DIN 51757, and
 * converts observed litres with a shown factor. VcfCalculate parses both texts and dispatches. The
 * ASTM path checks limits on the typed values, snaps them to the 0.5 kg/m³ and 0.05 °C grid and
 * chooses constants, or in the 54B transition zone alpha itself; VcfCompute then forms alpha and
 * the exponential factor with fixed truncation and rounding steps. The DIN path picks a
 * coefficient band by density and evaluates a quadratic in Δt. Both paths end in ShowFactor, which
 * rounds the factor and writes it. VcfAlphaGiven tells VcfCompute whether alpha still needs
 * deriving.
 */
#include "tables/T54.h"

#include "runtime/Display.h"
#include "runtime/Rounding.h"
#include "tables/Astm.h"
#include "tables/Grid.h"

#include <cmath>
#include <utility>

namespace zelvo::tables {

namespace {

using runtime::FloorTo;
using runtime::RoundHalfEven;
using runtime::StoreSingle;
using runtime::Truncate;

constexpr const char* kDinTitle = "Input is outside the the range of DIN 51 757 A/B";

using astm::kCrudeK0;
using astm::kFuelOilK0;
using astm::kFuelOilK1;
using astm::kGasolineK0;
using astm::kGasolineK1;
using astm::kJetK0;
using astm::kLubeK1;

// Transition-zone alpha is A + B/rho², with B divided by rho twice at 8 decimals.
constexpr float kTransA = -0.0033631f;
constexpr float kTransB = 2680.3206f;
// Half a unit and one unit of the seventh decimal, for the halves-up rounding of alpha in
// VcfCompute.
constexpr float kAlphaHalfUnit = 5e-8f;
constexpr float kAlphaUnit = 1e-7f;

// DIN 51757: density bands (upper ends, kg/m³) and the coefficients a0..a3 of each band.
constexpr float kDinBandTops[3] = {600.0f, 620.0f, 640.0f};
// DIN density limits, each limit itself accepted.
constexpr double kDinDensityLow = 500.0;
constexpr double kDinDensityHigh = 650.0;
// One row per band and three band tops, so the row index is the number of tops the density
// exceeds: 615 exceeds only 600 and takes row 1; 640 itself stays in row 2.
constexpr double kDinCoefficients[4][4] = {
    {4.075, 0.00505, 0.0275, 0.000045},
    {2.4489, 0.0023409, 0.001589, 0.000001947},
    {2.2251, 0.00198, 0.001588, 0.000001946},
    {1.9366, 0.0015291, 0.001588, 0.000001946},
};

Outcome Refused(Message refusal)
{
    return Outcome{}.Show(std::move(refusal));
}

// Every refusal here uses Then::EmptyAndFocus, so the offending box is emptied and focused.
Message Refusal(const char* title, const char* text, const char* box)
{
    return {title, text, box, runtime::Then::EmptyAndFocus};
}

Message DinTemperatureRefusal()
{
    return Refusal(kDinTitle, "Temperature is too far from 15ºC", kVcfTempBox);
}

}  // namespace

// The three ASTM tables differ only in the group that RunAstm uses to pick constants.
Outcome T54::Vcf54A(const runtime::Number& density, const runtime::Number& temperature,
                       VcfDecimals decimals, const runtime::NumberFormat& format)
{
    return RunAstm(AstmGroup::A54, density, temperature, decimals, format);
}

Outcome T54::Vcf54B(const runtime::Number& density, const runtime::Number& temperature,
                       VcfDecimals decimals, const runtime::NumberFormat& format)
{
    return RunAstm(AstmGroup::B54, density, temperature, decimals, format);
}

Outcome T54::Vcf54D(const runtime::Number& density, const runtime::Number& temperature,
                       VcfDecimals decimals, const runtime::NumberFormat& format)
{
    return RunAstm(AstmGroup::D54, density, temperature, decimals, format);
}

// Checks run in order and the first failure wins. There is no separate upper temperature limit:
// the upper limit is 95, 125 or 150 depending on the density band.
std::optional<Message> T54::VcfInputCheck(double density, double temperature)
{
    VcfInputError = 0;
    auto refuse = [this](const char* text, const char* box) {
        VcfInputError = 1;
        return std::optional<Message>(Refusal(astm::kCriteriaTitle, text, box));
    };
    // The limits read the typed values, not the grid; every limit itself is accepted. A density
    // of exactly 610.5 takes the 95.0ºC limit, so every accepted input has an upper temperature.
    // Written as "not inside" so that a NaN is refused too.
    using namespace astm;
    if (!(density >= kDensityLow))
        return refuse("Density must be greater than 610.5 kg/m³", kVcfDensityBox);
    if (!(density <= kDensityHigh))
        return refuse("Density must be less than 1075.0 kg/m³", kVcfDensityBox);
    if (!(temperature >= kTempLow))
        return refuse(kTempLowText, kVcfTempBox);
    if (temperature > kTempHigh95 && density < kDensityTo125)
        return refuse(kTempHigh95Text, kVcfTempBox);
    if (temperature > kTempHigh125 && density >= kDensityTo125 && density < kDensityTo150)
        return refuse(kTempHigh125Text, kVcfTempBox);
    if (temperature > kTempHigh150 && density >= kDensityTo150 && density <= kDensityHigh)
        return refuse(kTempHigh150Text, kVcfTempBox);
    return std::nullopt;
}

Outcome T54::RunAstm(AstmGroup group, const runtime::Number& density,
                        const runtime::Number& temperature, VcfDecimals decimals,
                        const runtime::NumberFormat& format)
{
    // On refusal nothing but VcfInputError changes, so the fields keep the previous conversion.
    if (auto refusal = VcfInputCheck(density.value, temperature.value))
        return Refused(std::move(*refusal));
    // Reset on every run, so only the 54B transition zone below skips the alpha derivation.
    VcfAlphaGiven = 0;

    // Grids of 0.5 kg/m³ and 0.05 °C, counted in half steps of the exact typed decimal.
    const auto densitySteps = HalfStepGrid(density.exact, 0, UpperQuarter::StepsUp);
    const auto temperatureSteps = HalfStepGrid(temperature.exact, 1, UpperQuarter::StepsUp);
    VcfDensity = StoreSingle(static_cast<double>(densitySteps) / 2.0);
    VcfTemp = StoreSingle(static_cast<double>(temperatureSteps) / 20.0);

    switch (group) {
    case AstmGroup::A54:
        VcfK0 = kCrudeK0;
        VcfK1 = 0.0f;
        break;
    case AstmGroup::D54:
        VcfK0 = 0.0f;
        VcfK1 = kLubeK1;
        break;
    case AstmGroup::B54: {
        // 54B bands on the grid density: gasoline below 770.5, transition to 787.5, jet fuel to
        // 839.0, fuel oil from there on. A typed 787.25 becomes 787.5 on the grid and is worked as
        // jet fuel.
        const double rho = VcfDensity;
        if (rho < 770.5) {
            VcfK0 = kGasolineK0;
            VcfK1 = kGasolineK1;
        } else if (rho < 787.5) {
            // Transition zone: α₁₅ = A + B/ρ², truncated rather than rounded. K0 and K1 keep
            // their earlier values; nothing reads them here.
            VcfTransA = kTransA;
            VcfTransB = kTransB;
            terms.p = StoreSingle(Truncate(static_cast<double>(VcfTransB) / rho, 8));
            terms.p = StoreSingle(Truncate(static_cast<double>(terms.p) / rho, 8));
            terms.q = 0.0f;
            VcfAlpha = StoreSingle(
                Truncate(static_cast<double>(VcfTransA) + static_cast<double>(terms.p), 7));
            VcfAlphaGiven = 1;
        } else if (rho < 839.0) {
            VcfK0 = kJetK0;
            VcfK1 = 0.0f;
        } else {
            VcfK0 = kFuelOilK0;
            VcfK1 = kFuelOilK1;
        }
        break;
    }
    }
    return VcfCompute(decimals, format);
}

Outcome T54::VcfCompute(VcfDecimals decimals, const runtime::NumberFormat& format)
{
    const double rho = VcfDensity;
    if (VcfAlphaGiven == 0) {
        // Alpha is K0/rho² + K1/rho as in Table 53, but K0 is truncated to 8 decimals at each
        // division rather than 10.
        terms.p = StoreSingle(Truncate(static_cast<double>(VcfK0) / rho, 8));
        terms.p = StoreSingle(Truncate(static_cast<double>(terms.p) / rho, 8));
        terms.q = StoreSingle(Truncate(static_cast<double>(VcfK1) / rho, 10));
        // The sum is held in single precision before it is rounded; at some densities that
        // store alone moves the seventh decimal.
        const float alpha = StoreSingle(static_cast<double>(terms.p) + static_cast<double>(terms.q));

        // Seventh decimal, halves up, judged on the single-precision remainder.
        const double scaled = static_cast<double>(alpha) * 1e7;
        const double whole = Truncate(scaled, 0);
        const float remainder = StoreSingle((scaled - whole) / 1e7);
        double rounded = whole / 1e7;
        if (remainder >= kAlphaHalfUnit)
            rounded += static_cast<double>(kAlphaUnit);
        VcfAlpha = StoreSingle(rounded);
    }

    // The grid temperature is a multiple of 0.05, so the hundredth recovers the exact Δt.
    VcfDeltaT = StoreSingle(RoundHalfEven(static_cast<double>(VcfTemp) - astm::kTempBase, 2));

    // With x1 = alpha·Δt, the exponent is −(x1 + 0.8·x1²), each term truncated to 8 decimals; the
    // exponent is floored, not truncated, and the exponential is truncated to 6 decimals.
    terms.x1 = StoreSingle(
        Truncate(static_cast<double>(VcfAlpha) * static_cast<double>(VcfDeltaT), 8));
    terms.y = StoreSingle(Truncate(0.8 * static_cast<double>(terms.x1), 8));
    terms.x2 = StoreSingle(
        Truncate(static_cast<double>(terms.y) * static_cast<double>(terms.x1), 8));
    terms.e = StoreSingle(
        FloorTo(-static_cast<double>(terms.x1) - static_cast<double>(terms.x2), 8));
    terms.expE = StoreSingle(Truncate(std::exp(static_cast<double>(terms.e)), 6));
    VcfResult = terms.expE;
    return ShowFactor(decimals, format);
}

// Density is checked before temperature, and a NaN density fails the first test. The only
// temperature limit is whether it fits single precision.
std::optional<Message> T54::VcfDinInputCheck(double density, double temperature)
{
    VcfInputError = 0;
    std::optional<Message> refusal;
    if (!(density <= kDinDensityHigh))
        refusal = Refusal(kDinTitle, "Density must be less than 650.0 kg/m³", kVcfDensityBox);
    else if (!(density >= kDinDensityLow))
        refusal = Refusal(kDinTitle, "Density must be greater than 500.0 kg/m³", kVcfDensityBox);
    else if (!runtime::FitsSingle(temperature))
        refusal = DinTemperatureRefusal();
    if (refusal)
        VcfInputError = 1;
    return refusal;
}

Outcome T54::VcfDin51757(const runtime::Number& density, const runtime::Number& temperature,
                            VcfDecimals decimals, const runtime::NumberFormat& format)
{
    if (auto refusal = VcfDinInputCheck(density.value, temperature.value))
        return Refused(std::move(*refusal));

    // The DIN path uses the typed values stored in single precision, not the half-step grid.
    const float rho = StoreSingle(density.value);
    const float temp = StoreSingle(temperature.value);
    int band = 0;
    for (float top : kDinBandTops)
        if (rho > top)
            ++band;
    const double* a = kDinCoefficients[band];

    const double r = rho;
    const double dt = StoreSingle(static_cast<double>(temp) - astm::kTempBase);
    // Factor = 1 + (a1 − a0/ρ)·Δt + (a3 − a2/ρ)·Δt².
    const double vcf = (1.0 + (a[1] - a[0] / r) * dt) + (a[3] - a[2] / r) * dt * dt;
    // A temperature that single precision holds can still be too far out for the factor.
    if (!runtime::FitsSingle(vcf)) {
        VcfInputError = 1;
        return Refused(DinTemperatureRefusal());
    }

    // Fields are set only once the factor is known to fit, so a refusal leaves them as they were.
    VcfAlphaGiven = 0;
    VcfDensity = rho;
    VcfTemp = temp;
    VcfResult = StoreSingle(vcf);
    return ShowFactor(decimals, format);
}

// The number of places is the enum's underlying value; the display pattern is four decimals for
// Four and five otherwise.
Outcome T54::ShowFactor(VcfDecimals decimals, const runtime::NumberFormat& format)
{
    const int places = static_cast<int>(decimals);
    VcfFormat = decimals == VcfDecimals::Four ? "0.0000" : "0.00000";
    // Halves to even on the value as held: 0.987205 is held just above the half.
    VcfResult = StoreSingle(RoundHalfEven(static_cast<double>(VcfResult), places));

    return Outcome{}.Write(kVcfResultBox, runtime::FormatDisplaySingle(VcfResult, VcfFormat, format));
}

// The DIN case and any value outside the enum both fall through to the DIN calculation.
Outcome VcfCalculate(T54& module, VcfTable table, std::string_view density,
                        std::string_view temperature, VcfDecimals decimals,
                        const runtime::NumberFormat& format)
{
    // Both texts must be numbers before anything else is looked at.
    const auto d = runtime::ParseNumber(density, format);
    const auto t = runtime::ParseNumber(temperature, format);
    if (!d || !t) {
        module.VcfInputError = 1;
        return Outcome::NotNumeric();
    }
    switch (table) {
    case VcfTable::A54:
        return module.Vcf54A(*d, *t, decimals, format);
    case VcfTable::B54:
        return module.Vcf54B(*d, *t, decimals, format);
    case VcfTable::D54:
        return module.Vcf54D(*d, *t, decimals, format);
    case VcfTable::Din51757:
        break;
    }
    return module.VcfDin51757(*d, *t, decimals, format);
}

// When either text is not a number, the returned Outcome is empty and nothing is shown. Otherwise
// the litres are observed × factor, rounded half-even to whole litres and written with digit
// grouping.
Outcome VcfLitresAt15(std::string_view factorText, std::string_view observedText,
                      const runtime::NumberFormat& format)
{
    const auto factor = runtime::ParseNumber(factorText, format);
    const auto observed = runtime::ParseNumber(observedText, format);
    if (!factor || !observed)
        return {};
    const double litres = observed->value * factor->value;
    // The factor stays shown and the litres box keeps its text: emptying it would wipe the
    // factor through its Change.
    if (!std::isfinite(litres))
        return Outcome{}.Show({"Input problem", "Observed litres are too large to correct to 15ºC", "",
                               runtime::Then::Nothing});
    return Outcome{}.Write(kLitresStdBox, runtime::FormatDisplay(RoundHalfEven(litres, 0), "###,###,##0", format));
}

}  // namespace zelvo::tables
