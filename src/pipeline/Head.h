#pragma once

#include "runtime/NumericInput.h"
#include "runtime/Outcome.h"

#include <string_view>

namespace zelvo::pipeline {

// Metres of liquid to kPa and back for a density in kg/m³. The order of the operations is part
// of the result: h × 0.01² × (ρ / 1000) × 98066.5, 0.01² taken as a power, and the inverse
// p / 0.01² / (ρ / 1000) / 98066.5. Either may overflow to infinity (or divide by a zero
// density); callers check the result before showing it.
double HeadToKPa(double metres, double density);
double KPaToHead(double kPa, double density);

// The boxes the calculation names: height and density in checking order, and the pressure.
inline constexpr const char* kHeadInputBoxes[] = {"TxtHead_0", "TxtHead_1"};
inline constexpr const char* kHeadPressureBox = "TxtHead_2";

// The head pressure panel's calculation: the height (box TxtHead_0) and density (TxtHead_1) are
// checked in that order, then the pressure goes to TxtHead_2 as a whole number of kPa.
runtime::Outcome HeadCalc(std::string_view heightText, std::string_view densityText,
                          const runtime::NumberFormat& format);

}  // namespace zelvo::pipeline
