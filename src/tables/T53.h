#pragma once

#include "runtime/NumericInput.h"
#include "runtime/Outcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelvo::tables {

enum class T53Table { A, B, D };

// Product groups whose constants an iteration uses.
enum class T53Group { CrudeOils, FuelOils, JetFuels, Gasolines, LubeOils };

// The panel's boxes, by the names the window gives them.
inline constexpr const char* kT53DensityBox = "TxtT53Density";
inline constexpr const char* kT53TempBox = "TxtT53Temp";
inline constexpr const char* kT53ResultBox = "txtT53Result";

// A conversion that has not settled after this many passes is refused rather than left to run:
// every accepted grid input settles within 13.
inline constexpr int kDens53PassLimit = 100;

using runtime::Message;
using runtime::Outcome;

// Both typed numbers, once they have passed the input check.
struct T53Typed {
    runtime::Number density;
    runtime::Number temperature;
};

// Observed density to density at 15 °C by Tables 53A, 53B and 53D. The state keeps the values of
// the last conversion; each conversion sets every value before reading it.
class T53 {
public:
    Outcome Dens53Calc(std::string_view densityText, std::string_view tempText, T53Table table,
                          bool hydrometer, const runtime::NumberFormat& format);

    // The typed numbers when both pass, else the outcome to report. Sets DensityInputError.
    std::variant<T53Typed, Outcome> Dens53InputCheck(std::string_view densityText,
                                                        std::string_view tempText,
                                                        const runtime::NumberFormat& format);

    Outcome Dens53A(const T53Typed& typed, bool hydrometer, const runtime::NumberFormat& format);
    Outcome Dens53B(const T53Typed& typed, bool hydrometer, const runtime::NumberFormat& format);
    Outcome Dens53D(const T53Typed& typed, bool hydrometer, const runtime::NumberFormat& format);

    // Grid, ΔT, hydrometer factor and observed density; Density15 starts as the observed density.
    void Dens53Inputs(const T53Typed& typed, bool hydrometer);
    // Fixed-point iteration from ObservedDensity with the constants of `group`; false when it
    // has not settled within kDens53PassLimit passes.
    bool Dens53Iterate(T53Group group);
    void Dens53Step();
    Outcome Dens53Show(double typedTemperature, const runtime::NumberFormat& format) const;

    // The warning a result of `density15` at the typed temperature gets, if any (a NaN gets one).
    static std::optional<Message> Dens53ResultCheck(float density15, double typedTemperature);

    std::int16_t DensityInputError = 0;
    float DensityDeltaT = 0.0f;
    float DensityK0 = 0.0f;
    float DensityK1 = 0.0f;
    float ObservedDensity = 0.0f;
    float PreviousDensity15 = 0.0f;
    float Density15 = 0.0f;
    float DensityTemp = 0.0f;
    float DensityAlpha = 0.0f;
    float HydrometerFactor = 0.0f;
    double DensityWork = 0.0;
    float DensityWork1 = 0.0f;
    float DensityWork2 = 0.0f;
    float DensityWork3 = 0.0f;
    float DensityVcf = 0.0f;

    // For following a conversion: the grid density, the groups iterated in order, and the
    // Density15 of each pass of the last iteration.
    float gridDensity = 0.0f;
    std::vector<T53Group> groups;
    std::vector<float> iterates;
};

}  // namespace zelvo::tables
