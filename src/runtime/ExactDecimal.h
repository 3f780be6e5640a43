#pragma once

#include <string>

namespace zelvo::runtime {

// The exact value of a typed number: digits × 10^exponent, so that 20.325 is 20325e-3
// and never the nearest double. Grid steps work on this, not on a double.
struct ExactDecimal {
    bool negative = false;
    std::string digits;  // decimal digits without leading zeros; empty for zero
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

}  // namespace zelvo::runtime
