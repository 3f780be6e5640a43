#include "tables/T53.h"

#include "runtime/Display.h"
#include "runtime/Rounding.h"
#include "tables/Grid.h"

#include <cmath>

namespace zelvo::tables {

using runtime::RoundHalfEven;
using runtime::StoreSingle;
using runtime::Truncate;

namespace {

struct Constants {
    float k0;
    float k1;
};

Constants ConstantsOf(T53Group group)
{
    switch (group) {
    case T53Group::CrudeOils: return {613.9723f, 0.0f};
    case T53Group::FuelOils: return {186.9696f, 0.48618f};
    case T53Group::JetFuels: return {594.5418f, 0.0f};
    case T53Group::Gasolines: return {346.4228f, 0.4388f};
    case T53Group::LubeOils: return {0.0f, 0.6278f};
    }
    return {};
}

constexpr float kFuelOilFrom = 835.5f;
constexpr float kGasolineBelow = 770.5f;
constexpr float kStopTolerance = 0.05f;

const char* const kInputTitle = "Input fails the criteria of the ASTM Standard";
const char* const kDensityInputTitle = "Input problem";
const char* const kResultTitle = "Density result is outside the range of the ASTM Standard";
const char* const kResultTempTitle =
    "Temperature is outside the range of the ASTM Standard for this density result";

T53Outcome Refusal(const char* title, const char* text, T53Box box)
{
    T53Outcome outcome;
    outcome.kind = T53Outcome::Kind::Refused;
    outcome.message = T53Message{title, text, box};
    return outcome;
}

}  // namespace

T53Outcome T53::Dens53Calc(std::string_view densityText, std::string_view tempText,
                           T53Table table, bool hydrometer, const runtime::NumberFormat& format)
{
    DensityInputError = 0;
    auto checked = Dens53InputCheck(densityText, tempText, format);
    if (auto* outcome = std::get_if<T53Outcome>(&checked))
        return *outcome;
    const T53Typed& typed = std::get<T53Typed>(checked);
    switch (table) {
    case T53Table::A: return Dens53A(typed, hydrometer, format);
    case T53Table::B: return Dens53B(typed, hydrometer, format);
    case T53Table::D: return Dens53D(typed, hydrometer, format);
    }
    return {};
}

std::variant<T53Typed, T53Outcome> T53::Dens53InputCheck(std::string_view densityText,
                                                         std::string_view tempText,
                                                         const runtime::NumberFormat& format)
{
    auto density = runtime::ParseNumber(densityText, format);
    auto temperature = runtime::ParseNumber(tempText, format);
    DensityInputError = 1;
    if (!density || !temperature) {
        T53Outcome outcome;
        outcome.kind = T53Outcome::Kind::NotNumeric;
        return outcome;
    }
    if (temperature->value < -18.0)
        return Refusal(kInputTitle, "Temperature must be greater than -18.0ºC",
                       T53Box::Temperature);
    if (temperature->value > 150.0)
        return Refusal(kInputTitle, "Temperature must be less than 150.0ºC",
                       T53Box::Temperature);
    if (density->value > 1500.0)
        return Refusal(kDensityInputTitle, "Input density appears to be too high", T53Box::Density);
    if (density->value < 550.0)
        return Refusal(kDensityInputTitle, "Input density appears to be too low", T53Box::Density);
    DensityInputError = 0;
    return T53Typed{std::move(*density), std::move(*temperature)};
}

T53Outcome T53::Dens53A(const T53Typed& typed, bool hydrometer, const runtime::NumberFormat& format)
{
    Dens53Inputs(typed, hydrometer);
    Dens53Iterate(T53Group::CrudeOils);
    return Dens53Show(typed.temperature.value, format);
}

T53Outcome T53::Dens53B(const T53Typed& typed, bool hydrometer, const runtime::NumberFormat& format)
{
    Dens53Inputs(typed, hydrometer);
    // Each test reads the result of the one before: a cold heavy sample whose fuel-oil result
    // falls below the boundary is worked again as a jet fuel, and so on. A jet-fuel result in the
    // transition band is kept: iterating the transition constants from the observed density does
    // not converge for hot samples.
    if (Density15 >= kFuelOilFrom)
        Dens53Iterate(T53Group::FuelOils);
    if (Density15 < kFuelOilFrom)
        Dens53Iterate(T53Group::JetFuels);
    if (Density15 < kGasolineBelow)
        Dens53Iterate(T53Group::Gasolines);
    return Dens53Show(typed.temperature.value, format);
}

T53Outcome T53::Dens53D(const T53Typed& typed, bool hydrometer, const runtime::NumberFormat& format)
{
    Dens53Inputs(typed, hydrometer);
    Dens53Iterate(T53Group::LubeOils);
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
    DensityDeltaT = StoreSingle(static_cast<double>(tempSteps - 300) / 20.0);

    if (hydrometer) {
        const double deltaT = DensityDeltaT;
        DensityWork = RoundHalfEven(deltaT * 0.000023, 9);
        DensityWork1 = StoreSingle(RoundHalfEven(0.00000002 * (deltaT * deltaT), 9));
        HydrometerFactor = StoreSingle(Truncate((1.0 - DensityWork) - DensityWork1, 9));
    } else {
        HydrometerFactor = 1.0f;
    }

    ObservedDensity = StoreSingle(static_cast<double>(HydrometerFactor) * gridDensity);
    ObservedDensity = StoreSingle(RoundHalfEven(ObservedDensity, 2));
    Density15 = ObservedDensity;
}

void T53::Dens53Iterate(T53Group group)
{
    const Constants k = ConstantsOf(group);
    DensityK0 = k.k0;
    DensityK1 = k.k1;
    groups.push_back(group);
    iterates.clear();

    Density15 = ObservedDensity;
    PreviousDensity15 = StoreSingle(static_cast<double>(ObservedDensity) + 1.0);
    while (StoreSingle(std::fabs(static_cast<double>(Density15) - PreviousDensity15)) >=
           kStopTolerance) {
        PreviousDensity15 = Density15;
        const double rho = PreviousDensity15;
        DensityWork = Truncate(DensityK0 / rho, 8);
        DensityWork1 = StoreSingle(Truncate(DensityWork / rho, 10));
        DensityWork2 = StoreSingle(Truncate(DensityK1 / rho, 10));
        const float alphaSum = StoreSingle(static_cast<double>(DensityWork1) + DensityWork2);
        DensityAlpha = StoreSingle(RoundHalfEven(alphaSum, 7));
        Dens53Step();
        iterates.push_back(Density15);
    }
}

void T53::Dens53Step()
{
    DensityWork = Truncate(static_cast<double>(DensityDeltaT) * DensityAlpha, 9);
    DensityWork1 = StoreSingle(Truncate(0.8 * DensityWork, 9));
    DensityWork2 = StoreSingle(RoundHalfEven(DensityWork * DensityWork1, 9));
    // Toward zero, not down: for a warm sample the exponent moves up.
    DensityWork3 = StoreSingle(Truncate(-DensityWork - DensityWork2, 8));
    DensityVcf = StoreSingle(RoundHalfEven(std::exp(static_cast<double>(DensityWork3)), 6));
    Density15 = StoreSingle(Truncate(static_cast<double>(ObservedDensity) / DensityVcf, 3));
}

T53Outcome T53::Dens53Show(double typedTemperature, const runtime::NumberFormat& format) const
{
    T53Outcome outcome;
    outcome.kind = T53Outcome::Kind::Result;
    outcome.density15 = Density15;
    outcome.resultText = runtime::FormatDisplaySingle(Density15, "000.0", format);
    outcome.message = Dens53ResultCheck(Density15, typedTemperature);
    return outcome;
}

std::optional<T53Message> T53::Dens53ResultCheck(float density15, double typedTemperature)
{
    const double d = density15;
    if (d < 610.5)
        return T53Message{kResultTitle, "Density result must be greater than 610.5 kg/m³",
                          T53Box::Result};
    if (d > 1075.0)
        return T53Message{kResultTitle, "Density result must be less than 1075.0 kg/m³",
                          T53Box::Result};
    // 610.5 itself belongs to the 95.0ºC band, as it does in the volume correction tables.
    if (typedTemperature > 95.0 && d >= 610.5 && d < 778.5)
        return T53Message{kResultTempTitle, "Temperature must be less than 95.0ºC",
                          T53Box::Temperature};
    if (typedTemperature > 125.0 && d >= 778.5 && d < 824.0)
        return T53Message{kResultTempTitle, "Temperature must be less than 125.0ºC",
                          T53Box::Temperature};
    return std::nullopt;
}

}  // namespace zelvo::tables
