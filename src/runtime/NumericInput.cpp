#include "runtime/NumericInput.h"

#include <charconv>
#include <cmath>
#include <limits>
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

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// Reads an exponent's digits, saturating far beyond any double so "1E+99999999999" still parses
// (and is then refused as out of range).
int ReadExponent(std::string_view digits, bool negative)
{
    long long e = 0;
    for (char c : digits)
        e = std::min<long long>(e * 10 + (c - '0'), 100000);
    return static_cast<int>(negative ? -e : e);
}

ExactDecimal MakeDecimal(bool negative, std::string mantissa, int exponent)
{
    std::size_t first = mantissa.find_first_not_of('0');
    ExactDecimal d;
    if (first == std::string::npos)
        return d;  // zero: no sign, no digits
    mantissa.erase(0, first);
    // Trailing zeros move into the exponent so equal values have one form.
    std::size_t last = mantissa.find_last_not_of('0');
    exponent += static_cast<int>(mantissa.size() - 1 - last);
    mantissa.erase(last + 1);
    d.negative = negative;
    d.digits = std::move(mantissa);
    d.exponent = exponent;
    return d;
}

// Nearest double of an exact decimal; nullopt when beyond the double range either way
// (the locale reader refuses those, as "1E+400" or "1E-400" are no numbers a user means).
std::optional<double> ToDouble(const ExactDecimal& d)
{
    if (d.isZero())
        return 0.0;
    std::string text = d.digits + "e" + std::to_string(d.exponent);
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return d.negative ? -value : value;
}

bool GroupsValid(const std::vector<std::string>& groups, int groupSize)
{
    if (groups.size() < 2)
        return true;
    const auto size = static_cast<std::size_t>(groupSize);
    if (groups.front().empty() || groups.front().size() > size)
        return false;
    for (std::size_t i = 1; i < groups.size(); ++i)
        if (groups[i].size() != size)
            return false;
    return true;
}

}  // namespace

std::optional<Number> ParseNumber(std::string_view text, const NumberFormat& format)
{
    std::string_view rest = Trim(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    // Whole part: digits, possibly in groups.
    std::vector<std::string> groups(1);
    while (!rest.empty()) {
        if (IsDigit(rest.front())) {
            groups.back().push_back(rest.front());
            rest.remove_prefix(1);
        } else if (StartsWith(rest, format.groupSeparator) && format.groupSeparator != format.decimalPoint) {
            groups.emplace_back();
            rest.remove_prefix(format.groupSeparator.size());
        } else {
            break;
        }
    }
    if (!GroupsValid(groups, format.groupSize))
        return std::nullopt;
    std::string whole;
    for (const auto& g : groups)
        whole += g;

    std::string fraction;
    if (StartsWith(rest, format.decimalPoint)) {
        rest.remove_prefix(format.decimalPoint.size());
        while (!rest.empty() && IsDigit(rest.front())) {
            fraction.push_back(rest.front());
            rest.remove_prefix(1);
        }
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;

    int exponent = 0;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        bool expNegative = false;
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
            expNegative = rest.front() == '-';
            rest.remove_prefix(1);
        }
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
    number.exact = MakeDecimal(negative, whole + fraction, exponent - static_cast<int>(fraction.size()));
    auto value = ToDouble(number.exact);
    if (!value)
        return std::nullopt;
    number.value = *value;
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
    int fractionDigits = 0;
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
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        std::size_t start = j;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        if (j > start)  // an "E" without digits is not part of the number
            exponent = ReadExponent(text.substr(start, j - start), expNegative);
    }
    auto value = ToDouble(MakeDecimal(negative, mantissa, exponent - fractionDigits));
    return value.value_or(0.0);
}

}  // namespace zelvo::runtime
