#pragma once

#include "runtime/ExactDecimal.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::runtime {

struct Number {
    double value = 0.0;  // nearest double, always finite
    ExactDecimal exact;  // the exact decimal that was typed
};

// How the user's locale writes and reads numbers; the Qt side fills it from QLocale(). All texts
// are UTF-8. The defaults are the plain English form.
struct NumberFormat {
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";
    int groupSize = 3;              // digits in the group next to the decimal point; 0: no grouping
    int higherGroupSize = 0;        // digits in each group further left; 0: as groupSize (Indian: 2)
    int minimumGroupingDigits = 1;  // digits a separator needs left of it: 2 keeps "1234" whole
    bool minimumAtEverySeparator = false;  // every separator needs them (Qt 6.4: "1234.567"), not
                                           // only the first one placed ("1.234.567")
    std::string zeroDigit = "0";    // the locale's zero; the nine code points after it are 1 to 9
    std::string minusSign = "-";    // written before a negative value
    std::string plusSign = "+";
    std::string exponent = "e";     // the locale's exponent symbol ("E", "×10^"); "e"/"E" always read
    // When set, the one judge of a typed text (the Qt side installs QLocale::toDouble here, so the
    // program reads exactly what Qt reads under every Qt version); when empty, the rules of
    // ReadByFormat decide. Either way ParseNumber stays the one entry point.
    std::function<std::optional<Number>(std::string_view)> reader = nullptr;
};

// Tests and converts in one step, so the two can never disagree: the format's reader when it has
// one, else ReadByFormat. An empty text, "inf", "nan" and values beyond the double range either
// way (1E+400, 1E-400) are never numbers.
std::optional<Number> ParseNumber(std::string_view text, const NumberFormat& format);

// QLocale::toDouble's rule (as Qt 6.4 applies it) written out in standard C++: blanks around the
// text, a sign ("-", "+", U+2212 or the locale's own), digits ASCII or the locale's, grouping
// where the locale puts it (Indian groups, minimum grouping digits), the locale's decimal
// separator and an exponent. Subnormals are numbers; "-0" gives -0.0, as Qt does. Unlike Qt 6.4
// it also reads the signs and exponents that Qt 6.4 writes but refuses ("\u061C-", Arabic "اس").
std::optional<Number> ReadByFormat(std::string_view text, const NumberFormat& format);

// The number behind a text that an outside reader (QLocale) accepted as `value`. The exact
// decimal comes from the text's canonical form (the locale's digits, signs, decimal separator and
// exponent mapped to ASCII, group separators dropped); should that not reproduce `value`, the
// shortest decimal of `value` stands in. A text whose canonical form lies beyond the double range
// is refused whatever the outside reader made of it.
std::optional<Number> AcceptedNumber(std::string_view text, double value, const NumberFormat& format);

// Second reading rule: the longest leading number, leading blanks skipped, 0 when the text does
// not begin with a number. It reads the format's decimal separator, digits, signs and exponent as
// well as ".", ASCII digits, "-", "+", "e" and "E", so a box written under the format reads back as
// the value shown. There is no grouping: a group separator ends the number, except ".", which is
// a decimal point under every format (under de_DE "7.084" reads 7.084). Never fails; a
// number beyond the double range reads as ±infinity (1e400) or zero (1e-400), which any range
// check refuses.
double ReadLeadingNumber(std::string_view text, const NumberFormat& format = {});

// UTF-8 helpers shared with the display code: the code point at the start of `text` and its
// length in bytes (0 when the text is empty or malformed there), and the UTF-8 of a code point.
std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint);
std::string EncodeUtf8(char32_t codePoint);

}  // namespace zelvo::runtime
