#pragma once

#include "runtime/NumericInput.h"
#include "runtime/Outcome.h"

#include <span>
#include <string_view>

namespace zelvo::pipeline {

// The boxes the calculation names: its inputs in checking order, and the flow rate it writes.
inline constexpr const char* kSurgeInputBoxes[] = {"TxtSurge_0", "TxtSurge_1", "TxtSurge_2", "TxtSurge_3"};
inline constexpr const char* kSurgeRateBox = "TxtSurge_4";

// The pressure surge panel's calculation. texts are the four inputs TxtSurge_0..3: tolerable
// surge pressure (kPa), internal diameter (mm), density (kg/m³) and sound velocity (m/s), checked
// in that order. The largest flow rate (kl/hr) whose sudden stop keeps the surge within the
// pressure goes to TxtSurge_4 as a whole number.
runtime::Outcome SurgeCalc(std::span<const std::string_view, 4> texts,
                           const runtime::NumberFormat& format);

}  // namespace zelvo::pipeline
