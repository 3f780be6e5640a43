/*
 * Checks SurgeCalc, the calculation behind the surge panel, by passing it the four input texts and
 * a number format and matching the returned Outcome. The rows cover whole-number flow rates,
 * locale forms and signs. They also cover steps outside the double range, the first non-numeric
 * box in index order, zero divisors and results too large to give.
 */
#include "pipeline/surge.h"

#include "support/NumberFormats.h"
#include "support/OutcomeMatch.h"

#include <array>
#include <string_view>

namespace zelvo::pipeline {
namespace {

using runtime::Outcome;
using runtime::Then;
using test::ExpectOutcome;
using test::kDeDe;
using test::kEnUs;

struct SurgeRow {
    std::string_view name;
    std::array<std::string_view, 4> inputs;  // pressure, diameter, density, sound velocity
    Outcome expected;
    // The format is kEnUs unless a row names another, as the decimal comma row does with kDeDe.
    const runtime::NumberFormat* format = &kEnUs;
};

// Expected success: the whole flow rate text written into TxtSurge_4.
Outcome FlowRate(std::string text)
{
    return Outcome{}.Write("TxtSurge_4", std::move(text));
}

// Expected refusal titled "Input problem" that moves the focus to the named box.
Outcome Problem(const char* text, const char* box)
{
    return Outcome::Refuse("Input problem", text, box, Then::Focus);
}

// When several checks fail, the earliest wins. A non-numeric box is reported before any zero, and
// a zero density before a zero velocity. "-0" counts as zero, and "1E+400" fails as non-numeric
// because it overflows the double.
TEST(SurgeCalcTest, ChecksInOrderThenShowsTheWholeFlowRate)
{
    // The trailing comments give the unrounded flow, so 237.717 shows as 238 and 53.192 as 53. -1
    // kPa rounds to a plain 0 with no minus sign. Too-large refusals carry no box and
    // Then::Nothing, so nothing takes the focus.
    const SurgeRow rows[] = {
        {"12 inch line", {"1000", "304.8", "850", "1300"}, FlowRate("238")},  // 237.717
        {"8 inch line", {"500", "202.7", "840", "1300"}, FlowRate("53")},     // 53.192
        {"decimal comma", {"500", "202,7", "840", "1300"}, FlowRate("53"), &kDeDe},
        {"grouped pressure", {"1,000", "304.8", "850", "1300"}, FlowRate("238")},
        {"zero pressure", {"0", "304.8", "850", "1300"}, FlowRate("0")},
        {"negative pressure", {"-1000", "304.8", "850", "1300"}, FlowRate("-238")},
        {"negative diameter", {"1000", "-304.8", "850", "1300"}, FlowRate("238")},
        {"negative rounding to zero", {"-1", "304.8", "850", "1300"}, FlowRate("0")},
        {"negative density", {"1000", "304.8", "-850", "1300"}, FlowRate("-238")},
        // Steps that leave the double range on the way to a flow rate inside it
        {"subnormal pressure and velocity", {"1E-320", "304.8", "850", "1E-320"}, FlowRate("309")},
        {"divisor beyond the double range", {"1E+308", "304.8", "850", "1E+305"}, FlowRate("309032")},
        // The first box that is not a number, in index order, takes the focus
        {"all empty but the velocity", {"", "", "", "1300"}, Outcome::NotNumeric("TxtSurge_0", Then::Focus)},
        {"diameter text", {"1000", "12in", "", "1300"}, Outcome::NotNumeric("TxtSurge_1", Then::Focus)},
        {"only the density", {"1000", "304.8", "heavy", "1300"}, Outcome::NotNumeric("TxtSurge_2", Then::Focus)},
        {"velocity emptied", {"1000", "304.8", "850", ""}, Outcome::NotNumeric("TxtSurge_3", Then::Focus)},
        {"overflowing input", {"1000", "304.8", "850", "1E+400"}, Outcome::NotNumeric("TxtSurge_3", Then::Focus)},
        // No flow rate can be formed
        {"zero density", {"1000", "304.8", "0", "1300"}, Problem("Liquid density must not be zero", "TxtSurge_2")},
        {"zero velocity", {"1000", "304.8", "850", "-0"}, Problem("Sound velocity must not be zero", "TxtSurge_3")},
        {"zero density and velocity", {"1000", "304.8", "0", "0"},
         Problem("Liquid density must not be zero", "TxtSurge_2")},
        {"result beyond the double range", {"1E+300", "1E+200", "850", "1300"},
         Outcome::Refuse("Input problem", "The inputs are too large to give a result", {}, Then::Nothing)},
        {"infinite times zero", {"0", "1E+300", "850", "1300"},
         Outcome::Refuse("Input problem", "The inputs are too large to give a result", {}, Then::Nothing)},
        {"tiny density", {"1E+300", "304.8", "1E-300", "1300"},
         Outcome::Refuse("Input problem", "The inputs are too large to give a result", {}, Then::Nothing)},
    };
    for (const SurgeRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectOutcome(SurgeCalc(row.inputs, *row.format), row.expected);
    }
}

}  // namespace
}  // namespace zelvo::pipeline
