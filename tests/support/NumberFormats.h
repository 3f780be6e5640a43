#pragma once

#include "runtime/NumericInput.h"

namespace zelvo::test {

// The number formats of the locales the tests write and read numbers under.
inline const runtime::NumberFormat kEnUs{".", ",", 3};
inline const runtime::NumberFormat kDeDe{",", ".", 3};
// Indian grouping: three digits next to the point, two in every group further left.
inline const runtime::NumberFormat kEnIn{.decimalPoint = ".", .groupSeparator = ",", .groupSize = 3,
                                         .higherGroupSize = 2};
// Spanish minimum grouping as Qt 6.4 keeps it at every separator ("1234.567").
inline const runtime::NumberFormat kEsEs{.decimalPoint = ",", .groupSeparator = ".", .groupSize = 3,
                                         .minimumGroupingDigits = 2, .minimumAtEverySeparator = true};
// Arabic (Egypt): its own digits, separators, signs with a bidi mark, exponent.
inline const runtime::NumberFormat kArEg{.decimalPoint = "\u066B", .groupSeparator = "\u066C", .groupSize = 3,
                                         .zeroDigit = "\u0660", .minusSign = "\u061C-", .plusSign = "\u061C+",
                                         .exponent = "\u0627\u0633"};

}  // namespace zelvo::test
