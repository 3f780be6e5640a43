#include "pipeline/surge.h"

#include "pipeline/ReadInputs.h"
#include "runtime/Display.h"

#include <cmath>

namespace zelvo::pipeline {

namespace {

// Bore area times the tolerable velocity change (Joukowsky), in m³/h; π as the design has it.
double FlowRate(double pressure, double diameter, double density, double soundVelocity)
{
    const double n = std::pow(diameter / 1000, 2) * 3.141593 * (pressure / 1000);
    return n / (density * 4 * soundVelocity) * 3600000000;
}

}  // namespace

runtime::Outcome SurgeCalc(std::span<const std::string_view, 4> texts,
                           const runtime::NumberFormat& format)
{
    double inputs[4] = {};
    if (auto refused = ReadInOrder(texts, kSurgeInputBoxes, format, inputs))
        return *refused;
    const auto [pressure, diameter, density, soundVelocity] = inputs;

    // Both divide: a zero would leave no flow rate to show.
    if (density == 0)
        return runtime::Outcome::Refuse(kInputProblemTitle, "Liquid density must not be zero",
                                        kSurgeInputBoxes[2], runtime::Then::Focus);
    if (soundVelocity == 0)
        return runtime::Outcome::Refuse(kInputProblemTitle, "Sound velocity must not be zero",
                                        kSurgeInputBoxes[3], runtime::Then::Focus);

    if (!std::isfinite(FlowRate(pressure, diameter, density, soundVelocity)))
        return TooLarge();
    // The same steps on the inputs' binary fractions, the powers of two put back at the end.
    // Scaling by a power of two rounds nothing, so the result is the one above wherever no step
    // leaves the double range; where one would (a subnormal pressure, a divisor beyond the range)
    // it is still the flow rate the inputs give.
    int pressureExp = 0;
    int diameterExp = 0;
    int densityExp = 0;
    int velocityExp = 0;
    const double scaled = FlowRate(std::frexp(pressure, &pressureExp), std::frexp(diameter, &diameterExp),
                                   std::frexp(density, &densityExp), std::frexp(soundVelocity, &velocityExp));
    const double q = std::ldexp(scaled, 2 * diameterExp + pressureExp - densityExp - velocityExp);
    if (!std::isfinite(q))
        return TooLarge();
    return runtime::Outcome{}.Write(kSurgeRateBox, runtime::FormatDisplay(q, "0", format));
}

}  // namespace zelvo::pipeline
