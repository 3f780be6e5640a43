#pragma once

namespace zelvo::runtime {

// Calculation steps (not display). Each scales by 10^decimals in double precision, takes a whole
// number and divides back; they work on the value as held, so a float held just above a decimal
// half is no half.

// Nearest, halves to even.
double RoundHalfEven(double value, int decimals);
// Toward zero.
double Truncate(double value, int decimals);
// Toward minus infinity.
double FloorTo(double value, int decimals);
// Whole part toward minus infinity.
double WholeFloor(double value);

// Store in binary32, to nearest with ties to even; beyond the float range gives ±infinity.
float StoreSingle(double value);
// True when value can be stored in binary32 without overflowing to infinity.
bool FitsSingle(double value);

}  // namespace zelvo::runtime
