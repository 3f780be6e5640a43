#include "tables/T54.h"

#include "runtime/Display.h"
#include "runtime/Rounding.h"
#include "tables/Grid.h"

#include <cmath>
#include <utility>

namespace zelvo::tables {

namespace {

using runtime::FloorTo;
using runtime::RoundHalfEven;
using runtime::StoreSingle;
using runtime::Truncate;

constexpr const char* kAstmTitle = "Input fails the criteria of the ASTM Standard";
constexpr const char* kDinTitle = "Input is outside the the range of DIN 51 757 A/B";

// The tables' constants are single-precision values; float literals give exactly those.
constexpr float kCrudeK0 = 613.9723f;
constexpr float kLubeK1 = 0.6278f;
constexpr float kGasolineK0 = 346.4228f;
constexpr float kGasolineK1 = 0.4388f;
constexpr float kJetK0 = 594.5418f;
constexpr float kFuelOilK0 = 186.9696f;
constexpr float kFuelOilK1 = 0.4862f;
constexpr float kTransA = -0.0033631f;
constexpr float kTransB = 2680.3206f;
constexpr float kAlphaHalfUnit = 5e-8f;
constexpr float kAlphaUnit = 1e-7f;

// DIN 51757 coefficients a0..a3 by density band.
constexpr double kDinCoefficients[4][4] = {
    {4.075, 0.00505, 0.0275, 0.000045},
    {2.4489, 0.0023409, 0.001589, 0.000001947},
    {2.2251, 0.00198, 0.001588, 0.000001946},
    {1.9366, 0.0015291, 0.001588, 0.000001946},
};

VcfOutcome Refused(VcfRefusal refusal)
{
    VcfOutcome outcome;
    outcome.kind = VcfOutcome::Kind::Refused;
    outcome.refusal = std::move(refusal);
    return outcome;
}

VcfRefusal DinTemperatureRefusal()
{
    return {kDinTitle, "Temperature is too far from 15ºC", VcfBox::Temperature};
}

}  // namespace

VcfOutcome T54::Vcf54A(std::string_view density, std::string_view temperature,
                       VcfDecimals decimals, const runtime::NumberFormat& format)
{
    return VcfCalculate(*this, VcfTable::A54, density, temperature, decimals, format);
}

VcfOutcome T54::Vcf54B(std::string_view density, std::string_view temperature,
                       VcfDecimals decimals, const runtime::NumberFormat& format)
{
    return VcfCalculate(*this, VcfTable::B54, density, temperature, decimals, format);
}

VcfOutcome T54::Vcf54D(std::string_view density, std::string_view temperature,
                       VcfDecimals decimals, const runtime::NumberFormat& format)
{
    return VcfCalculate(*this, VcfTable::D54, density, temperature, decimals, format);
}

VcfOutcome T54::VcfDin51757(std::string_view density, std::string_view temperature,
                            VcfDecimals decimals, const runtime::NumberFormat& format)
{
    return VcfCalculate(*this, VcfTable::Din51757, density, temperature, decimals, format);
}

VcfOutcome T54::Vcf54A(const runtime::Number& density, const runtime::Number& temperature,
                       VcfDecimals decimals, const runtime::NumberFormat& format)
{
    return RunAstm(AstmGroup::A54, density, temperature, decimals, format);
}

VcfOutcome T54::Vcf54B(const runtime::Number& density, const runtime::Number& temperature,
                       VcfDecimals decimals, const runtime::NumberFormat& format)
{
    return RunAstm(AstmGroup::B54, density, temperature, decimals, format);
}

VcfOutcome T54::Vcf54D(const runtime::Number& density, const runtime::Number& temperature,
                       VcfDecimals decimals, const runtime::NumberFormat& format)
{
    return RunAstm(AstmGroup::D54, density, temperature, decimals, format);
}

std::optional<VcfRefusal> T54::VcfInputCheck(double density, double temperature)
{
    VcfInputError = 0;
    auto refuse = [this](const char* text, VcfBox box) {
        VcfInputError = 1;
        return std::optional<VcfRefusal>(VcfRefusal{kAstmTitle, text, box});
    };
    // The limits read the typed values, not the grid; every limit itself is accepted. A density
    // of exactly 610.5 takes the 95.0ºC limit, so every accepted input has an upper temperature.
    if (density < 610.5)
        return refuse("Density must be greater than 610.5 kg/m³", VcfBox::Density);
    if (density > 1075.0)
        return refuse("Density must be less than 1075.0 kg/m³", VcfBox::Density);
    if (temperature < -18.0)
        return refuse("Temperature must be greater than -18.0ºC", VcfBox::Temperature);
    if (temperature > 95.0 && density < 778.5)
        return refuse("Temperature must be less than 95.0ºC", VcfBox::Temperature);
    if (temperature > 125.0 && density >= 778.5 && density < 824.0)
        return refuse("Temperature must be less than 125.0ºC", VcfBox::Temperature);
    if (temperature > 150.0 && density >= 824.0 && density <= 1075.0)
        return refuse("Temperature must be less than 150.0ºC", VcfBox::Temperature);
    return std::nullopt;
}

VcfOutcome T54::RunAstm(AstmGroup group, const runtime::Number& density,
                        const runtime::Number& temperature, VcfDecimals decimals,
                        const runtime::NumberFormat& format)
{
    if (auto refusal = VcfInputCheck(density.value, temperature.value))
        return Refused(std::move(*refusal));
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

VcfOutcome T54::VcfCompute(VcfDecimals decimals, const runtime::NumberFormat& format)
{
    const double rho = VcfDensity;
    if (VcfAlphaGiven == 0) {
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
    VcfDeltaT = StoreSingle(RoundHalfEven(static_cast<double>(VcfTemp) - 15.0, 2));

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

std::optional<VcfRefusal> T54::VcfDinInputCheck(double density, double temperature)
{
    VcfInputError = 0;
    std::optional<VcfRefusal> refusal;
    if (density > 650.0)
        refusal = VcfRefusal{kDinTitle, "Density must be less than 650.0 kg/m³", VcfBox::Density};
    else if (density < 500.0)
        refusal =
            VcfRefusal{kDinTitle, "Density must be greater than 500.0 kg/m³", VcfBox::Density};
    else if (!runtime::FitsSingle(temperature))
        refusal = DinTemperatureRefusal();
    if (refusal)
        VcfInputError = 1;
    return refusal;
}

VcfOutcome T54::VcfDin51757(const runtime::Number& density, const runtime::Number& temperature,
                            VcfDecimals decimals, const runtime::NumberFormat& format)
{
    if (auto refusal = VcfDinInputCheck(density.value, temperature.value))
        return Refused(std::move(*refusal));

    const float rho = StoreSingle(density.value);
    const float temp = StoreSingle(temperature.value);
    int band = 0;
    if (rho > 600.0f)
        band = 1;
    if (rho > 620.0f)
        band = 2;
    if (rho > 640.0f)
        band = 3;
    const double* a = kDinCoefficients[band];

    const double r = rho;
    const double dt = StoreSingle(static_cast<double>(temp) - 15.0);
    const double vcf = (1.0 + (a[1] - a[0] / r) * dt) + (a[3] - a[2] / r) * dt * dt;
    // A temperature that single precision holds can still be too far out for the factor.
    if (!runtime::FitsSingle(vcf)) {
        VcfInputError = 1;
        return Refused(DinTemperatureRefusal());
    }

    VcfAlphaGiven = 0;
    VcfDensity = rho;
    VcfTemp = temp;
    VcfResult = StoreSingle(vcf);
    return ShowFactor(decimals, format);
}

VcfOutcome T54::ShowFactor(VcfDecimals decimals, const runtime::NumberFormat& format)
{
    const int places = static_cast<int>(decimals);
    VcfFormat = decimals == VcfDecimals::Four ? "0.0000" : "0.00000";
    // Halves to even on the value as held: 0.987205 is held just above the half.
    VcfResult = StoreSingle(RoundHalfEven(static_cast<double>(VcfResult), places));

    VcfOutcome outcome;
    outcome.kind = VcfOutcome::Kind::Factor;
    outcome.factor = VcfResult;
    outcome.text = runtime::FormatDisplaySingle(VcfResult, VcfFormat, format);
    return outcome;
}

VcfOutcome VcfCalculate(T54& module, VcfTable table, std::string_view density,
                        std::string_view temperature, VcfDecimals decimals,
                        const runtime::NumberFormat& format)
{
    // Both texts must be numbers before anything else is looked at.
    const auto d = runtime::ParseNumber(density, format);
    const auto t = runtime::ParseNumber(temperature, format);
    if (!d || !t) {
        module.VcfInputError = 1;
        return {};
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

LitresOutcome VcfLitresAt15(std::string_view factorText, std::string_view observedText,
                            const runtime::NumberFormat& format)
{
    LitresOutcome outcome;
    const auto factor = runtime::ParseNumber(factorText, format);
    const auto observed = runtime::ParseNumber(observedText, format);
    if (!factor || !observed)
        return outcome;
    const double litres = observed->value * factor->value;
    if (!std::isfinite(litres)) {
        outcome.kind = LitresOutcome::Kind::TooLarge;
        outcome.refusal = {"Input problem", "Observed litres are too large to correct to 15ºC", VcfBox::None};
        return outcome;
    }
    outcome.kind = LitresOutcome::Kind::Litres;
    outcome.text = runtime::FormatDisplay(RoundHalfEven(litres, 0), "###,###,##0", format);
    return outcome;
}

}  // namespace zelvo::tables
