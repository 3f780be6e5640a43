#include "runtime/NumericInput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace zelvo::runtime {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Everything Qt trims around a number (QChar::isSpace), in UTF-8: pasted text often carries a
// no-break space or a line separator.
constexpr std::array<std::string_view, 24> kSpaces = {
    " ",        "\t",       "\n",       "\v",       "\f",       "\r",
    "\u0085",   "\u00A0",   "\u1680",   "\u2000",   "\u2001",   "\u2002",
    "\u2003",   "\u2004",   "\u2005",   "\u2006",   "\u2007",   "\u2008",
    "\u2009",   "\u200A",   "\u2028",   "\u2029",   "\u202F",   "\u205F"};
constexpr std::string_view kIdeographicSpace = "\u3000";

std::size_t LeadingSpace(std::string_view text)
{
    if (StartsWith(text, kIdeographicSpace))
        return kIdeographicSpace.size();
    for (std::string_view space : kSpaces)
        if (StartsWith(text, space))
            return space.size();
    return 0;
}

std::size_t TrailingSpace(std::string_view text)
{
    if (EndsWith(text, kIdeographicSpace))
        return kIdeographicSpace.size();
    for (std::string_view space : kSpaces)
        if (EndsWith(text, space))
            return space.size();
    return 0;
}

std::string_view Trim(std::string_view text)
{
    while (std::size_t n = LeadingSpace(text))
        text.remove_prefix(n);
    while (std::size_t n = TrailingSpace(text))
        text.remove_suffix(n);
    return text;
}

// Qt takes U+2212 MINUS SIGN for "-" under every locale.
constexpr std::string_view kMinusSign = "\u2212";

// Consumes an optional sign; true when it was a minus.
bool ReadSign(std::string_view& rest)
{
    if (StartsWith(rest, kMinusSign)) {
        rest.remove_prefix(kMinusSign.size());
        return true;
    }
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        const bool minus = rest.front() == '-';
        rest.remove_prefix(1);
        return minus;
    }
    return false;
}

// Where a locale groups with a no-break space, Qt also takes a plain space, since that is what
// a keyboard types.
std::size_t GroupSeparatorAt(std::string_view rest, const NumberFormat& format)
{
    if (format.groupSeparator == format.decimalPoint)
        return 0;
    if (StartsWith(rest, format.groupSeparator))
        return format.groupSeparator.size();
    const bool noBreak = format.groupSeparator == "\u00A0" || format.groupSeparator == "\u202F";
    if (noBreak && StartsWith(rest, " "))
        return 1;
    return 0;
}

// Far beyond any double either way, yet small enough that digit counts cannot overflow it.
constexpr long long kExponentLimit = 100000000;

long long ReadExponent(std::string_view digits, bool negative)
{
    long long e = 0;
    for (char c : digits)
        e = std::min(e * 10 + (c - '0'), kExponentLimit);
    return negative ? -e : e;
}

ExactDecimal MakeDecimal(bool negative, std::string mantissa, long long exponent)
{
    const std::size_t first = mantissa.find_first_not_of('0');
    ExactDecimal d;
    if (first == std::string::npos)
        return d;  // zero: no sign, no digits
    mantissa.erase(0, first);
    // Trailing zeros move into the exponent so equal values have one form.
    const std::size_t last = mantissa.find_last_not_of('0');
    exponent += static_cast<long long>(mantissa.size() - 1 - last);
    mantissa.erase(last + 1);
    d.negative = negative;
    d.digits = std::move(mantissa);
    d.exponent = static_cast<int>(std::clamp(exponent, -kExponentLimit, kExponentLimit));
    return d;
}

enum class Range { Inside, Overflow, Underflow };

// Correctly rounded double of an exact decimal. A nonzero value that rounds to zero is an
// underflow, one that rounds past the largest double an overflow; subnormals are inside.
Range ToDouble(const ExactDecimal& d, bool negative, double& value)
{
    Range range = Range::Inside;
    value = 0.0;
    if (!d.isZero()) {
        // Settle the far cases first, so the text below stays short.
        const long long magnitude = static_cast<long long>(d.digits.size()) + d.exponent;
        if (magnitude > 400) {
            range = Range::Overflow;
        } else if (magnitude < -400) {
            range = Range::Underflow;
        } else {
            const std::string text = d.digits + "e" + std::to_string(d.exponent);
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            if (result.ec == std::errc::result_out_of_range)
                range = magnitude < 0 ? Range::Underflow : Range::Overflow;
        }
        if (range == Range::Overflow)
            value = HUGE_VAL;
        else if (range == Range::Underflow)
            value = 0.0;
    }
    if (negative)
        value = -value;
    return range;
}

// Digit grouping as Qt checks it: the first group 1 to groupSize digits, every later group
// exactly groupSize; a separator needs a digit before it.
bool GroupsValid(const std::vector<std::string>& groups, int groupSize)
{
    if (groups.size() < 2)
        return true;
    if (groupSize <= 0)
        return false;
    const auto size = static_cast<std::size_t>(groupSize);
    if (groups.front().empty() || groups.front().size() > size)
        return false;
    return std::all_of(groups.begin() + 1, groups.end(),
                       [size](const std::string& g) { return g.size() == size; });
}

}  // namespace

std::optional<Number> ParseNumber(std::string_view text, const NumberFormat& format)
{
    std::string_view rest = Trim(text);
    const bool negative = ReadSign(rest);

    std::vector<std::string> groups(1);
    while (!rest.empty()) {
        if (IsDigit(rest.front())) {
            groups.back().push_back(rest.front());
            rest.remove_prefix(1);
        } else if (std::size_t n = GroupSeparatorAt(rest, format)) {
            groups.emplace_back();
            rest.remove_prefix(n);
        } else {
            break;
        }
    }
    if (!GroupsValid(groups, format.groupSize))
        return std::nullopt;
    std::string digits;
    for (const auto& g : groups)
        digits += g;
    const std::size_t wholeDigits = digits.size();

    if (StartsWith(rest, format.decimalPoint)) {
        rest.remove_prefix(format.decimalPoint.size());
        while (!rest.empty() && IsDigit(rest.front())) {
            digits.push_back(rest.front());
            rest.remove_prefix(1);
        }
    }
    if (digits.empty())
        return std::nullopt;
    const auto fractionDigits = static_cast<long long>(digits.size() - wholeDigits);

    long long exponent = 0;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        const bool expNegative = ReadSign(rest);
        std::size_t n = 0;
        while (n < rest.size() && IsDigit(rest[n]))
            ++n;
        if (n == 0)
            return std::nullopt;
        exponent = ReadExponent(rest.substr(0, n), expNegative);
        rest.remove_prefix(n);
    }
    if (!rest.empty())
        return std::nullopt;

    Number number;
    number.exact = MakeDecimal(negative, std::move(digits), exponent - fractionDigits);
    if (ToDouble(number.exact, negative, number.value) != Range::Inside)
        return std::nullopt;
    return number;
}

double ReadLeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string mantissa;
    long long fractionDigits = 0;
    while (i < text.size() && IsDigit(text[i]))
        mantissa.push_back(text[i++]);
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            mantissa.push_back(text[i++]);
            ++fractionDigits;
        }
    }
    if (mantissa.empty())
        return 0.0;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        const std::size_t start = j;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        if (j > start)  // an "E" without digits is not part of the number
            exponent = ReadExponent(text.substr(start, j - start), expNegative);
    }
    // Out of range, the value is what IEEE rounding gives: ±infinity or a signed zero.
    double value = 0.0;
    ToDouble(MakeDecimal(negative, std::move(mantissa), exponent - fractionDigits), negative, value);
    return value;
}

}  // namespace zelvo::runtime
