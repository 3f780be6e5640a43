#pragma once

#include "runtime/NumericInput.h"

#include <string>
#include <string_view>

namespace zelvo::runtime {

// Display patterns of "#", "0", "," and ".": "0" a digit always shown, "#" a digit shown only when
// significant, "," between digit placeholders groups digits, "." the decimal separator. The value
// is first taken to its 15-significant-digit decimal, then rounded at the pattern's last place
// with halves away from zero. Digits, minus sign, separators and grouping are the locale's, so
// the text reads back under that locale as the value shown. A value that is not finite gives an
// empty text (callers refuse such values before display).
std::string FormatDisplay(double value, std::string_view pattern, const NumberFormat& format);

// The same for a value held in single precision: its 7-significant-digit decimal is rounded.
std::string FormatDisplaySingle(float value, std::string_view pattern, const NumberFormat& format);

// A number the program writes by design ("0.15", "840.0", "1300"), given in plain form, written
// as a result is under the format: its digits and decimal separator, as many decimals as the
// design shows, no grouping. So it reads back as the value it stands for, and under the plain
// format it is the design's text itself.
std::string FormatDesignNumber(std::string_view plain, const NumberFormat& format);

}  // namespace zelvo::runtime
