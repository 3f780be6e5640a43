#pragma once

#include "runtime/ExactDecimal.h"

#include <cstdint>

namespace zelvo::tables {

// Where an exact quarter of a step above a half step goes.
enum class UpperQuarter {
    StepsUp,     // remainder ≥ 0.75 goes to the next whole step (volume correction tables)
    StaysOnHalf  // remainder of exactly 0.75 stays on the half step (density tables)
};

// Brings |value| onto the grid of half steps of 10^-decimals (density: decimals 0, grid 0.5;
// temperature: decimals 1, grid 0.05) and restores the sign. Works on the exact typed decimal.
// Returns the grid value counted in half steps: 850.25 with decimals 0 gives 1701 (850.5),
// 20.325 with decimals 1 gives 407 (20.35). Saturates for magnitudes beyond any table's range.
std::int64_t HalfStepGrid(const runtime::ExactDecimal& value, int decimals, UpperQuarter rule);

}  // namespace zelvo::tables
