#include "runtime/NumericInput.h"
#include "support/NumberFormats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace zelvo::runtime {
namespace {

using test::kArEg;
using test::kDeDe;
using test::kEnIn;
using test::kEnUs;
using test::kEsEs;

const NumberFormat kFrFr{",", "\u202F", 3};  // narrow no-break space between groups
const NumberFormat kSvSe{",", "\u00A0", 3};  // no-break space between groups
// Spanish minimum grouping as it stands in the locale data, for the first separator only
// ("1.234.567").
const NumberFormat kEsFirstOnly{.decimalPoint = ",", .groupSeparator = ".", .groupSize = 3,
                                .minimumGroupingDigits = 2};

const std::string kManyZeros(400, '0');

// What Qt's QLocale::toDouble gives for the text (checked against Qt 6.4), except that
// infinities, NaN and overflow are no numbers here.
struct ParseRow {
    const char* name;
    std::string text;
    const NumberFormat* format;
    std::optional<double> value;
};

// The text, its middle left out where it is long: CTest puts this in the test's name.
void PrintTo(const ParseRow& row, std::ostream* os)
{
    constexpr std::size_t kEnd = 12;
    const std::string& text = row.text;
    if (text.size() <= 3 * kEnd) {
        *os << '"' << text << '"';
        return;
    }
    // Cut between UTF-8 characters, never inside one.
    const auto isContinuation = [&](std::size_t i) {
        return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    std::size_t head = kEnd;
    while (head > 0 && isContinuation(head))
        --head;
    std::size_t tail = text.size() - kEnd;
    while (tail < text.size() && isContinuation(tail))
        ++tail;
    *os << '"' << text.substr(0, head) << "..." << text.substr(tail) << "\" (" << text.size() << " bytes)";
}

class ParseNumberTest : public ::testing::TestWithParam<ParseRow> {};

TEST_P(ParseNumberTest, MatchesQtRule)
{
    const ParseRow& row = GetParam();
    const auto number = ParseNumber(row.text, *row.format);
    ASSERT_EQ(number.has_value(), row.value.has_value());
    if (number) {
        EXPECT_EQ(number->value, *row.value);
        EXPECT_EQ(std::signbit(number->value), std::signbit(*row.value));
    }
}

const ParseRow kParseRows[] = {
    // Grouping, en_US
    {"en_GroupedWithFraction", "1,234.5", &kEnUs, 1234.5},
    {"en_SeveralGroups", "12,345,678", &kEnUs, 12345678.0},
    {"en_CommaIsNoDecimal", "7,3", &kEnUs, std::nullopt},
    {"en_ShortLastGroup", "1,23", &kEnUs, std::nullopt},
    {"en_LongLastGroup", "1,2345", &kEnUs, std::nullopt},
    {"en_LongInnerGroup", "1,234,5678", &kEnUs, std::nullopt},
    {"en_FirstGroupTooLong", "1234,567", &kEnUs, std::nullopt},
    {"en_FirstGroupOfZerosTooLong", "0000,001", &kEnUs, std::nullopt},
    {"en_LeadingZerosInFirstGroup", "00,123", &kEnUs, 123.0},
    {"en_DoubleSeparator", "1,,234", &kEnUs, std::nullopt},
    {"en_SeparatorFirst", ",123", &kEnUs, std::nullopt},
    {"en_SeparatorAfterSign", "-,5", &kEnUs, std::nullopt},
    {"en_SeparatorLast", "1,234,", &kEnUs, std::nullopt},
    {"en_SeparatorBeforePoint", "1,.5", &kEnUs, std::nullopt},
    {"en_SeparatorBeforeExponent", "1,e5", &kEnUs, std::nullopt},
    {"en_GroupsThenEmptyFraction", "1,234.", &kEnUs, 1234.0},
    {"en_GroupsThenExponent", "1,234.5e3", &kEnUs, 1234500.0},
    {"en_SeparatorInFraction", "1,234.567,8", &kEnUs, std::nullopt},
    {"en_SeparatorInExponent", "1.5e1,000", &kEnUs, std::nullopt},
    {"en_SpaceIsNoSeparator", "1 234", &kEnUs, std::nullopt},
    // Blanks: Qt trims every Unicode space, not the zero-width one
    {"en_BlanksAround", " 12.5 ", &kEnUs, 12.5},
    {"en_ControlBlanks", "\t12\r\n", &kEnUs, 12.0},
    {"en_NoBreakSpaces", "\u00A012\u202F", &kEnUs, 12.0},
    {"en_IdeographicSpace", "\u300012", &kEnUs, 12.0},
    {"en_ZeroWidthSpace", "\u200B12", &kEnUs, std::nullopt},
    {"en_OnlyBlanks", "   ", &kEnUs, std::nullopt},
    {"en_Empty", "", &kEnUs, std::nullopt},
    // Signs
    {"en_Plus", "+3", &kEnUs, 3.0},
    {"en_Minus", "-0.5", &kEnUs, -0.5},
    {"en_MinusSign", "\u22125", &kEnUs, -5.0},
    {"en_MinusSignInExponent", "1e\u22125", &kEnUs, 1e-5},
    {"en_MinusZeroKeepsSign", "-0", &kEnUs, -0.0},
    {"en_TwoSigns", "--1", &kEnUs, std::nullopt},
    {"en_MixedSigns", "+-1", &kEnUs, std::nullopt},
    {"en_BlankAfterSign", "- 1", &kEnUs, std::nullopt},
    {"en_TrailingSign", "5-", &kEnUs, std::nullopt},
    {"en_SignAlone", "-", &kEnUs, std::nullopt},
    {"en_EnDashIsNoMinus", "\u20135", &kEnUs, std::nullopt},
    // Decimal point
    {"en_NoWholeDigits", ".5", &kEnUs, 0.5},
    {"en_SignedNoWholeDigits", "-.5", &kEnUs, -0.5},
    {"en_NoFractionDigits", "5.", &kEnUs, 5.0},
    {"en_PointAlone", ".", &kEnUs, std::nullopt},
    {"en_PointThenExponent", ".e5", &kEnUs, std::nullopt},
    {"en_TwoPoints", "1.2.3", &kEnUs, std::nullopt},
    // Exponent
    {"en_Exponent", "1E+30", &kEnUs, 1e30},
    {"en_NegativeExponent", "1e-5", &kEnUs, 1e-5},
    {"en_ExponentLeadingZeros", "1E+0030", &kEnUs, 1e30},
    {"en_ExponentAfterPoint", "1.e5", &kEnUs, 1e5},
    {"en_ExponentWithoutDigits", "1e", &kEnUs, std::nullopt},
    {"en_ExponentSignOnly", "1e+", &kEnUs, std::nullopt},
    {"en_TwoExponents", "1e5e5", &kEnUs, std::nullopt},
    {"en_FractionalExponent", "1.5E2.5", &kEnUs, std::nullopt},
    // Range: the double's own limits, subnormals inside
    {"en_Overflow", "1E+400", &kEnUs, std::nullopt},
    {"en_NegativeOverflow", "-1.8e308", &kEnUs, std::nullopt},
    {"en_LargestDouble", "1.7976931348623157e308", &kEnUs, std::numeric_limits<double>::max()},
    {"en_RoundsPastLargest", "1.7976931348623159e308", &kEnUs, std::nullopt},
    {"en_Underflow", "1E-400", &kEnUs, std::nullopt},
    {"en_Subnormal", "1e-320", &kEnUs, 1e-320},
    {"en_RoundsUpToSmallest", "2.4703282292062328e-324", &kEnUs, std::numeric_limits<double>::denorm_min()},
    {"en_RoundsDownToZero", "2.4703282292062327e-324", &kEnUs, std::nullopt},
    {"en_ZeroWithHugeExponent", "0e999999", &kEnUs, 0.0},
    {"en_ZeroWithTinyExponent", "0.0e-400", &kEnUs, 0.0},
    {"en_LongMantissaBackInRange", "1" + kManyZeros + "e-400", &kEnUs, 1.0},
    {"en_LongFractionBackInRange", "0." + kManyZeros + "1e401", &kEnUs, 1.0},
    {"en_ExponentBeyondInt", "1e99999999999999999999", &kEnUs, std::nullopt},
    // Words and other notations
    {"en_Inf", "inf", &kEnUs, std::nullopt},
    {"en_MinusInf", "-inf", &kEnUs, std::nullopt},
    {"en_NaN", "NaN", &kEnUs, std::nullopt},
    {"en_Hex", "0x10", &kEnUs, std::nullopt},
    {"en_TrailingLetters", "12abc", &kEnUs, std::nullopt},
    {"en_FullwidthDigit", "\uFF15", &kEnUs, std::nullopt},
    // de_DE: comma decimal, point groups
    {"de_DecimalComma", "7,3", &kDeDe, 7.3},
    {"de_Grouped", "1.234,5", &kDeDe, 1234.5},
    {"de_PointIsNoDecimal", "7.3", &kDeDe, std::nullopt},
    {"de_ShortGroup", "1.23", &kDeDe, std::nullopt},
    {"de_NoWholeDigits", ",5", &kDeDe, 0.5},
    {"de_SignedNoWholeDigits", "-,5", &kDeDe, -0.5},
    {"de_NoFractionDigits", "1,", &kDeDe, 1.0},
    {"de_GroupsThenExponent", "1.000e3", &kDeDe, 1e6},
    {"de_SeveralGroups", "1.234.567,89", &kDeDe, 1234567.89},
    {"de_EnglishGrouping", "1,234.5", &kDeDe, std::nullopt},
    // No-break-space grouping: a typed plain space stands for it, the other no-break space does not
    {"fr_NarrowNoBreakSpace", "1\u202F234,5", &kFrFr, 1234.5},
    {"fr_PlainSpace", "1 234,5", &kFrFr, 1234.5},
    {"fr_OtherNoBreakSpace", "1\u00A0234,5", &kFrFr, std::nullopt},
    {"sv_NoBreakSpace", "1\u00A0234,5", &kSvSe, 1234.5},
    {"sv_PlainSpace", "12 345", &kSvSe, 12345.0},
    // Indian groups
    {"in_Lakh", "1,23,456.5", &kEnIn, 123456.5},
    {"in_TenLakh", "12,34,567", &kEnIn, 1234567.0},
    {"in_Crore", "12,34,56,789", &kEnIn, 123456789.0},
    {"in_Thousand", "1,234", &kEnIn, 1234.0},
    {"in_LeadingZeros", "00,123", &kEnIn, 123.0},
    {"in_WesternGroups", "123,456.5", &kEnIn, std::nullopt},
    {"in_WesternMillion", "1,234,567", &kEnIn, std::nullopt},
    {"in_LongLastGroup", "12,3456", &kEnIn, std::nullopt},
    {"in_LongInnerGroup", "1,23,4567", &kEnIn, std::nullopt},
    {"in_LongLeadingGroup", "123,45,678", &kEnIn, std::nullopt},
    // Minimum grouping digits
    {"es_OneDigitBeforeGroup", "1.234,5", &kEsEs, std::nullopt},
    {"es_TwoDigitsBeforeGroup", "12.345,5", &kEsEs, 12345.5},
    {"es_Ungrouped", "1234,5", &kEsEs, 1234.5},
    {"es_MinimumKeptAtEverySeparator", "1234.567", &kEsEs, 1234567.0},
    {"es_LeadingZerosCount", "00.234", &kEsEs, 234.0},
    {"es_OneZeroBeforeGroup", "0.234", &kEsEs, std::nullopt},
    {"es_OneDigitBeforeSecondGroup", "1.234.567", &kEsEs, std::nullopt},
    {"es_LeadingGroupTooLong", "12345.678", &kEsEs, std::nullopt},
    {"es_SeveralGroups", "1234.567.890", &kEsEs, 1234567890.0},
    {"esFirst_OneDigitBeforeSecondGroup", "1.234.567", &kEsFirstOnly, 1234567.0},
    {"esFirst_MinimumAtEverySeparator", "1234.567", &kEsFirstOnly, std::nullopt},
    {"esFirst_OneDigitBeforeGroup", "1.234", &kEsFirstOnly, std::nullopt},
    // The locale's own digits and symbols; ASCII digits and signs are taken too
    {"ar_OwnDigits", "\u0668\u0665\u0660", &kArEg, 850.0},
    {"ar_AsciiDigits", "850", &kArEg, 850.0},
    {"ar_MixedDigits", "8\u06650", &kArEg, 850.0},
    {"ar_GroupedWithFraction", "\u0661\u066C\u0662\u0663\u0664\u066B\u0665", &kArEg, 1234.5},
    {"ar_ShortGroup", "\u0661\u066C\u0662\u0663", &kArEg, std::nullopt},
    {"ar_OwnMinusSign", "\u061C-\u0661\u0662", &kArEg, -12.0},  // Qt 6.4 writes it, yet refuses it
    {"ar_HyphenMinus", "-\u0661\u0662", &kArEg, -12.0},
    {"ar_MinusSign", "\u2212\u0661\u0662", &kArEg, -12.0},
    {"ar_OwnExponent", "\u0661\u0627\u0633\u0663", &kArEg, 1000.0},  // as above
    {"ar_LatinExponent", "\u0661E\u0663", &kArEg, 1000.0},
    {"ar_PersianDigits", "\u06F8\u06F5\u06F0", &kArEg, std::nullopt},
    {"ar_LatinPoint", "\u0668\u0665\u0660.\u0665", &kArEg, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Rows, ParseNumberTest, ::testing::ValuesIn(kParseRows),
                         [](const auto& test) { return std::string(test.param.name); });

// The exact decimal is the text's own value, not the double's: grid steps depend on it.
TEST(ParseNumberExactTest, KeepsTheTypedDecimal)
{
    struct Row {
        std::string text;
        const NumberFormat* format;
        bool negative;
        std::string digits;
        int exponent;
    };
    const Row rows[] = {
        {"20.325", &kEnUs, false, "20325", -3},
        {"850.250", &kEnUs, false, "85025", -2},
        {"-0.07", &kEnUs, true, "7", -2},
        {"1200", &kEnUs, false, "12", 2},
        {"1,234.5", &kEnUs, false, "12345", -1},
        {"1E+30", &kEnUs, false, "1", 30},
        {"1.5e-3", &kEnUs, false, "15", -4},
        {"0.1000000000000000000001", &kEnUs, false, "1000000000000000000001", -22},
        {"20,325", &kDeDe, false, "20325", -3},
        {"-1.234,50", &kDeDe, true, "12345", -1},
        {"1,23,456.75", &kEnIn, false, "12345675", -2},
        {"\u0662\u0660\u066B\u0663\u0662\u0665", &kArEg, false, "20325", -3},
        {"0", &kEnUs, false, "", 0},
        {"-0", &kEnUs, false, "", 0},
        {"-0.000e5", &kEnUs, false, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto number = ParseNumber(row.text, *row.format);
        ASSERT_TRUE(number.has_value());
        EXPECT_EQ(number->exact.negative, row.negative);
        EXPECT_EQ(number->exact.digits, row.digits);
        EXPECT_EQ(number->exact.exponent, row.exponent);
        EXPECT_EQ(number->exact.isZero(), row.digits.empty());
    }
}

// With a reader installed (the Qt side's QLocale::toDouble), it alone decides.
TEST(ParseNumberReaderTest, TheInstalledReaderDecides)
{
    NumberFormat format = kEnUs;
    format.reader = [](std::string_view text) -> std::optional<Number> {
        if (text != "twelve")
            return std::nullopt;
        return Number{12.0, {false, "12", 0}};
    };
    EXPECT_EQ(ParseNumber("twelve", format)->value, 12.0);
    EXPECT_FALSE(ParseNumber("12", format));
}

// The number behind a text another reader accepted: the exact decimal is the text's own when its
// canonical form gives the same double, the value's shortest decimal otherwise; beyond the double
// range or not finite it is refused whatever that reader said.
TEST(AcceptedNumberTest, KeepsTheTypedDecimalOrFallsBackToTheValue)
{
    struct Row {
        std::string text;
        double value;
        const NumberFormat* format;
        std::optional<std::string> digits;  // nullopt: refused
        int exponent;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {"0.1000000000000000000001", 0.1, &kEnUs, "1000000000000000000001", -22},
        {"\u0661\u066C\u0662\u0663\u0664\u066B\u0665\u0660", 1234.5, &kArEg, "12345", -1},
        {"1,23,45,678.5", 12345678.5, &kEnUs, "123456785", -1},  // groups are not checked again
        {"1'234.5", 1234.5, &kEnUs, "12345", -1},               // unknown to us: the value's decimal
        {"7,3", 7.3, &kEnUs, "73", -1},                         // another value: the value's decimal
        {"-0", -0.0, &kEnUs, "", 0},
        {"1E-400", 0.0, &kEnUs, std::nullopt, 0},
        {"1E+400", 1.0, &kEnUs, std::nullopt, 0},
        {"inf", inf, &kEnUs, std::nullopt, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto number = AcceptedNumber(row.text, row.value, *row.format);
        ASSERT_EQ(number.has_value(), row.digits.has_value());
        if (!number)
            continue;
        EXPECT_EQ(number->value, row.value);
        EXPECT_EQ(std::signbit(number->value), std::signbit(row.value));
        EXPECT_EQ(number->exact.digits, *row.digits);
        EXPECT_EQ(number->exact.exponent, row.exponent);
    }
}

TEST(ReadLeadingNumberTest, ReadsTheLongestLeadingNumber)
{
    struct Row {
        std::string_view text;
        double value;
    };
    const Row rows[] = {
        {"12.5kg", 12.5},
        {"1,5", 1.0},  // "." whatever the locale
        {"1,234.5", 1.0},
        {" -3.2e2x", -320.0},
        {"\t 8.962", 8.962},
        {"+.5", 0.5},
        {"5.", 5.0},
        {"1.2.3", 1.2},
        {"2E3", 2000.0},
        {"6.5e-1lb", 0.65},
        {"1e", 1.0},   // an exponent needs its digits
        {"1e+", 1.0},
        {"7 8", 7.0},
        {"abc", 0.0},
        {"", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {"- 5", 0.0},
        {"e5", 0.0},
        {"1e-400", 0.0},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"\xF0\x80\x80\xB6", 0.0},  // an overlong "6" is no digit
        {"6\xC0\xB5", 6.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ReadLeadingNumber(row.text), row.value);
    }
}

// Under a locale the rule reads that locale's decimal separator and digits beside "." and ASCII
// digits, so a box the program wrote reads back as the value shown; grouping still ends a number.
TEST(ReadLeadingNumberTest, ReadsTheLocalesOwnForm)
{
    struct Row {
        const char* text;
        const NumberFormat* format;
        double value;
    };
    const Row rows[] = {
        {"7.084", &kEnUs, 7.084},
        {"7,084", &kEnUs, 7.0},
        {"7,084", &kDeDe, 7.084},
        {"6,5", &kDeDe, 6.5},
        {"7.084", &kDeDe, 7.084},  // "." is read as a decimal point under every locale
        {"1.234,5", &kDeDe, 1.234},
        {"6,5,1", &kDeDe, 6.5},
        {",5kg", &kDeDe, 0.5},
        {" -6,5", &kDeDe, -6.5},
        {"6,5E-1", &kDeDe, 0.65},
        {",", &kDeDe, 0.0},
        {"\u0667\u066B\u0660\u0668\u0664", &kArEg, 7.084},
        {"\u0666\u066B\u0665", &kArEg, 6.5},
        {"\u0666.\u0665", &kArEg, 6.5},
        {"6\u066B5", &kArEg, 6.5},
        {"\u0666\u066C\u0665", &kArEg, 6.0},
        {"\u061C-\u0666\u066B\u0665", &kArEg, -6.5},
        {"-\u0666\u066B\u0665", &kArEg, -6.5},
        {"\u061C+\u0666\u066B\u0665", &kArEg, 6.5},
        {"\u0666\u066B\u0665\u0627\u0633\u0661", &kArEg, 65.0},
        {"\u0666\u066B\u0665e-\u0661", &kArEg, 0.65},
        {"\u0666\u066B\u0665\u0627\u0633", &kArEg, 6.5},
        {"\u066B", &kArEg, 0.0},
        {"\u061C\u0666", &kArEg, 0.0},  // a mark with no sign after it begins no number
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ReadLeadingNumber(row.text, *row.format), row.value);
    }
}

}  // namespace
}  // namespace zelvo::runtime
