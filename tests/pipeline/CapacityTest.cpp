/*
 * Checks the pipe capacity code. The size table's captions and box texts are tested first, then
 * PipeVolCalc's checks and litre results, then PlainDecimal's number texts. Each test calls a pure
 * function with a text input and a NumberFormat, and compares the whole Outcome it returns: the
 * box texts it writes and the messages it raises. A table pick feeds the calculation through the
 * same Outcome texts the panel would copy into its boxes.
 */
#include "pipeline/Capacity.h"

#include "support/NumberFormats.h"
#include "support/OutcomeMatch.h"

#include <string_view>

namespace zelvo::pipeline {
namespace {

using runtime::Outcome;
using runtime::Then;
using test::ExpectOutcome;
using test::kDeDe;
using test::kEnUs;

// Expected refusal of one input check: it names the box to blame, and Then::Focus sends the focus
// there.
Outcome Problem(const char* text, const char* box)
{
    return Outcome::Refuse("Input problem", text, box, Then::Focus);
}

// Expected result when the arithmetic leaves the double range: it names no box, and Then::Nothing
// leaves the focus where it was.
const Outcome kTooLarge =
    Outcome::Refuse("Input problem", "The inputs are too large to give a result", {}, Then::Nothing);

TEST(PipeSizeTblTest, CaptionsAndNominalTextsDifferByTheBlank)
{
    EXPECT_EQ(PipeSizeCaption(PipeSizeTbl[0]), "¾\"NB (20NB)");
    EXPECT_EQ(PipeSizeCaption(PipeSizeTbl[3]), "2½\"NB (65NB)");
    EXPECT_EQ(PipeSizeCaption(PipeSizeTbl[15]), "36\"NB (900NB)");

    // Index 9 is the 12-inch row. Its 304.8 internal diameter is the one the next test turns into
    // 73 litres per metre.
    ExpectOutcome(PipeSizeTexts(9, kEnUs), Outcome{}
                                               .Write("TxtPipevolLngth", "1")
                                               .Write("TxtPipevolNom", "12\"NB (300NB )")
                                               .Write("TxtPipevolWall", "9.53")
                                               .Write("TxtPipevolID", "304.8")
                                               .Write("TxtPipevolOD", "323.9"));
    // The German format writes the same kind of row with a decimal comma.
    ExpectOutcome(PipeSizeTexts(0, kDeDe), Outcome{}
                                               .Write("TxtPipevolLngth", "1")
                                               .Write("TxtPipevolNom", "¾\"NB (20NB )")
                                               .Write("TxtPipevolWall", "2,87")
                                               .Write("TxtPipevolID", "20,9")
                                               .Write("TxtPipevolOD", "26,7"));
    // "#####.0" keeps the one decimal of a whole diameter
    EXPECT_EQ(*PipeSizeTexts(13, kEnUs).TextOf("TxtPipevolID"), "489.0");
    EXPECT_EQ(*PipeSizeTexts(3, kEnUs).TextOf("TxtPipevolOD"), "73.0");
}

// A size pick's texts, then the volume worked out from them as the panel does.
TEST(PipeSizeTblTest, APickGivesTheLitresPerMetre)
{
    // The pick's own internal diameter is passed, so it wins over outside diameter and wall. Index
    // 0's 20.9 mm gives π/4 × 0.0209² m² × 1000 = 0.343 L, which rounds to nothing and is written
    // as an empty text.
    const struct {
        int index;
        const char* litres;
    } rows[] = {{9, "73"}, {0, ""}, {1, "1"}, {15, "630"}, {12, "151"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        const Outcome pick = PipeSizeTexts(row.index, kEnUs);
        const PipeVolInputs inputs{*pick.TextOf("TxtPipevolLngth"), *pick.TextOf("TxtPipevolOD"),
                                   *pick.TextOf("TxtPipevolWall"), *pick.TextOf("TxtPipevolID")};
        ExpectOutcome(PipeVolCalc(inputs, kEnUs), Outcome{}.Write("TxtPipevolLtrs", row.litres));
    }
}

// A single row of the volume table. Only the decimal-comma row overrides the en-US format.
struct VolumeRow {
    std::string_view name;
    PipeVolInputs inputs;  // length, outside, wall, internal
    Outcome expected;
    const runtime::NumberFormat* format = &kEnUs;
};

// Expected when the internal diameter is worked out from outside diameter and wall: that diameter
// is written back along with the litres.
Outcome Worked(std::string internal, std::string litres)
{
    return Outcome{}.Write("TxtPipevolID", std::move(internal)).Write("TxtPipevolLtrs", std::move(litres));
}

// Expected when a diameter was typed: only the litres box is written.
Outcome Litres(std::string litres)
{
    return Outcome{}.Write("TxtPipevolLtrs", std::move(litres));
}

TEST(PipeVolCalcTest, ChecksInOrderThenWorksOutTheVolume)
{
    // Worked example: 323.9 − 2 × 9.53 = 304.84 mm, and π/4 × 0.30484² = 0.072985 m², × 1000 L/m³
    // × 1000 m = 72,985 L, grouped. A zero result is written empty. A negative diameter is squared
    // away, while a negative length keeps its sign.
    const VolumeRow rows[] = {
        {"worked-out diameter", {"1000", "323.9", "9.53", ""}, Worked("304.84", "72,985")},
        {"table diameter", {"1000", "323.9", "9.53", "304.8"}, Litres("72,966")},
        {"typed diameter only", {"12345.6", "", "", "304.8"}, Litres("900,808")},
        {"4 inch worked out", {"1", "114.3", "6.02", ""}, Worked("102.26", "8")},
        {"decimal comma", {"1000", "323,9", "9,53", ""}, Worked("304,84", "72.985"), &kDeDe},
        {"negative length", {"-1", "", "", "304.8"}, Litres("-73")},
        {"negative diameter", {"1", "", "", "-304.8"}, Litres("73")},
        {"under half a litre", {"1", "", "", "20.9"}, Litres("")},
        {"negative under half a litre", {"-1", "", "", "20.9"}, Litres("")},
        // Outside diameter exactly twice the wall passes, leaving nothing to hold
        {"wall half the outside", {"1", "20", "10", ""}, Worked("0", "")},
        // The typed diameter wins over outside diameter and wall
        {"thick wall, typed diameter", {"1", "10", "9.53", "304.8"}, Litres("73")},
        // Checks in order
        {"length first", {"", "", "", ""}, Problem("Pipeline length required", "TxtPipevolLngth")},
        {"length text", {"1 m", "323.9", "9.53", "304.8"}, Problem("Pipeline length required", "TxtPipevolLngth")},
        {"thick wall", {"1", "10", "9.53", ""}, Problem("Invalid pipeline shell thickness", "TxtPipevolWall")},
        {"no diameter", {"1", "", "9.53", ""}, Problem("Pipeline ID or Nominal dimensions required", "TxtPipevolID")},
        {"outside diameter alone", {"1", "323.9", "", ""},
         Problem("Pipeline ID or Nominal dimensions required", "TxtPipevolWall")},
        {"wall text", {"1", "323.9", "thin", ""}, Problem("Pipeline ID or Nominal dimensions required", "TxtPipevolWall")},
        // Beyond the double range: nothing is written
        {"huge diameter", {"1", "", "", "1E+200"}, kTooLarge},
        {"huge length", {"1E+308", "", "", "304.8"}, kTooLarge},
        {"huge difference", {"1", "1.7E+308", "-1E+308", ""}, kTooLarge},
        {"huge wall", {"1", "1E+308", "1E+308", ""}, Problem("Invalid pipeline shell thickness", "TxtPipevolWall")},
    };
    for (const VolumeRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectOutcome(PipeVolCalc(row.inputs, *row.format), row.expected);
    }
}

TEST(PlainDecimalTest, ShortestWithAtMostFifteenDigits)
{
    // A format with non-Latin digits and separators, to show that PlainDecimal maps every digit
    // through zeroDigit.
    static const runtime::NumberFormat kArabic{.decimalPoint = "\u066B", .groupSeparator = "\u066C",
                                               .zeroDigit = "\u0660", .minusSign = "-"};
    // At most 15 significant digits hides the binary noise. For example, 1/3 gives fifteen 3s.
    // Values outside the plain range take a signed exponent of at least two digits.
    const struct {
        double value;
        const char* text;
        const runtime::NumberFormat* format = &kEnUs;
    } rows[] = {
        {114.3 - 2 * 6.02, "102.26"},  // held as 102.25999999999999
        {323.9 - 2 * 9.53, "304.84"},
        {9.53, "9.53"},
        {2.87, "2,87", &kDeDe},
        {0, "0"},
        {-0.0, "0"},
        {-5.5, "-5.5"},
        {1234567.25, "1234567.25"},  // no grouping
        {1.0 / 3, "0.333333333333333"},
        {1e20, "1E+20"},
        {1e-7, "1E-07"},
        {-5.5, "-\u0665\u066B\u0665", &kArabic},  // the locale's digits, like every other box
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(PlainDecimal(row.value, *row.format), row.text);
    }
}

}  // namespace
}  // namespace zelvo::pipeline
