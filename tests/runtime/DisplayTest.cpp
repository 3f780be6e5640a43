#include "runtime/Display.h"
#include "support/NumberFormats.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace zelvo::runtime {
namespace {

using test::kDeDe;
using test::kEnIn;
using test::kEnUs;
using test::kEsEs;

const NumberFormat kEsFirstOnly{.decimalPoint = ",", .groupSeparator = ".", .groupSize = 3,
                                .minimumGroupingDigits = 2};
// Arabic digits and separators with a plain minus sign.
const NumberFormat kArEgPlainMinus{.decimalPoint = "\u066B", .groupSeparator = "\u066C", .groupSize = 3,
                                   .zeroDigit = "\u0660", .minusSign = "-"};
const NumberFormat kUngrouped{.decimalPoint = ".", .groupSeparator = ",", .groupSize = 0};

struct DisplayRow {
    double value;
    std::string_view pattern;
    std::string_view expected;
    const NumberFormat* format = &kEnUs;
};

TEST(FormatDisplayTest, RoundsTheFifteenDigitDecimalHalfAwayFromZero)
{
    const DisplayRow rows[] = {
        // The 15-digit decimal, not the double, meets the pattern's rounding
        {2.675, "0.00", "2.68"},        // held as 2.67499999…
        {1.005, "0.00", "1.01"},        // held as 1.00499999…
        {0.1235, ".000", ".124"},
        {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
        {0.9999996, "0.00000", "1.00000"},
        {100000000000000.5, "0", "100000000000001"},  // a half at the 16th digit goes up too
        // Halves and carries
        {0.5, "0", "1"},
        {-0.5, "0", "-1"},
        {99999.5, "###,###,##0", "100,000"},
        {999999.5, "###,###,##0", "1,000,000"},
        {121876.99776, "###,###,##0", "121,877"},
        {9872.1, "###,###,##0", "9,872"},
        {0.98721, "0.00000", "0.98721"},
        {1, "0.0000", "1.0000"},
        {5.5, "000.0", "005.5"},
        {12.3456, ".000", "12.346"},
        {1234567.891, "###,###.00", "1,234,567.89"},  // more digits than placeholders
        {1e20, "###,###,##0", "100,000,000,000,000,000,000"},
        {1.23456789012345e-5, "0.00000", "0.00001"},
    };
    for (const DisplayRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " with \"" << row.pattern << '"');
        EXPECT_EQ(FormatDisplay(row.value, row.pattern, *row.format), row.expected);
    }
}

TEST(FormatDisplayTest, ShowsWholeDigitsAndGroupsAsThePatternAsks)
{
    const DisplayRow rows[] = {
        // No "0" before the point: no whole digit for a zero whole part
        {0.5, "###,###,###.000", ".500"},
        {0, "######.0", ".0"},
        {0.159, "###,###,###.000", ".159"},
        {1.5, ".000", "1.500"},
        {0, ".000", ".000"},
        // Only "#": a value that rounds to zero shows nothing
        {0, "#,###,###,###", ""},
        {0.4, "#", ""},
        {-0.4, "#,###,###,###", ""},
        {5, "#", "5"},
        {1234567, "#,###,###,###", "1,234,567"},
        // "0,0": grouping and at least two digits
        {0.73, "0,0", "01"},
        {0, "0,0", "00"},
        {1234567, "0,0", "1,234,567"},
        // Grouping with at least one digit
        {0, "###,###,###0", "0"},
        {0.5, "###,###,###0", "1"},
        {1234, "###,###,###0", "1,234"},
        {123, "###,###,###0", "123"},
        {12345.6789, "###,###0.0000", "12,345.6789"},
    };
    for (const DisplayRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " with \"" << row.pattern << '"');
        EXPECT_EQ(FormatDisplay(row.value, row.pattern, *row.format), row.expected);
    }
}

TEST(FormatDisplayTest, ShowsMinusOnlyOnNonZeroResults)
{
    const DisplayRow rows[] = {
        {-1000, "###,###,##0", "-1,000"},
        {-1234.5, "###,###,###0.00", "-1,234.50"},
        {-0.06, ".00", "-.06"},
        {-17.8, "###.0", "-17.8"},
        {-0.04, "0.0", "0.0"},
        {-0.01, "###,###.00", "-.01"},  // two decimals keep it: not a zero result
        {-0.01 / 24, "###,###.00", ".00"},
        {-0.004, ".00", ".00"},
        {-0.005, ".00", "-.01"},
        {-0.0, "0.00", "0.00"},
        {-0.4, "0", "0"},
    };
    for (const DisplayRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " with \"" << row.pattern << '"');
        EXPECT_EQ(FormatDisplay(row.value, row.pattern, *row.format), row.expected);
    }
}

TEST(FormatDisplayTest, UsesTheLocaleSeparators)
{
    const DisplayRow rows[] = {
        {1234.5, "###,###,###0.00", "1.234,50", &kDeDe},
        {0.98721, "0.00000", "0,98721", &kDeDe},
        {1234567.891, "###,###,###0.000", "1.234.567,891", &kDeDe},
        {0.05, "###.00", ",05", &kDeDe},
        {-0.06, ".00", "-,06", &kDeDe},
        // Grouped as the locale groups, in its own digits, so the text reads back
        {123456, "###,###,##0", "1,23,456", &kEnIn},
        {-123456789.5, "###,###,###.000", "-12,34,56,789.500", &kEnIn},
        {1234, "###,###,##0", "1,234", &kEnIn},
        {1234, "###,###,##0", "1234", &kEsEs},
        {12345, "###,###,##0", "12.345", &kEsEs},
        {1234567, "###,###,##0", "1234.567", &kEsEs},
        {1234567890, "###,###,##0", "1234.567.890", &kEsEs},
        {12345678, "###,###,##0", "12.345.678", &kEsEs},
        {1234567, "###,###,##0", "1.234.567", &kEsFirstOnly},
        {1234, "###,###,##0", "1234", &kEsFirstOnly},
        {850, "000.0", "\u0668\u0665\u0660\u066B\u0660", &kArEgPlainMinus},
        {-1234.5, "###,###0.0000", "-\u0661\u066C\u0662\u0663\u0664\u066B\u0665\u0660\u0660\u0660", &kArEgPlainMinus},
        {1234567, "#,###,###,###", "1234567", &kUngrouped},
    };
    for (const DisplayRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " with \"" << row.pattern << '"');
        EXPECT_EQ(FormatDisplay(row.value, row.pattern, *row.format), row.expected);
    }
}

TEST(FormatDisplayTest, ShowsNothingForNonFiniteValues)
{
    for (double value : {std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(FormatDisplay(value, "0.00", kEnUs), "");
        EXPECT_EQ(FormatDisplaySingle(static_cast<float>(value), "0.00", kEnUs), "");
    }
}

TEST(FormatDisplaySingleTest, RoundsTheSevenDigitDecimal)
{
    struct Row {
        float value;
        std::string_view pattern;
        std::string_view expected;
    };
    const Row rows[] = {
        {860.787f, "000.0", "860.8"},
        {764.645f, "000.0", "764.6"},
        {764.65f, "000.0", "764.7"},
        {842.04998f, "000.0", "842.1"},    // nearest float to 842.05, 842.0500 at 7 digits
        {0.125f, "0.00", "0.13"},          // an exact half
        {1048576.5f, "0", "1048577"},      // a half at the 8th digit goes up too
        {202.7f, "0.000000", "202.700000"},  // held as 202.6999969
        {0.98721f, "0.00000", "0.98721"},
        {-0.04f, "0.0", "0.0"},
        {1234567.0f, "###,###,##0", "1,234,567"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " with \"" << row.pattern << '"');
        EXPECT_EQ(FormatDisplaySingle(row.value, row.pattern, kEnUs), row.expected);
    }
}

// The same float shown as a double keeps its binary tail: the two must not be mixed up.
TEST(FormatDisplaySingleTest, DiffersFromTheDoubleOfTheSameFloat)
{
    const float held = 842.04998f;
    EXPECT_EQ(FormatDisplay(static_cast<double>(held), "000.0", kEnUs), "842.0");
    EXPECT_EQ(FormatDisplaySingle(held, "000.0", kEnUs), "842.1");
}

// A design's number keeps its decimals and takes the locale's digits and separator, never a group.
TEST(FormatDesignNumberTest, WritesTheDesignsDecimalsInTheLocalesForm)
{
    struct Row {
        std::string_view plain;
        std::string_view expected;
        const NumberFormat* format = &kEnUs;
    };
    const Row rows[] = {
        {"840.0", "840.0"},
        {"1.00", "1.00"},
        {"0.15", "0.15"},
        {"1300", "1300"},
        {"895.4", "895,4", &kDeDe},
        {"1300", "1300", &kDeDe},
        {"-0.5", "-0,5", &kDeDe},
        {"0.15", "\u0660\u066B\u0661\u0665", &kArEgPlainMinus},
        {"1", "\u0661", &kArEgPlainMinus},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.plain);
        EXPECT_EQ(FormatDesignNumber(row.plain, *row.format), row.expected);
    }
}

}  // namespace
}  // namespace zelvo::runtime
