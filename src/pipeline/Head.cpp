/*
 * Converts the height of a liquid column and its density to pressure and back, and runs the
 * head-pressure panel's calculation. ReadInOrder reads both texts and returns the first refusal;
 * otherwise the pressure is written as whole kPa.
 */
#include "pipeline/Head.h"

#include "pipeline/ReadInputs.h"
#include "runtime/Display.h"

#include <cmath>

namespace zelvo::pipeline {

double HeadToKPa(double metres, double density)
{
    // For 10 m of liquid at 840 kg/m³: 10 × 0.0001 × 0.84 × 98066.5 ≈ 82.38, shown as 82.
    return metres * std::pow(0.01, 2) * (density / 1000) * 98066.5;
}

double KPaToHead(double kPa, double density)
{
    return kPa / std::pow(0.01, 2) / (density / 1000) / 98066.5;
}

runtime::Outcome HeadCalc(std::string_view heightText, std::string_view densityText,
                          const runtime::NumberFormat& format)
{
    const std::string_view texts[] = {heightText, densityText};
    double inputs[2] = {};
    if (auto refused = ReadInOrder(texts, kHeadInputBoxes, format, inputs))
        return *refused;

    const double kPa = HeadToKPa(inputs[0], inputs[1]);
    // A result that overflows to infinity is refused rather than shown.
    if (!std::isfinite(kPa))
        return TooLarge();
    return runtime::Outcome{}.Write(kHeadPressureBox, runtime::FormatDisplay(kPa, "0", format));
}

}  // namespace zelvo::pipeline
