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

// The bytes the spaces above begin and end with: a text with no such byte at an end needs no
// trimming there, which is the common case and spares comparing every space.
using ByteSet = std::array<bool, 256>;
constexpr ByteSet SpaceBytes(bool last)
{
    ByteSet set{};
    for (std::string_view space : kSpaces)
        set[static_cast<unsigned char>(last ? space.back() : space.front())] = true;
    set[static_cast<unsigned char>(last ? kIdeographicSpace.back() : kIdeographicSpace.front())] = true;
    return set;
}
constexpr ByteSet kSpaceFirstBytes = SpaceBytes(false);
constexpr ByteSet kSpaceLastBytes = SpaceBytes(true);

std::size_t LeadingSpace(std::string_view text)
{
    if (text.empty() || !kSpaceFirstBytes[static_cast<unsigned char>(text.front())])
        return 0;
    if (StartsWith(text, kIdeographicSpace))
        return kIdeographicSpace.size();
    for (std::string_view space : kSpaces)
        if (StartsWith(text, space))
            return space.size();
    return 0;
}

std::size_t TrailingSpace(std::string_view text)
{
    if (text.empty() || !kSpaceLastBytes[static_cast<unsigned char>(text.back())])
        return 0;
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
            // Typed numbers are short: their text is put together on the stack.
            char buffer[96];
            std::string longText;
            std::string_view text;
            if (d.digits.size() <= 64) {
                std::copy(d.digits.begin(), d.digits.end(), buffer);
                char* end = buffer + d.digits.size();
                *end++ = 'e';
                end = std::to_chars(end, buffer + sizeof buffer, d.exponent).ptr;
                text = std::string_view(buffer, static_cast<std::size_t>(end - buffer));
            } else {
                longText = d.digits + "e" + std::to_string(d.exponent);
                text = longText;
            }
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

// Digit grouping as Qt checks it: the group next to the decimal point has groupSize digits, every
// group left of it higherGroupSize. The leftmost has 1 to higherGroupSize digits, and at least
// minimumGroupingDigits where there is a single separator ("1.234" is no Spanish number, "12.345"
// is); where the minimum holds at every separator, it has minimumGroupingDigits to
// higherGroupSize + minimumGroupingDigits - 1 ("1234.567", as Qt 6.4 writes it).
bool GroupsValid(const std::vector<std::size_t>& groups, const NumberFormat& format)
{
    if (groups.size() < 2)
        return true;
    if (format.groupSize <= 0)
        return false;
    const auto first = static_cast<std::size_t>(format.groupSize);
    const auto higher = static_cast<std::size_t>(
        format.higherGroupSize > 0 ? format.higherGroupSize : format.groupSize);
    const auto minimum = static_cast<std::size_t>(std::max(format.minimumGroupingDigits, 1));
    const std::size_t leading = groups.front();
    if (groups.back() != first)
        return false;
    if (format.minimumAtEverySeparator) {
        if (leading < minimum || leading > higher + minimum - 1)
            return false;
    } else if (leading == 0 || leading > higher || (groups.size() == 2 && leading < minimum)) {
        return false;
    }
    return std::all_of(groups.begin() + 1, groups.end() - 1,
                       [higher](std::size_t g) { return g == higher; });
}

// Where a locale groups with a no-break space, Qt also takes a plain space, since that is what a
// keyboard types.
bool GroupsWithNoBreakSpace(const NumberFormat& format)
{
    return format.groupSeparator == "\u00A0" || format.groupSeparator == "\u202F";
}

struct Symbol {
    std::string text;
    char ascii;
};

// The symbols a format's texts are read by, longest first: one symbol may begin with another
// ("\u061C-" and "-"), or hold digits ("×10^").
struct SymbolTable {
    std::vector<Symbol> symbols;
    ByteSet leads{};  // the first bytes of the symbols
    char32_t zero = U'0';
};

SymbolTable MakeSymbolTable(const NumberFormat& format)
{
    SymbolTable table;
    table.symbols = {{format.exponent, 'e'}, {format.minusSign, '-'},
                     {format.plusSign, '+'}, {format.decimalPoint, '.'},
                     {std::string(kMinusSign), '-'}, {"-", '-'},
                     {"+", '+'},             {"e", 'e'},
                     {"E", 'e'}};
    if (format.groupSeparator != format.decimalPoint) {
        table.symbols.push_back({format.groupSeparator, ','});
        if (GroupsWithNoBreakSpace(format))
            table.symbols.push_back({" ", ','});
    }
    std::stable_sort(table.symbols.begin(), table.symbols.end(),
                     [](const Symbol& a, const Symbol& b) { return a.text.size() > b.text.size(); });
    for (const Symbol& symbol : table.symbols)
        if (!symbol.text.empty())
            table.leads[static_cast<unsigned char>(symbol.text.front())] = true;
    if (DecodeUtf8(format.zeroDigit, table.zero) == 0)
        table.zero = U'0';
    return table;
}

// A program reads under one locale at a time, so the table of the last format used is kept and
// built again only when a symbol differs.
const SymbolTable& SymbolsOf(const NumberFormat& format)
{
    struct Cached {
        std::string exponent, minusSign, plusSign, decimalPoint, groupSeparator, zeroDigit;
        SymbolTable table;
    };
    thread_local std::optional<Cached> cached;
    if (!cached || cached->exponent != format.exponent || cached->minusSign != format.minusSign ||
        cached->plusSign != format.plusSign || cached->decimalPoint != format.decimalPoint ||
        cached->groupSeparator != format.groupSeparator || cached->zeroDigit != format.zeroDigit)
        cached = Cached{format.exponent,    format.minusSign,      format.plusSign,
                        format.decimalPoint, format.groupSeparator, format.zeroDigit,
                        MakeSymbolTable(format)};
    return cached->table;
}

// The digit at the front of `text`, ASCII or the locale's own (`zero` to `zero` + 9), as an ASCII
// digit; its length in bytes, 0 when the text does not begin with a digit.
std::size_t DigitAt(std::string_view text, char32_t zero, char& ascii)
{
    char32_t c = 0;
    const std::size_t n = DecodeUtf8(text, c);
    if (n != 0 && c >= U'0' && c <= U'9')
        ascii = static_cast<char>(c);
    else if (n != 0 && c >= zero && c <= zero + 9)
        ascii = static_cast<char>('0' + (c - zero));
    else
        return 0;
    return n;
}

// The text in ASCII: "-"/"+" signs, digits, "," where a group separator stood, "." and "e".
// Blanks around it are dropped; nothing else is taken.
std::optional<std::string> Canonical(std::string_view text, const NumberFormat& format)
{
    const SymbolTable& table = SymbolsOf(format);
    const std::vector<Symbol>& symbols = table.symbols;
    const char32_t zero = table.zero;

    std::string_view rest = Trim(text);
    std::string out;
    while (!rest.empty()) {
        const auto symbol = !table.leads[static_cast<unsigned char>(rest.front())]
            ? symbols.end()
            : std::find_if(symbols.begin(), symbols.end(),
                           [rest](const Symbol& s) { return StartsWith(rest, s.text); });
        if (symbol != symbols.end()) {
            out.push_back(symbol->ascii);
            rest.remove_prefix(symbol->text.size());
            continue;
        }
        char digit = 0;
        const std::size_t n = DigitAt(rest, zero, digit);
        if (n == 0)  // neither a symbol nor a digit (malformed UTF-8 included): no number
            return std::nullopt;
        out.push_back(digit);
        rest.remove_prefix(n);
    }
    return out;
}

struct Reading {
    enum Kind { Unreadable, Inside, Overflow, Underflow } kind = Unreadable;
    Number number;
};

// Reads the canonical text; `grouping` checks the digit groups, none drops them unchecked.
Reading ReadCanonical(std::string_view rest, const NumberFormat* grouping)
{
    Reading reading;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    std::string digits;
    std::vector<std::size_t> groups;  // digits in each group, once a separator is seen
    std::size_t group = 0;
    while (!rest.empty() && (IsDigit(rest.front()) || rest.front() == ',')) {
        if (rest.front() == ',') {
            groups.push_back(group);
            group = 0;
        } else {
            digits.push_back(rest.front());
            ++group;
        }
        rest.remove_prefix(1);
    }
    if (!groups.empty()) {
        groups.push_back(group);
        if (grouping && !GroupsValid(groups, *grouping))
            return reading;
    }
    const std::size_t wholeDigits = digits.size();

    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        while (!rest.empty() && IsDigit(rest.front())) {
            digits.push_back(rest.front());
            rest.remove_prefix(1);
        }
    }
    if (digits.empty())
        return reading;
    const auto fractionDigits = static_cast<long long>(digits.size() - wholeDigits);

    long long exponent = 0;
    if (!rest.empty() && rest.front() == 'e') {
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
            return reading;
        exponent = ReadExponent(rest.substr(0, n), expNegative);
        rest.remove_prefix(n);
    }
    if (!rest.empty())
        return reading;

    reading.number.exact = MakeDecimal(negative, std::move(digits), exponent - fractionDigits);
    switch (ToDouble(reading.number.exact, negative, reading.number.value)) {
    case Range::Inside: reading.kind = Reading::Inside; break;
    case Range::Overflow: reading.kind = Reading::Overflow; break;
    case Range::Underflow: reading.kind = Reading::Underflow; break;
    }
    return reading;
}

bool SameDouble(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

std::optional<Number> ParseNumber(std::string_view text, const NumberFormat& format)
{
    if (format.reader)
        return format.reader(text);
    return ReadByFormat(text, format);
}

std::optional<Number> ReadByFormat(std::string_view text, const NumberFormat& format)
{
    const auto canonical = Canonical(text, format);
    if (!canonical)
        return std::nullopt;
    Reading reading = ReadCanonical(*canonical, &format);
    if (reading.kind != Reading::Inside)
        return std::nullopt;
    return std::move(reading.number);
}

std::optional<Number> AcceptedNumber(std::string_view text, double value, const NumberFormat& format)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (const auto canonical = Canonical(text, format)) {
        Reading reading = ReadCanonical(*canonical, nullptr);
        if (reading.kind == Reading::Overflow || reading.kind == Reading::Underflow)
            return std::nullopt;
        if (reading.kind == Reading::Inside && SameDouble(reading.number.value, value))
            return std::move(reading.number);
    }
    // A form the canonical mapping does not know (a newer Qt may take more): the value's shortest
    // decimal is the closest exact decimal we can name.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Number number = ReadCanonical(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                                  nullptr).number;
    number.value = value;
    return number;
}

double ReadLeadingNumber(std::string_view text, const NumberFormat& format)
{
    const char32_t zero = SymbolsOf(format).zero;
    // Each step takes its symbol off the front of `rest` only when it is there.
    std::string_view rest = text;
    const auto take = [&rest](std::string_view symbol) {
        if (!StartsWith(rest, symbol))
            return false;
        rest.remove_prefix(symbol.size());
        return true;
    };
    const auto takeDigit = [&rest, zero](std::string& digits) {
        char digit = 0;
        const std::size_t n = DigitAt(rest, zero, digit);
        if (n == 0)
            return false;
        digits.push_back(digit);
        rest.remove_prefix(n);
        return true;
    };
    // The locale's own signs first: Qt writes some with a bidi mark before them ("\u061C-").
    const auto takeSign = [&](bool& negative) {
        negative = take(format.minusSign) || take("-");
        return negative || take(format.plusSign) || take("+");
    };

    while (!rest.empty() && IsBlank(rest.front()))
        rest.remove_prefix(1);
    bool negative = false;
    takeSign(negative);
    std::string mantissa;
    while (takeDigit(mantissa)) {
    }
    long long fractionDigits = 0;
    if (take(format.decimalPoint) || take(".")) {
        while (takeDigit(mantissa))
            ++fractionDigits;
    }
    if (mantissa.empty())
        return 0.0;
    long long exponent = 0;
    if (take(format.exponent) || take("e") || take("E")) {
        bool expNegative = false;
        takeSign(expNegative);
        std::string digits;
        while (takeDigit(digits)) {
        }
        // An exponent without digits is not part of the number.
        exponent = ReadExponent(digits, expNegative);
    }
    // Out of range, the value is what IEEE rounding gives: ±infinity or a signed zero.
    double value = 0.0;
    ToDouble(MakeDecimal(negative, std::move(mantissa), exponent - fractionDigits), negative, value);
    return value;
}

}  // namespace zelvo::runtime

namespace zelvo::runtime {

std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // An overlong form ("\xF0\x80\x80\xB6" for "6"), a surrogate or a value beyond Unicode is
    // malformed, not the character it seems to spell.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kShortest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

std::string EncodeUtf8(char32_t codePoint)
{
    std::string out;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    return out;
}

}  // namespace zelvo::runtime
