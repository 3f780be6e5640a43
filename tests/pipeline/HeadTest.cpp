/*
 * Checks HeadCalc and its two conversions without any window. HeadCalc takes height and density
 * texts plus a NumberFormat, and returns an Outcome. That Outcome either writes whole kilopascals
 * into the pressure box or refuses the first box that holds no number. HeadToKPa and KPaToHead are
 * checked for exact agreement with a stated order of multiplication, and for undoing each other.
 */
#include "pipeline/Head.h"

#include "support/NumberFormats.h"
#include "support/OutcomeMatch.h"

#include <cmath>
#include <string_view>

namespace zelvo::pipeline {
namespace {

using runtime::Outcome;
using runtime::Then;
using test::ExpectOutcome;
using test::kDeDe;
using test::kEnUs;

struct HeadRow {
    std::string_view name;
    std::string_view height;
    std::string_view density;
    Outcome expected;
    const runtime::NumberFormat* format = &kEnUs;
};

Outcome Pressure(std::string text)
{
    return Outcome{}.Write("TxtHead_2", std::move(text));
}

TEST(HeadCalcTest, ChecksInOrderThenShowsWholeKilopascals)
{
    // The height is checked before the density, and an empty text counts as not numeric. A height
    // of -0.01 m gives about -0.098 kPa, which is written as "0" and not as "-0".
    const HeadRow rows[] = {
        {"water 10 m", "10", "1000", Pressure("98")},  // 98.0665
        {"product 25 m", "25", "850", Pressure("208")},  // 208.391
        {"product 12.5 m", "12.5", "840", Pressure("103")},  // 102.970
        {"decimal comma", "12,5", "840", Pressure("103"), &kDeDe},
        {"zero height", "0", "850", Pressure("0")},
        {"negative height", "-10", "1000", Pressure("-98")},
        {"negative rounding to zero", "-0.01", "1000", Pressure("0")},
        {"zero density", "10", "0", Pressure("0")},
        {"both empty", "", "", Outcome::NotNumeric("TxtHead_0", Then::Focus)},
        {"height text", "ten", "1000", Outcome::NotNumeric("TxtHead_0", Then::Focus)},
        {"density empty", "10", "", Outcome::NotNumeric("TxtHead_1", Then::Focus)},
        {"wrong separator", "12.5", "840", Outcome::NotNumeric("TxtHead_0", Then::Focus), &kDeDe},
        {"beyond the double range", "1E+300", "1E+300",
         Outcome::Refuse("Input problem", "The inputs are too large to give a result", {},
                         Then::Nothing)},
    };
    for (const HeadRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectOutcome(HeadCalc(row.height, row.density, *row.format), row.expected);
    }
}

TEST(HeadCalcTest, ConvertsInTheStatedOrderAndBack)
{
    // 0.01² as a power, then h, then ρ/1000, then g: the product as the pipe flow panel sees it.
    EXPECT_EQ(HeadToKPa(25, 850), 25 * std::pow(0.01, 2) * (850.0 / 1000) * 98066.5);
    EXPECT_DOUBLE_EQ(HeadToKPa(10, 1000), 98.0665);
    EXPECT_EQ(KPaToHead(208.391, 850), 208.391 / std::pow(0.01, 2) / (850.0 / 1000) / 98066.5);
    // Converting 12.5 m to kPa and back must land within 1e-12 m of the start.
    EXPECT_NEAR(KPaToHead(HeadToKPa(12.5, 840), 840), 12.5, 1e-12);
}

}  // namespace
}  // namespace zelvo::pipeline
