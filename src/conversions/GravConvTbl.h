#pragma once

#include <array>

namespace zelvo::conversions {

// The three gravity tables, each strictly decreasing in its index:
// DensAPITbl(i)  API gravity at 60 °F for the density at 15 °C of 654 + i kg/m³ (2 decimals);
// APIDensTbl(j)  density at 15 °C in kg/m³ for API j / 10 (1 decimal);
// APILbGalTbl(j) pounds per US gallon at 60 °F for API j / 10 (3 decimals).
struct GravConvTbl {
    static constexpr int kDensRows = 422;
    static constexpr int kApiRows = 851;

    std::array<double, kDensRows> DensAPITbl{};
    std::array<double, kApiRows> APIDensTbl{};
    std::array<double, kApiRows> APILbGalTbl{};
};

// The tables, built by their rules on the first call and kept for the rest of the run.
const GravConvTbl& GravConvTblFill();

}  // namespace zelvo::conversions
