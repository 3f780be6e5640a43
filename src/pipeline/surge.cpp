#include "pipeline/surge.h"

#include "pipeline/Checks.h"
#include "runtime/Display.h"

#include <cmath>

namespace zelvo::pipeline {

runtime::Outcome SurgeCalc(std::span<const std::string_view, 4> texts,
                           const runtime::NumberFormat& format)
{
    double inputs[4] = {};
    if (auto refused = ReadInOrder(texts, "TxtSurge_", format, inputs))
        return *refused;
    const auto [pressure, diameter, density, soundVelocity] = inputs;

    // Both divide: a zero would leave no flow rate to show.
    if (density == 0)
        return runtime::Outcome::Refuse(kInputProblemTitle, "Liquid density must not be zero",
                                        "TxtSurge_2", runtime::Then::Focus);
    if (soundVelocity == 0)
        return runtime::Outcome::Refuse(kInputProblemTitle, "Sound velocity must not be zero",
                                        "TxtSurge_3", runtime::Then::Focus);

    // Bore area times the tolerable velocity change (Joukowsky), in m³/h; π as the design has it.
    const double n = std::pow(diameter / 1000, 2) * 3.141593 * (pressure / 1000);
    const double q = n / (density * 4 * soundVelocity) * 3600000000;
    if (!std::isfinite(q))
        return TooLarge();
    return runtime::Outcome{}.Write("TxtSurge_4", runtime::FormatDisplay(q, "0", format));
}

}  // namespace zelvo::pipeline
