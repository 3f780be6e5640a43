// Checks of the number reader and the display formatter.

#include "fuzz/Checks.h"
#include "fuzz/Support.h"
#include "runtime/Display.h"
#include "runtime/NumericInput.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace zelvo::fuzz {

using runtime::FormatDisplay;
using runtime::FormatDisplaySingle;
using runtime::NumberFormat;
using runtime::ParseNumber;

namespace {

// The value of an exact decimal, to the nearest double (strtod rounds correctly).
double ValueOf(const runtime::ExactDecimal& exact)
{
    if (exact.isZero())
        return exact.negative ? -0.0 : 0.0;
    const std::string text = (exact.negative ? "-" : "") + exact.digits + "e" +
                             std::to_string(exact.exponent);
    return std::strtod(text.c_str(), nullptr);
}

// ASCII digits or the format's own.
bool HasDigit(const std::string& text, const NumberFormat& format)
{
    if (text.find_first_of("0123456789") != std::string::npos)
        return true;
    char32_t zero = U'0';
    if (runtime::DecodeUtf8(format.zeroDigit, zero) == 0)
        return false;
    for (char32_t digit = zero; digit <= zero + 9; ++digit)
        if (text.find(runtime::EncodeUtf8(digit)) != std::string::npos)
            return true;
    return false;
}

// A display pattern of the shapes the program uses: "#,##0.00##", "000.0", "######.0", "0".
std::string ChoosePattern(Input& input)
{
    std::string pattern(input.Choose(4), '#');
    if (input.Flag())
        pattern += pattern.empty() ? "#,###" : ",###";
    pattern += std::string(input.Choose(4), '0');
    const unsigned zeros = input.Choose(7);
    const unsigned hashes = input.Choose(4);
    if (zeros + hashes > 0) {
        pattern += '.';
        pattern.append(zeros, '0').append(hashes, '#');
    }
    return pattern;
}

// The last place a pattern shows: 10^-decimals.
double LastPlace(const std::string& pattern)
{
    const auto point = pattern.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    return std::pow(10.0, -decimals);
}

// A written value reads back, shows again as the same text, and lies within half the last place
// shown (and the 15 or 7 significant digits the value was first taken to) of the value.
void CheckShown(double value, const std::string& written, const std::string& pattern,
                const NumberFormat& format, bool single)
{
    const std::string where = std::string("pattern ") + pattern + " under " + FormatName(format) +
                              " value " + std::to_string(value);
    if (!std::isfinite(value)) {
        if (!written.empty())
            Fail("a non-finite value was formatted", {where, Shown(written)});
        return;
    }
    if (written.empty())
        return;  // "#" patterns show a zero as nothing
    const double read = ReadsBack(written, format, where);
    const std::string again = FormatDisplay(read, pattern, format);
    // Seven digits do not always survive a trip through single precision; fifteen through double do.
    if (!single && again != written)
        Fail("a written value shows differently once read back", {where, Shown(written), Shown(again)});
    const double digits = std::fabs(value) * (single ? 1e-6 : 1e-14);
    if (std::fabs(read - value) > LastPlace(pattern) / 2 * (1 + 1e-9) + digits)
        Fail("a written value reads back too far from the value", {where, Shown(written)});
}

}  // namespace

void CheckParseNumber(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const NumberFormat& format = ChooseFormat(input);
    const std::string text = input.Rest();
    const auto number = ParseNumber(text, format);
    if (!number)
        return;
    const std::string where = Quoted(text).append(" under ").append(FormatName(format));
    if (!std::isfinite(number->value))
        Fail("a text was read as a non-finite number", {where});
    if (ValueOf(number->exact) != number->value)
        Fail("the value is not the exact decimal's nearest double", {where});
    if (number->value == 0.0 && !number->exact.isZero())
        Fail("a number too small for a double was read as zero", {where});
    // What the program shows of what was typed reads back as that.
    for (const char* pattern : {"0.0000", "###,###,##0", "#,##0.00###", "000.0"})
        CheckShown(number->value, FormatDisplay(number->value, pattern, format), pattern, format, false);
}

void CheckReadLeadingNumber(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const NumberFormat& format = ChooseFormat(input);
    const std::string text = input.Rest();
    const double value = runtime::ReadLeadingNumber(text, format);
    const std::string where = Quoted(text).append(" under ").append(FormatName(format));
    if (std::isnan(value))
        Fail("the leading number is NaN", {where});
    // Neither a blank before nor a character after that no number holds changes the reading.
    if (const double before = runtime::ReadLeadingNumber(std::string(1, ' ').append(text), format);
        !(before == value))
        Fail("a leading blank changes the leading number", {where});
    if (const double after = runtime::ReadLeadingNumber(text + "#", format); !(after == value))
        Fail("a '#' after the text changes the leading number", {where});
    if (value != 0.0 && !HasDigit(text, format))
        Fail("a text without digits has a leading number", {where});
    // A box the program writes and reads back by this rule (pounds per gallon) shows the value the
    // rule reads.
    const std::string written = FormatDisplay(value, "###.000", format);
    if (!written.empty()) {
        const auto shown = ParseNumber(written, format);
        if (!shown || !(runtime::ReadLeadingNumber(written, format) == shown->value))
            Fail("a written text reads back as another leading number", {where, Shown(written)});
    }
}

void CheckFormatDisplay(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const NumberFormat& format = ChooseFormat(input);
    const std::string pattern = ChoosePattern(input);
    const double value = input.Double();
    CheckShown(value, FormatDisplay(value, pattern, format), pattern, format, false);
    // Any text of pattern characters is taken without a crash and writes no "nan" or "inf".
    std::string loose;
    for (const char c : input.Rest())
        loose += "#0,."[static_cast<unsigned char>(c) % 4];
    const std::string written = FormatDisplay(value, loose, format);
    if (!std::isfinite(value) && !written.empty())
        Fail("a non-finite value was formatted", {loose, Shown(written)});
}

void CheckFormatDisplaySingle(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const NumberFormat& format = ChooseFormat(input);
    const std::string pattern = ChoosePattern(input);
    const float value = input.Single();
    CheckShown(static_cast<double>(value), FormatDisplaySingle(value, pattern, format), pattern,
               format, true);
}

}  // namespace zelvo::fuzz
