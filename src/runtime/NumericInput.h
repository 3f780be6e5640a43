#pragma once

#include "runtime/ExactDecimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelvo::runtime {

// The separators of the user's locale; the Qt side fills it from QLocale().
struct NumberFormat {
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";
    int groupSize = 3;  // digits per group left of the decimal point (grouping is checked)
};

struct Number {
    double value = 0.0;  // nearest double, always finite
    ExactDecimal exact;  // the exact decimal that was typed
};

// Tests and converts in one step, so the two can never disagree. Follows QLocale::toDouble:
// blanks around the text, a sign ("-", "+" or U+2212), grouping where the locale puts it, the
// locale's decimal separator and an exponent are accepted. An empty text, "inf", "nan" and values
// beyond the double range either way (1E+400, 1E-400) are not numbers; subnormals are. "-0" gives
// -0.0, as Qt does.
std::optional<Number> ParseNumber(std::string_view text, const NumberFormat& format);

// Second reading rule: the longest leading number with "." as separator, whatever the locale;
// leading blanks skipped, 0 when the text does not begin with a number. Never fails; a number
// beyond the double range reads as ±infinity (1e400) or zero (1e-400), which any range check refuses.
double ReadLeadingNumber(std::string_view text);

}  // namespace zelvo::runtime
