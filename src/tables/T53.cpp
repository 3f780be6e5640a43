/*
 * Converts an observed density and temperature to density at 15 °C by iterating a volume
 * correction. Dens53Calc checks and parses both texts, then Dens53A, Dens53B or Dens53D snaps the
 * inputs to the grid, applies the optional hydrometer factor and runs one or more iterations. In
 * each pass of Dens53Iterate, alpha is derived from the previous Density15 and the group
 * constants, and Dens53Step turns alpha and ΔT into a correction factor and a new Density15.
 * Intermediate values live in member fields, stored in single precision and truncated or rounded
 * at fixed decimals between steps. Dens53Inputs must run before any iteration, and Dens53Show
 * reads the last Density15.
 */
#include "tables/T53.h"

#include "runtime/Display.h"
#include "runtime/Rounding.h"
#include "tables/Astm.h"
#include "tables/Grid.h"

#include <cmath>

namespace zelvo::tables {

using runtime::RoundHalfEven;
using runtime::StoreSingle;
using runtime::Truncate;

namespace {

// The two constants of one product group; a pass forms alpha at density rho as K0/rho² + K1/rho.
struct Constants {
    float k0;
    float k1;
};

// Crude oils and jet fuels carry no K1 and lube oils no K0; a value outside the enum falls through
// to two zero constants.
Constants ConstantsOf(T53Group group)
{
    switch (group) {
    case T53Group::CrudeOils: return {astm::kCrudeK0, 0.0f};
    // The density table's fuel-oil K1 is deliberately 0.48618, not the volume table's 0.4862.
    case T53Group::FuelOils: return {astm::kFuelOilK0, 0.48618f};
    case T53Group::JetFuels: return {astm::kJetK0, 0.0f};
    case T53Group::Gasolines: return {astm::kGasolineK0, astm::kGasolineK1};
    case T53Group::LubeOils: return {0.0f, astm::kLubeK1};
    }
    return {};
}

// Table 53B boundaries on Density15: from 835.5 the sample is worked as fuel oil, below that as
// jet fuel, and a jet-fuel result below 770.5 again as gasoline.
constexpr float kFuelOilFrom = 835.5f;
constexpr float kGasolineBelow = 770.5f;
// Passes stop once two successive Density15 values, their difference stored in single precision,
// differ by less than this.
constexpr float kStopTolerance = 0.05f;
// The first pass always runs: the previous value starts one unit away.
constexpr double kIterationStartOffset = 1.0;
// Glass hydrometer expansion: 1 - a·ΔT - b·ΔT².
constexpr double kHydrometerA = 0.000023;
constexpr double kHydrometerB = 0.00000002;
// Limits on the typed density only; the computed result has its own, narrower limits in
// Dens53ResultCheck.
constexpr double kDensityInputHigh = 1500.0;
constexpr double kDensityInputLow = 550.0;

const char* const kDensityInputTitle = "Input problem";
const char* const kResultTitle = "Density result is outside the range of the ASTM Standard";
const char* const kResultTempTitle =
    "Temperature is outside the range of the ASTM Standard for this density result";

Outcome Refusal(const char* title, const char* text, const char* box)
{
    return Outcome::Refuse(title, text, box);
}

// Far outside the tables the iteration can swing for ever; nothing is shown then.
Outcome Unsettled()
{
    return Outcome::Refuse(kDensityInputTitle, "The density at 15ºC cannot be found for these inputs",
                           kT53DensityBox, runtime::Then::Focus);
}

}  // namespace

// DensityInputError is cleared here and left at 1 by the input check whenever it refuses. A table
// value outside the enum yields an empty Outcome.
Outcome T53::Dens53Calc(std::string_view densityText, std::string_view tempText,
                           T53Table table, bool hydrometer, const runtime::NumberFormat& format)
{
    DensityInputError = 0;
    auto checked = Dens53InputCheck(densityText, tempText, format);
    if (auto* outcome = std::get_if<Outcome>(&checked))
        return *outcome;
    const T53Typed& typed = std::get<T53Typed>(checked);
    switch (table) {
    case T53Table::A: return Dens53A(typed, hydrometer, format);
    case T53Table::B: return Dens53B(typed, hydrometer, format);
    case T53Table::D: return Dens53D(typed, hydrometer, format);
    }
    return {};
}

// Checks run in a fixed order and the first failure wins: temperature low, temperature high,
// density high, density low. A temperature of 160 with a density of 2000 reports the temperature.
std::variant<T53Typed, Outcome> T53::Dens53InputCheck(std::string_view densityText,
                                                         std::string_view tempText,
                                                         const runtime::NumberFormat& format)
{
    auto density = runtime::ParseNumber(densityText, format);
    auto temperature = runtime::ParseNumber(tempText, format);
    // Raised before any refusal so that every early return below leaves it at 1; only the full
    // pass clears it again.
    DensityInputError = 1;
    if (!density || !temperature)
        return Outcome::NotNumeric();
    // Written as "not inside" so that a NaN is refused too.
    if (!(temperature->value >= astm::kTempLow))
        return Refusal(astm::kCriteriaTitle, astm::kTempLowText, kT53TempBox);
    if (!(temperature->value <= astm::kTempHigh150))
        return Refusal(astm::kCriteriaTitle, astm::kTempHigh150Text, kT53TempBox);
    if (!(density->value <= kDensityInputHigh))
        return Refusal(kDensityInputTitle, "Input density appears to be too high", kT53DensityBox);
    if (!(density->value >= kDensityInputLow))
        return Refusal(kDensityInputTitle, "Input density appears to be too low", kT53DensityBox);
    DensityInputError = 0;
    return T53Typed{std::move(*density), std::move(*temperature)};
}

Outcome T53::Dens53A(const T53Typed& typed, bool hydrometer, const runtime::NumberFormat& format)
{
    Dens53Inputs(typed, hydrometer);
    if (!Dens53Iterate(T53Group::CrudeOils))
        return Unsettled();
    return Dens53Show(typed.temperature.value, format);
}

Outcome T53::Dens53B(const T53Typed& typed, bool hydrometer, const runtime::NumberFormat& format)
{
    Dens53Inputs(typed, hydrometer);
    // Each test reads the result of the one before: a cold heavy sample whose fuel-oil result
    // falls below the boundary is worked again as a jet fuel, and so on. A jet-fuel result in the
    // transition band is kept: iterating the transition constants from the observed density does
    // not converge for hot samples.
    if (Density15 >= kFuelOilFrom && !Dens53Iterate(T53Group::FuelOils))
        return Unsettled();
    if (Density15 < kFuelOilFrom && !Dens53Iterate(T53Group::JetFuels))
        return Unsettled();
    if (Density15 < kGasolineBelow && !Dens53Iterate(T53Group::Gasolines))
        return Unsettled();
    return Dens53Show(typed.temperature.value, format);
}

Outcome T53::Dens53D(const T53Typed& typed, bool hydrometer, const runtime::NumberFormat& format)
{
    Dens53Inputs(typed, hydrometer);
    if (!Dens53Iterate(T53Group::LubeOils))
        return Unsettled();
    return Dens53Show(typed.temperature.value, format);
}

void T53::Dens53Inputs(const T53Typed& typed, bool hydrometer)
{
    groups.clear();
    iterates.clear();

    // Grid values come from the typed decimal, counted in half steps, so k / 2 and k / 20 are
    // the grid decimals to the nearest double before they are stored.
    const auto densitySteps = HalfStepGrid(typed.density.exact, 0, UpperQuarter::StaysOnHalf);
    const auto tempSteps = HalfStepGrid(typed.temperature.exact, 1, UpperQuarter::StaysOnHalf);
    gridDensity = StoreSingle(static_cast<double>(densitySteps) / 2.0);
    DensityTemp = StoreSingle(static_cast<double>(tempSteps) / 20.0);
    // 300 half steps of 0.05 are 15.0 °C, so ΔT is the grid temperature minus 15: a typed 20.325
    // gives 407 steps, DensityTemp 20.35 and ΔT (407 − 300) / 20 = 5.35.
    DensityDeltaT = StoreSingle(static_cast<double>(tempSteps - 300) / 20.0);

    // Factor = 1 − a·ΔT − b·ΔT². For ΔT 5.35 this is 1 − 0.00012305 − 0.000000572, about
    // 0.999876378; a cold sample has negative ΔT and a factor above 1, and ΔT 0 gives exactly 1.
    if (hydrometer) {
        const double deltaT = static_cast<double>(DensityDeltaT);
        DensityWork = RoundHalfEven(deltaT * kHydrometerA, 9);
        DensityWork1 = StoreSingle(RoundHalfEven(kHydrometerB * (deltaT * deltaT), 9));
        HydrometerFactor =
            StoreSingle(Truncate((1.0 - DensityWork) - static_cast<double>(DensityWork1), 9));
    } else {
        HydrometerFactor = 1.0f;
    }

    ObservedDensity =
        StoreSingle(static_cast<double>(HydrometerFactor) * static_cast<double>(gridDensity));
    // The observed density is held to two decimals; this value is the fixed numerator of every
    // pass.
    ObservedDensity = StoreSingle(RoundHalfEven(static_cast<double>(ObservedDensity), 2));
    Density15 = ObservedDensity;
}

// Each call records its group in groups and clears iterates, so iterates only ever holds the
// passes of the last group tried.
bool T53::Dens53Iterate(T53Group group)
{
    const Constants k = ConstantsOf(group);
    DensityK0 = k.k0;
    DensityK1 = k.k1;
    groups.push_back(group);
    iterates.clear();

    Density15 = ObservedDensity;
    PreviousDensity15 = StoreSingle(static_cast<double>(ObservedDensity) + kIterationStartOffset);
    while (StoreSingle(std::fabs(static_cast<double>(Density15) -
                                 static_cast<double>(PreviousDensity15))) >= kStopTolerance) {
        // Checked before each pass, so at most kDens53PassLimit passes run and iterates.size() is
        // the pass count.
        if (iterates.size() == kDens53PassLimit)
            return false;
        PreviousDensity15 = Density15;
        const double rho = static_cast<double>(PreviousDensity15);
        // K0/rho is truncated to 8 decimals, then divided by rho again to 10 decimals, giving
        // K0/rho²; K1/rho is added and the sum is rounded half-even to 7 decimals.
        DensityWork = Truncate(static_cast<double>(DensityK0) / rho, 8);
        DensityWork1 = StoreSingle(Truncate(DensityWork / rho, 10));
        DensityWork2 = StoreSingle(Truncate(static_cast<double>(DensityK1) / rho, 10));
        const float alphaSum =
            StoreSingle(static_cast<double>(DensityWork1) + static_cast<double>(DensityWork2));
        DensityAlpha = StoreSingle(RoundHalfEven(static_cast<double>(alphaSum), 7));
        Dens53Step();
        iterates.push_back(Density15);
    }
    return true;
}

// With x = ΔT·alpha, the exponent is −(x + 0.8x²) and the factor is its exponential rounded to 6
// decimals; Density15 is ObservedDensity divided by it, truncated to 3 decimals. At ΔT 0 the
// factor is 1, so the first pass reproduces the observed density and the loop stops.
void T53::Dens53Step()
{
    DensityWork =
        Truncate(static_cast<double>(DensityDeltaT) * static_cast<double>(DensityAlpha), 9);
    DensityWork1 = StoreSingle(Truncate(0.8 * DensityWork, 9));
    DensityWork2 = StoreSingle(RoundHalfEven(DensityWork * static_cast<double>(DensityWork1), 9));
    // Toward zero, not down: for a warm sample the exponent moves up.
    DensityWork3 = StoreSingle(Truncate(-DensityWork - static_cast<double>(DensityWork2), 8));
    DensityVcf = StoreSingle(RoundHalfEven(std::exp(static_cast<double>(DensityWork3)), 6));
    Density15 = StoreSingle(
        Truncate(static_cast<double>(ObservedDensity) / static_cast<double>(DensityVcf), 3));
}

// The result is written first, so a warning from Dens53ResultCheck appears alongside it rather
// than replacing it.
Outcome T53::Dens53Show(double typedTemperature, const runtime::NumberFormat& format) const
{
    // The result stays shown under its warning.
    Outcome outcome;
    outcome.Write(kT53ResultBox, runtime::FormatDisplaySingle(Density15, "000.0", format));
    if (auto warning = Dens53ResultCheck(Density15, typedTemperature))
        outcome.Show(std::move(*warning));
    return outcome;
}

// The density limits come first, so a NaN result stops at the first test. The temperature bands
// use the typed temperature, not the grid value.
std::optional<Message> T53::Dens53ResultCheck(float density15, double typedTemperature)
{
    const double d = static_cast<double>(density15);
    using runtime::Then;
    if (!(d >= astm::kDensityLow))
        return Message{kResultTitle, "Density result must be greater than 610.5 kg/m³", kT53ResultBox, Then::Focus};
    if (!(d <= astm::kDensityHigh))
        return Message{kResultTitle, "Density result must be less than 1075.0 kg/m³", kT53ResultBox, Then::Focus};
    // 610.5 itself belongs to the 95.0ºC band, as it does in the volume correction tables.
    if (typedTemperature > astm::kTempHigh95 && d < astm::kDensityTo125)
        return Message{kResultTempTitle, astm::kTempHigh95Text, kT53TempBox, Then::Focus};
    // No 150 °C band is needed here: a typed temperature above it was refused by Dens53InputCheck.
    if (typedTemperature > astm::kTempHigh125 && d >= astm::kDensityTo125 && d < astm::kDensityTo150)
        return Message{kResultTempTitle, astm::kTempHigh125Text, kT53TempBox, Then::Focus};
    return std::nullopt;
}

}  // namespace zelvo::tables
