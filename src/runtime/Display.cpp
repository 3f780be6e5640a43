#include "runtime/Display.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zelvo::runtime {

namespace {

struct Pattern {
    std::string_view prefix;  // parts of the pattern's text, which outlives the pattern
    std::string_view suffix;
    int minWholeDigits = 0;     // "0" placeholders from the first "0" to the decimal point
    bool grouping = false;      // "," between digit placeholders of the whole part
    bool hasPoint = false;
    int decimals = 0;           // placeholders after the point
    int minFractionDigits = 0;  // up to the last "0" after the point
    bool hasZero = false;       // no "0" at all: zero shows as an empty text
};

bool IsPlaceholder(char c)
{
    return c == '#' || c == '0';
}

Pattern ParsePattern(std::string_view text)
{
    Pattern p;
    const auto first = text.find_first_of("#0.");
    const auto last = text.find_last_of("#0.");
    if (first == std::string_view::npos) {
        p.prefix = text;
        return p;
    }
    p.prefix = text.substr(0, first);
    p.suffix = text.substr(last + 1);
    std::string_view body = text.substr(first, last - first + 1);
    const auto point = body.find('.');
    std::string_view whole = body.substr(0, point);
    p.hasPoint = point != std::string_view::npos;

    bool seenPlaceholder = false;
    bool seenZero = false;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        char c = whole[i];
        if (IsPlaceholder(c)) {
            seenZero = seenZero || c == '0';
            if (seenZero)
                ++p.minWholeDigits;
            seenPlaceholder = true;
        } else if (c == ',' && seenPlaceholder &&
                   whole.find_first_of("#0", i + 1) != std::string_view::npos) {
            p.grouping = true;
        }
    }
    p.hasZero = seenZero;
    if (p.hasPoint) {
        std::string_view fraction = body.substr(point + 1);
        for (char c : fraction) {
            if (!IsPlaceholder(c))
                continue;
            ++p.decimals;
            if (c == '0') {
                p.minFractionDigits = p.decimals;
                p.hasZero = true;
            }
        }
    }
    return p;
}

// The value's decimal to `significant` digits, halves away from zero like the pattern's own
// rounding: value = digits × 10^scale. The rounding looks at the exact expansion of the double
// (at most 767 significant digits), so a value that lies exactly on a half is seen as one.
// Nearly always the first few dozen digits, rounded, settle it: a carry from their rounding can
// reach the digits looked at only through a run of zeros it leaves behind, so any other digit
// after the rounding one shows them exact. Otherwise the whole expansion is written.
void ToSignificantDecimal(double value, int significant, std::string& digits, int& scale)
{
    constexpr int kShortDigits = 40;
    constexpr int kExactDigits = 780;
    char buffer[kExactDigits + 16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific, kShortDigits - 1);
    const auto shortTail = std::string_view(buffer + 2 + significant,
                                            static_cast<std::size_t>(kShortDigits - 1 - significant));
    if (shortTail.find_first_not_of('0') == std::string_view::npos)
        result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                               std::chars_format::scientific, kExactDigits - 1);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    // "d.ddd…": only the digits up to the rounding one are ever looked at.
    const auto n = static_cast<std::size_t>(significant);
    char exact[32];
    exact[0] = text[0];
    text.copy(exact + 1, n, 2);
    int exponent = 0;
    std::string_view expText = text.substr(e + 1);
    if (!expText.empty() && expText.front() == '+')
        expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    digits.assign(exact, n);
    if (exact[n] >= '5') {
        std::size_t i = n;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {  // 9.99… became 10.0…
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
        // Rounded up past the largest double (1.79769313486232E+308), the text would not read
        // back: such a value keeps its digits cut instead. Only the top decade can get there.
        if (exponent >= 308 &&
            std::isinf(std::strtod((digits + "e" + std::to_string(exponent - (significant - 1))).c_str(),
                                   nullptr))) {
            digits.assign(exact, n);
            scale = exponent - (significant - 1) - (i == 0 ? 1 : 0);
            return;
        }
    }
    scale = exponent - (significant - 1);
}

// digits × 10^scale rounded at `decimals` places, halves away from zero; the result counts
// units of 10^-decimals.
std::string RoundAwayFromZero(const std::string& digits, int scale, int decimals)
{
    const int drop = -decimals - scale;
    if (drop <= 0)
        return digits + std::string(static_cast<std::size_t>(-drop), '0');
    const int length = static_cast<int>(digits.size());
    if (drop > length)
        return "0";
    std::string kept = digits.substr(0, static_cast<std::size_t>(length - drop));
    if (digits[static_cast<std::size_t>(length - drop)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    return kept.empty() ? "0" : kept;
}

// Groups the way the locale's own number writing does: groupSize digits next to the point,
// higherGroupSize further left, and a separator only with minimumGroupingDigits left of it (the
// first one placed, or each where minimumAtEverySeparator). Any other grouping could come back
// refused when the text is read again.
std::string Group(const std::string& whole, const NumberFormat& format)
{
    const int first = format.groupSize;
    const int higher = format.higherGroupSize > 0 ? format.higherGroupSize : first;
    const int minimum = std::max(format.minimumGroupingDigits, 1);
    const int n = static_cast<int>(whole.size());
    if (first <= 0)
        return whole;
    int left = n - first;  // digits left of the next separator, placed from the right
    if (left < minimum)
        return whole;
    const int floor = format.minimumAtEverySeparator ? minimum : 1;
    std::string out = whole;
    for (; left >= floor; left -= higher)
        out.insert(static_cast<std::size_t>(left), format.groupSeparator);
    return out;
}

// ASCII digits to the locale's own digits, which its reader takes back.
std::string LocaleDigits(const std::string& text, const NumberFormat& format)
{
    char32_t zero = U'0';
    if (DecodeUtf8(format.zeroDigit, zero) == 0 || zero == U'0')
        return text;
    std::string out;
    for (char c : text)
        out += c >= '0' && c <= '9' ? EncodeUtf8(zero + static_cast<char32_t>(c - '0')) : std::string(1, c);
    return out;
}

std::string Format(double value, int significant, std::string_view patternText,
                   const NumberFormat& format)
{
    if (!std::isfinite(value))
        return {};
    const Pattern pattern = ParsePattern(patternText);

    std::string digits;
    int scale = 0;
    ToSignificantDecimal(value, significant, digits, scale);
    std::string units = RoundAwayFromZero(digits, scale, pattern.decimals);

    const std::size_t decimals = static_cast<std::size_t>(pattern.decimals);
    if (units.size() < decimals + 1)
        units.insert(0, decimals + 1 - units.size(), '0');
    std::string whole = units.substr(0, units.size() - decimals);
    std::string fraction = units.substr(units.size() - decimals);

    const bool isZero = units.find_first_not_of('0') == std::string::npos;
    if (isZero && !pattern.hasZero)
        return {};

    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < static_cast<std::size_t>(pattern.minWholeDigits))
        whole.insert(0, static_cast<std::size_t>(pattern.minWholeDigits) - whole.size(), '0');
    while (fraction.size() > static_cast<std::size_t>(pattern.minFractionDigits) &&
           fraction.back() == '0')
        fraction.pop_back();

    std::string out(pattern.prefix);
    if (value < 0 && !isZero)
        out += format.minusSign;
    out += LocaleDigits(pattern.grouping ? Group(whole, format) : whole, format);
    if (pattern.hasPoint)
        out += format.decimalPoint + LocaleDigits(fraction, format);
    out += pattern.suffix;
    return out;
}

}  // namespace

std::string FormatDisplay(double value, std::string_view pattern, const NumberFormat& format)
{
    return Format(value, 15, pattern, format);
}

std::string FormatDisplaySingle(float value, std::string_view pattern, const NumberFormat& format)
{
    return Format(static_cast<double>(value), 7, pattern, format);
}

std::string FormatDesignNumber(std::string_view plain, const NumberFormat& format)
{
    double value = 0.0;
    [[maybe_unused]] const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    assert(error == std::errc() && end == plain.data() + plain.size());
    const auto point = plain.find('.');
    const std::size_t decimals = point == std::string_view::npos ? 0 : plain.size() - point - 1;
    return FormatDisplay(value, decimals ? "0." + std::string(decimals, '0') : "0", format);
}

}  // namespace zelvo::runtime
