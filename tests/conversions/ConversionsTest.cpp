/*
 * Tests the conversion module without widgets: a fixture holds the chosen category and every box
 * text in a ConvView, passes them to the click handlers and to cmdConvCalc_Click, and writes each
 * returned outcome's texts back as the panel would. Conversion boxes go into view.texts by index
 * and other named boxes into otherBoxes, so a series of Enter, Set and Calculate calls mimics one
 * user at the panel. Set changes a box as Tab-then-typing would, with no click, while Enter clicks
 * first; tests use that difference to control which box is the source. Parameter tables cover the
 * group, temperature, standard volume, length and gravity conversions, followed by source
 * selection, range and overflow warnings and locale formats.
 */
#include "conversions/Conversions.h"
#include "support/NumberFormats.h"
#include "support/OutcomeMatch.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zelvo::conversions {
namespace {

using runtime::BoxText;
using runtime::Message;
using runtime::NumberFormat;
using runtime::Outcome;
using runtime::Then;

using test::kDeDe;
using test::kEnUs;

using Writes = std::vector<std::pair<int, std::string>>;

// Turns index-text pairs into the BoxText list an outcome carries, in the order given, so expected
// writes compare element by element.
std::vector<BoxText> Boxes(const Writes& writes)
{
    std::vector<BoxText> texts;
    for (const auto& [box, text] : writes)
        texts.push_back({ConvBox(box), text});
    return texts;
}

// The warning for input with no usable number; it names no box and uses Then::Nothing, so focus
// does not move.
const Message kNotNumeric{"Input error", "Input must be numeric", "", Then::Nothing};

// The panel's boxes and members as one user sees them through a series of clicks.
class ConversionsTest : public ::testing::Test {
protected:
    void Select(ConvCategory category) { view.category = category; }
    // Writes a box as typing would, without running any handler.
    void Set(int box, std::string text) { view.texts[static_cast<std::size_t>(box)] = std::move(text); }
    const std::string& Text(int box) const { return view.texts[static_cast<std::size_t>(box)]; }

    // A mouse click in box, then its text typed.
    void Enter(int box, std::string text)
    {
        // The click goes first: it may empty this very box and set the source, and the typed text
        // must survive it.
        Apply(conv.txtConvText_Click(box, view.texts, format));
        Set(box, std::move(text));
    }
    Outcome Calculate() { return Apply(conv.cmdConvCalc_Click(view, format)); }
    // Passes the denominator as the option button would.
    Outcome Fraction(int denominator) { return Apply(conv.optConvLngth_Click(denominator, view, format)); }

    // Writes an outcome's texts as the panel does; the caption boxes and the fraction box aside.
    Outcome Apply(Outcome outcome)
    {
        // rfind at position 0 matches only at the start, a prefix test; substr(12) drops the 12
        // characters of txtConvText_, so txtConvText_27 goes to box 27.
        for (const BoxText& t : outcome.texts) {
            if (t.box.rfind("txtConvText_", 0) == 0)
                Set(std::stoi(t.box.substr(12)), t.text);
            else
                otherBoxes[t.box] = t.text;
        }
        // Returned unchanged so tests can also check messages and the exact writes.
        return outcome;
    }

    // Carries state across calls, such as ConvSrcIndex, ConvAnyNumeric and ConvFracDenom.
    Conversions conv;
    // What the panel passes in: category, all box texts and the option states.
    ConvView view;
    // English separators by default; tests assign another format before converting.
    NumberFormat format = kEnUs;
    // Caption boxes and the fraction box, keyed by object name.
    std::map<std::string, std::string> otherBoxes;
};

// ---- Volume, weight, pressure: through a base unit, every box of the group rewritten ----

struct GroupRow {
    const char* name;
    ConvCategory category;
    // Box clicked and typed into.
    int source;
    const char* input;
    // Every write expected, in order, the source's own included.
    Writes writes;
};

void PrintTo(const GroupRow& row, std::ostream* os)
{
    *os << row.name;
}

class GroupConversion : public ConversionsTest, public ::testing::WithParamInterface<GroupRow> {};

TEST_P(GroupConversion, WritesEveryBoxOfTheGroupInItsPatternSourceIncluded)
{
    const GroupRow& row = GetParam();
    Select(row.category);
    Enter(row.source, row.input);
    const Outcome outcome = Calculate();
    EXPECT_EQ(outcome.texts, Boxes(row.writes));
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(conv.ConvSrcIndex, row.source);
    // ConvAnyNumeric is 1 once a number was found.
    EXPECT_EQ(conv.ConvAnyNumeric, 1);
}

const GroupRow kGroupRows[] = {
    {"BarrelsToVolumes", ConvCategory::Vol, 5, "100",
     {{3, "15,899"}, {4, "15.899"}, {5, "100.00"}, {6, "4,199.99"}, {7, "3,497.23"}, {8, "561.46"}}},
    {"LitresToVolumes", ConvCategory::Vol, 3, "1000",
     {{3, "1,000"}, {4, "1.000"}, {5, "6.29"}, {6, "264.17"}, {7, "219.97"}, {8, "35.31"}}},
    {"LitresSourceRewrittenInItsPattern", ConvCategory::Vol, 3, "1000.4",
     {{3, "1,000"}, {4, "1.000"}, {5, "6.29"}, {6, "264.28"}, {7, "220.06"}, {8, "35.33"}}},
    {"LargeValuesGroupedInThrees", ConvCategory::Vol, 3, "1234567",
     {{3, "1,234,567"}, {4, "1,234.567"}, {5, "7,765.21"}, {6, "326,138.25"}, {7, "271,566.77"}, {8, "43,598.24"}}},
    {"GroupedInputIsRead", ConvCategory::Vol, 3, "1,234,567",
     {{3, "1,234,567"}, {4, "1,234.567"}, {5, "7,765.21"}, {6, "326,138.25"}, {7, "271,566.77"}, {8, "43,598.24"}}},
    {"ZeroShowsItsLastWholeDigit", ConvCategory::Vol, 3, "0",
     {{3, "0"}, {4, "0.000"}, {5, "0.00"}, {6, "0.00"}, {7, "0.00"}, {8, "0.00"}}},
    {"MetricTonsToWeights", ConvCategory::Weight, 9, "1", {{9, "1.000"}, {10, "0.98"}, {11, "1.10"}, {12, "2,205"}}},
    {"PoundsToWeights", ConvCategory::Weight, 12, "1000", {{9, "0.454"}, {10, "0.45"}, {11, "0.50"}, {12, "1,000"}}},
    {"PsiToPressures", ConvCategory::Press, 17, "14.7",
     {{16, "101"}, {17, "15"}, {18, "1.00"}, {19, "1.014"}, {20, "1.03"}, {21, "760"}}},
    {"NegativeBar", ConvCategory::Press, 19, "-1",
     {{16, "-100"}, {17, "-15"}, {18, "-0.99"}, {19, "-1.000"}, {20, "-1.02"}, {21, "-750"}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, GroupConversion, ::testing::ValuesIn(kGroupRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConversionsTest, OnlyTheSourceCountsWhenTwoBoxesHoldNumbers)
{
    Select(ConvCategory::Vol);
    Enter(4, "2");
    Set(3, "999");  // typed afterwards without a click
    Calculate();
    // Box 4 was the clicked source, so its 2 cubic metres overwrite the 999 typed into box 3.
    EXPECT_EQ(Text(3), "2,000");
    EXPECT_EQ(Text(4), "2.000");
}

TEST_F(ConversionsTest, AGroupWithoutANumberGetsNumbertestAndNothingChanges)
{
    // Each category's first box gets text and the next box 7,3, which is no number under English
    // separators.
    const std::pair<ConvCategory, int> groups[] = {
        {ConvCategory::Vol, 3}, {ConvCategory::Weight, 9}, {ConvCategory::Press, 16},
        {ConvCategory::Temp, 28}, {ConvCategory::Lngth, 22}, {ConvCategory::Gravity, 13}};
    for (const auto& [category, box] : groups) {
        SCOPED_TRACE(box);
        Select(category);
        Enter(box, "abc");
        Set(box + 1, "7,3");  // not a number under English separators
        const Outcome outcome = Calculate();
        EXPECT_TRUE(outcome.texts.empty());
        EXPECT_EQ(outcome.messages, std::vector<Message>{kNotNumeric});
        // ConvAnyNumeric drops back to 0 when no number is found, and nothing is written.
        EXPECT_EQ(conv.ConvAnyNumeric, 0);
    }
}

// A box reached with Tab and typed into raises no click: the group still converts when exactly
// one of its boxes holds a number, and that box becomes the source.
TEST_F(ConversionsTest, ABoxFilledWithoutAClickIsTheSourceWhenItIsTheOnlyNumber)
{
    // clicked -1 means no click since start-up; a click in another group, or one that emptied its
    // own group, leaves the typed box as the only number.
    struct Row {
        const char* name;
        ConvCategory category;
        int clicked;  // the last box clicked, -1 for none since start-up
        int typed;
        const char* text;
        int checkBox;
        const char* checkText;
    };
    const Row rows[] = {
        {"volume after start-up", ConvCategory::Vol, -1, 5, "100", 3, "15,899"},
        {"weight after a click in another group", ConvCategory::Weight, 5, 9, "1", 12, "2,205"},
        {"pressure after its own source was emptied", ConvCategory::Press, 16, 17, "14.7", 21, "760"},
        {"temperature: the named Fahrenheit box empty", ConvCategory::Temp, 5, 28, "37", 29, "98.6"},
        {"temperature: Celsius named and empty", ConvCategory::Temp, 28, 29, "212", 28, "100.0"},
        {"length after a click elsewhere", ConvCategory::Lngth, 3, 27, "1000", 22, "3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh module and view per row, since source and texts would otherwise carry over.
        conv = Conversions{};
        view = ConvView{};
        Select(row.category);
        if (row.clicked >= 0)
            Apply(conv.txtConvText_Click(row.clicked, view.texts, format));
        Set(row.typed, row.text);
        const Outcome outcome = Calculate();
        EXPECT_TRUE(outcome.messages.empty());
        EXPECT_EQ(Text(row.checkBox), row.checkText);
        // The lone numeric box became the source.
        EXPECT_EQ(conv.ConvSrcIndex, row.typed);
    }
}

TEST_F(ConversionsTest, NoSourceAmongSeveralNumbersGetsNumbertestAndWritesNothing)
{
    struct Row {
        const char* name;
        ConvCategory category;
        int clicked;
        int first;
        int second;
    };
    // Two numbers in a group and no source among them: the module has no box to choose and
    // refuses.
    const Row rows[] = {
        {"source in another group", ConvCategory::Vol, 9, 3, 5},
        {"source emptied by its click", ConvCategory::Weight, 10, 9, 11},
        {"length source in another group", ConvCategory::Lngth, 0, 25, 27},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the view is reset; the module's source from the previous row stays, and the refusal
        // must leave it as it was.
        view = ConvView{};
        Select(row.category);
        Apply(conv.txtConvText_Click(row.clicked, view.texts, format));
        Set(row.first, "1");
        Set(row.second, "2");
        const std::int16_t before = conv.ConvSrcIndex;
        const Outcome outcome = Calculate();
        EXPECT_TRUE(outcome.texts.empty());
        EXPECT_EQ(outcome.messages, std::vector<Message>{kNotNumeric});
        EXPECT_EQ(conv.ConvSrcIndex, before);
    }
}

// ---- Temperature: the other box only, rounded to tenths with halves to even ----

TEST_F(ConversionsTest, TemperatureWritesOnlyTheOtherBox)
{
    struct Row {
        int source;
        const char* input;
        const char* result;
    };
    const Row rows[] = {
        {28, "37", "98.6"},    {29, "0", "-17.8"},    {29, "100", "37.8"}, {29, "32", ".0"},
        {28, "-40", "-40.0"},  {29, "-40", "-40.0"},  {28, "36.66", "98.0"},
        {29, "31.91", ".0"},   // -0.05 held just inside zero: no minus sign
        {28, "0.25", "32.4"},  // 32.45 is 324.5 tenths exactly: halves go to even
    };
    // Selected once: each Enter clicks the source box, which empties both temperature boxes before
    // the new text goes in.
    Select(ConvCategory::Temp);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        Enter(row.source, row.input);
        const int other = row.source == 28 ? 29 : 28;
        const Outcome outcome = Calculate();
        EXPECT_EQ(outcome.texts, Boxes({{other, row.result}}));
        // Only the other box is written; the source keeps the text as typed.
        EXPECT_EQ(Text(row.source), row.input);
    }
}

// ---- Standard volume ----

struct SVolRow {
    const char* name;
    // true reads box 1 as density, false as API.
    bool density;
    const char* gravity;
    const char* cubicMetres;
    const char* barrels;
    Writes writes;
};

void PrintTo(const SVolRow& row, std::ostream* os)
{
    *os << row.name;
}

class StandardVolume : public ConversionsTest, public ::testing::WithParamInterface<SVolRow> {};

TEST_P(StandardVolume, FillsTheEmptyVolumeBoxByTheBandsFactor)
{
    const SVolRow& row = GetParam();
    Select(ConvCategory::SVol);
    // svolDensity chooses how box 1 is read.
    view.svolDensity = row.density;
    Set(1, row.gravity);
    Set(0, row.cubicMetres);
    Set(2, row.barrels);
    const Outcome outcome = Calculate();
    EXPECT_EQ(outcome.texts, Boxes(row.writes));
    EXPECT_TRUE(outcome.messages.empty());
}

// Box 0 is cubic metres, 1 the gravity, 2 barrels; the empty volume box is filled from the other
// by a factor chosen by the gravity's band, e.g. 1000 barrels at density 850 give 158.910 m³. At
// the band edge 859 still gives 158.910 and 859.01 gives 158.920; with both volumes filled nothing
// is written, and x counts as empty.
const SVolRow kSVolRows[] = {
    {"Density850Barrels", true, "850", "", "1000", {{0, "158.910"}}},
    {"Density850CubicMetres", true, "850", "100", "", {{2, "629.29"}}},
    {"Api30Barrels", false, "30", "", "1000", {{0, "158.920"}}},
    {"Api40CubicMetres", false, "40", "1000", "", {{2, "6,294.06"}}},
    {"SmallVolumeWithoutWholeDigit", true, "700", "", "1", {{0, ".159"}}},
    {"Density654", true, "654", "", "1000", {{0, "158.860"}}},
    {"Density683EndsBand1", true, "683", "", "1000", {{0, "158.860"}}},
    {"Density859EndsBand5", true, "859", "", "1000", {{0, "158.910"}}},
    {"Density859_01StartsBand6", true, "859.01", "", "1000", {{0, "158.920"}}},
    {"Density1074", true, "1074", "", "1000", {{0, "158.930"}}},
    {"Api0", false, "0", "", "1000", {{0, "158.930"}}},
    {"Api15_2EndsBand1", false, "15.2", "", "1000", {{0, "158.930"}}},
    {"Api45_6IsBand4", false, "45.6", "", "1000", {{0, "158.900"}}},
    {"Api85_2", false, "85.2", "", "1000", {{0, "158.870"}}},
    {"Api85_5", false, "85.5", "", "1000", {{0, "158.870"}}},
    {"BothVolumesFilledChangeNothing", true, "850", "1", "1", {}},
    {"TextInOneVolumeBoxIsNoNumber", true, "850", "x", "1000", {{0, "158.910"}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, StandardVolume, ::testing::ValuesIn(kSVolRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConversionsTest, StandardVolumeRangeWarningComesFirstAndFocusesTheGravityBox)
{
    struct Row {
        bool density;
        const char* gravity;
        const char* title;
        const char* text;
    };
    const char* kDensityTitle = "Input density problem";
    const char* kDensityText = "Density must be greater than 654 and less than 1074 kg/m³";
    const char* kApiTitle = "Input API problem";
    const char* kApiText = "API must be greater than 0 and less than 85.5";
    // Each gravity outside the range yields only the range warning, focused on box 1, even though
    // no volume is present either.
    const Row rows[] = {
        {true, "653.9", kDensityTitle, kDensityText}, {true, "1074.1", kDensityTitle, kDensityText},
        {false, "-0.1", kApiTitle, kApiText},         {false, "85.6", kApiTitle, kApiText},
        {true, "30", kDensityTitle, kDensityText},  // an API typed under the density option
    };
    Select(ConvCategory::SVol);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gravity);
        view.svolDensity = row.density;
        Set(0, "");
        Set(1, row.gravity);
        Set(2, "");  // no volume either: still only the range warning
        const Outcome outcome = Calculate();
        EXPECT_TRUE(outcome.texts.empty());
        EXPECT_EQ(outcome.messages, (std::vector<Message>{{row.title, row.text, ConvBox(1), Then::Focus}}));
    }
}

TEST_F(ConversionsTest, StandardVolumeWithoutAGravityOrAVolumeGetsNumbertest)
{
    Select(ConvCategory::SVol);
    // An empty or non-numeric gravity beside a volume gets the numeric warning focused on box 1; a
    // gravity with no volume gets the unfocused one.
    for (const char* gravity : {"", "abc"}) {
        SCOPED_TRACE(gravity);
        Set(1, gravity);
        Set(2, "1000");
        EXPECT_EQ(Calculate().messages, (std::vector<Message>{{"Input error", "Input must be numeric", ConvBox(1), Then::Focus}}));
    }
    Set(1, "850");
    Set(2, "");
    const Outcome outcome = Calculate();
    EXPECT_TRUE(outcome.texts.empty());
    EXPECT_EQ(outcome.messages, std::vector<Message>{kNotNumeric});
}

// ---- Clicks and options ----

TEST_F(ConversionsTest, AClickSetsTheSourceAndEmptiesWhatTheConversionFills)
{
    struct Row {
        int clicked;
        int source;  // ConvSrcIndex afterwards; it starts at 99
        std::vector<int> emptied;
    };
    // ConvSrcIndex is seeded with 99 so rows 0 and 2 show that the volume boxes leave the source
    // alone; every other box becomes the source.
    const Row rows[] = {
        {0, 99, {2}},
        {2, 99, {0}},
        {3, 3, {3, 4, 5, 6, 7, 8}},
        {8, 8, {3, 4, 5, 6, 7, 8}},
        {9, 9, {9, 10, 11, 12}},
        {12, 12, {9, 10, 11, 12}},
        {14, 14, {13, 14, 15}},
        {16, 16, {16, 17, 18, 19, 20, 21}},
        {21, 21, {16, 17, 18, 19, 20, 21}},
        {22, 22, {25, 26, 27}},
        {23, 23, {25, 26, 27}},
        {24, 24, {25, 26, 27}},
        {26, 26, {22, 23, 24, 25, 26, 27}},
        {28, 28, {28, 29}},
        {29, 29, {28, 29}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clicked);
        conv.ConvSrcIndex = 99;
        for (int i = 0; i < kConvBoxes; ++i)
            Set(i, "1");
        // Called directly and not applied, so every box still holds 1 for the next row's check.
        const Outcome outcome = conv.txtConvText_Click(row.clicked, view.texts, format);
        Writes expected;
        for (int box : row.emptied)
            expected.push_back({box, ""});
        EXPECT_EQ(outcome.texts, Boxes(expected));
        EXPECT_TRUE(outcome.messages.empty());
        EXPECT_EQ(conv.ConvSrcIndex, row.source);
    }
}

TEST_F(ConversionsTest, AClickOnTheGravityBoxEmptiesTheVolumesOnlyWhenBothHoldNumbers)
{
    // Box 1 empties both volumes only when both read as numbers; an empty or x volume leaves them,
    // and the source 7 never changes.
    conv.ConvSrcIndex = 7;
    Set(0, "158.910");
    Set(2, "1000");
    EXPECT_EQ(conv.txtConvText_Click(1, view.texts, format).texts, Boxes({{0, ""}, {2, ""}}));
    Set(0, "");
    EXPECT_TRUE(conv.txtConvText_Click(1, view.texts, format).texts.empty());
    Set(0, "x");
    EXPECT_TRUE(conv.txtConvText_Click(1, view.texts, format).texts.empty());
    EXPECT_EQ(conv.ConvSrcIndex, 7);
}

TEST_F(ConversionsTest, EitherStandardVolumeOptionEmptiesItsThreeBoxes)
{
    // Static: the gravity-kind option needs no module state.
    EXPECT_EQ(Conversions::OptConvSVolGravity_Click().texts, Boxes({{0, ""}, {1, ""}, {2, ""}}));
}

// ---- Length ----

struct LengthRow {
    const char* name;
    int denominator;
    Writes input;  // the clicked box first
    // Expected texts of the row: 22 feet, 23 inches, 24 fraction numerator.
    const char* row[3];
    // Expected texts of 25 feet, 26 inches, 27 millimetres.
    const char* decimal[3];
};

void PrintTo(const LengthRow& row, std::ostream* os)
{
    *os << row.name;
}

class LengthConversion : public ConversionsTest, public ::testing::WithParamInterface<LengthRow> {};

TEST_P(LengthConversion, ConvertsTheDecimalBoxesAndTheFeetInchFractionRow)
{
    const LengthRow& row = GetParam();
    Select(ConvCategory::Lngth);
    // Quarters are the default; any other denominator clears lengthQuarters and clicks the option
    // first, while box 25 holds no feet yet.
    if (row.denominator != 4) {
        view.lengthQuarters = false;
        Fraction(row.denominator);
    }
    Enter(row.input.front().first, row.input.front().second);
    for (std::size_t k = 1; k < row.input.size(); ++k)
        Set(row.input[k].first, row.input[k].second);
    const Outcome outcome = Calculate();
    EXPECT_TRUE(outcome.messages.empty());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Text(22 + k), row.row[k]) << "row box " << 22 + k;
        EXPECT_EQ(Text(25 + k), row.decimal[k]) << "box " << 25 + k;
    }
    EXPECT_EQ(conv.ConvFracDenom, static_cast<float>(row.denominator));
}

const LengthRow kLengthRows[] = {
    {"Millimetres1000InQuarters", 4, {{27, "1000"}}, {"3", "3", "1"}, {"3.281", "39.37", "1,000"}},
    {"Millimetres1000InTenths", 10, {{27, "1000"}}, {"3", "3", "4"}, {"3.281", "39.37", "1,000"}},
    {"CarryIntoInches", 4, {{27, "25.4"}}, {"0", "1", "0"}, {"0.083", "1.00", "25"}},
    {"CarryStopsAtTwelveInches", 4, {{27, "3655.06"}}, {"11", "12", "0"}, {"11.992", "143.90", "3,655"}},
    {"NegativeFeetTowardMinusInfinity", 4, {{27, "-1000"}}, {"-4", "8", "3"}, {"-3.281", "-39.37", "-1,000"}},
    {"RowKeptAsTyped", 4, {{22, "5"}, {23, "6"}, {24, "2"}}, {"5", "6", "2"}, {"5.542", "66.50", "1,689"}},
    {"RowBoxesWithoutANumberBecomeZero", 4, {{22, "5"}, {23, ""}, {24, "x"}}, {"5", "0", "0"},
     {"5.000", "60.00", "1,524"}},
    {"RowNumeratorAboveTheDenominatorStays", 4, {{24, "6"}, {22, "0"}, {23, "0"}}, {"0", "0", "6"},
     {"0.125", "1.50", "38"}},
    {"Inches12InSixteenths", 16, {{26, "12"}}, {"1", "0", "0"}, {"1.000", "12.00", "305"}},
    {"FeetBoxGroupedAndReadBack", 4, {{27, "1000000"}}, {"3280", "10", "0"}, {"3,280.840", "39,370.08", "1,000,000"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, LengthConversion, ::testing::ValuesIn(kLengthRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConversionsTest, TheRowAsSourceMakesTheFeetBoxTheNextSource)
{
    Select(ConvCategory::Lngth);
    Enter(22, "5");
    Set(23, "6");
    Set(24, "2");
    Calculate();
    // Calculating from the row moves the source to the feet box 25.
    EXPECT_EQ(conv.ConvSrcIndex, 25);

    // Eighths recompute from the feet as displayed, 5.542, not from 5 ft 6 1/2 in.
    view.lengthQuarters = false;
    const Outcome outcome = Fraction(8);
    // The denominator text lands in otherBoxes by name.
    EXPECT_EQ(otherBoxes["txtConvLngthFrac"], "/ 8");
    EXPECT_TRUE(outcome.messages.empty());
    const char* expected[] = {"5", "6", "4", "5.542", "66.50", "1,689"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Text(22 + k), expected[k]) << "box " << 22 + k;
    EXPECT_EQ(conv.ConvFracDenom, 8.0f);
}

TEST_F(ConversionsTest, AFractionOptionWithoutFeetOnlyChangesTheDenominator)
{
    Select(ConvCategory::Lngth);
    Set(27, "1000");  // typed, never converted: box 25 is empty
    view.lengthQuarters = false;
    // Each option only writes "/ n" and stores n, since there are no feet to convert.
    for (int denominator : {2, 10, 16}) {
        SCOPED_TRACE(denominator);
        const Outcome outcome = conv.optConvLngth_Click(denominator, view, format);
        EXPECT_EQ(outcome.texts, (std::vector<BoxText>{{"txtConvLngthFrac", "/ " + std::to_string(denominator)}}));
        EXPECT_TRUE(outcome.messages.empty());
        EXPECT_EQ(conv.ConvFracDenom, static_cast<float>(denominator));
    }
}

TEST_F(ConversionsTest, QuartersWorkBeforeAnyFractionOptionIsClicked)
{
    // Until a fraction option is clicked the denominator is 0; the first length calculation works
    // in quarters and stores 4.
    EXPECT_EQ(conv.ConvFracDenom, 0.0f);
    Select(ConvCategory::Lngth);
    Enter(27, "1000");
    Calculate();
    EXPECT_EQ(conv.ConvFracDenom, 4.0f);
    // 1000 mm in quarters: numerator 1.
    EXPECT_EQ(Text(24), "1");
}

// A row derived from a very large length shows the digits the feet hold, plain, with no exponent.
TEST_F(ConversionsTest, ARowFromAVeryLargeLengthIsPlainDigits)
{
    Select(ConvCategory::Lngth);
    Enter(27, "1E+300");
    EXPECT_TRUE(Calculate().messages.empty());
    // 1E+300 mm is about 3.28E+297 ft, written as plain digits: 15 significant digits and then 283
    // zeros.
    EXPECT_EQ(Text(22), "328083989501312" + std::string(283, '0'));
    EXPECT_EQ(Text(23), "0");
    EXPECT_EQ(Text(24), "0");
    // Box 25 shows the same feet grouped in threes.
    EXPECT_EQ(Text(25).substr(0, 20), "3,280,839,895,013,12");
}

// ---- Values beyond the range of double precision ----

TEST_F(ConversionsTest, AConversionBeyondTheDoubleRangeIsRefusedAndWritesNothing)
{
    struct Row {
        const char* name;
        ConvCategory category;
        Writes input;  // the clicked box first
        int focus;
    };
    const Row rows[] = {
        {"cubic metres without finite litres", ConvCategory::Vol, {{4, "1E+306"}}, 4},
        {"pounds beyond the metric range", ConvCategory::Weight, {{9, "1E+305"}}, 9},
        {"barrels to cubic metres stay finite, the reverse does not", ConvCategory::SVol, {{0, "1.7E+308"}, {1, "850"}}, 0},
        {"Celsius beyond the range", ConvCategory::Temp, {{28, "1E+308"}}, 28},
        {"a row whose inches overflow", ConvCategory::Lngth, {{23, "1.7E+308"}}, 23},
        {"millimetres ten times the largest double feet", ConvCategory::Lngth, {{25, "1E+306"}}, 25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view = ConvView{};
        Select(row.category);
        Enter(row.input.front().first, row.input.front().second);
        for (std::size_t k = 1; k < row.input.size(); ++k)
            Set(row.input[k].first, row.input[k].second);
        // The source set by the click must survive the refusal.
        const std::int16_t before = conv.ConvSrcIndex;
        // Called directly so nothing from a refused outcome is applied.
        const Outcome outcome = conv.cmdConvCalc_Click(view, format);
        EXPECT_TRUE(outcome.texts.empty());
        EXPECT_EQ(outcome.messages,
                  (std::vector<Message>{{"Input problem", kTooLargeText, ConvBox(row.focus), Then::Focus}}));
        EXPECT_EQ(conv.ConvSrcIndex, before);
    }
}

// ---- Gravity ----

struct GravityRow {
    const char* name;
    int source;
    const char* input;
    Writes results;
    // Expected texts of the three GravTableText boxes, which the outcome writes before the
    // results.
    const char* captions[3];
};

void PrintTo(const GravityRow& row, std::ostream* os)
{
    *os << row.name;
}

class GravityConversion : public ConversionsTest, public ::testing::WithParamInterface<GravityRow> {};

TEST_P(GravityConversion, InterpolatesTheOtherTwoAndNamesTheirTables)
{
    const GravityRow& row = GetParam();
    Select(ConvCategory::Gravity);
    Enter(row.source, row.input);
    const Outcome outcome = Calculate();
    EXPECT_TRUE(outcome.messages.empty());
    std::vector<BoxText> expected;
    for (int k = 0; k < 3; ++k)
        expected.push_back({GravTableText(k), row.captions[k]});
    for (const BoxText& t : Boxes(row.results))
        expected.push_back(t);
    // Captions come first in the outcome, then the two computed boxes.
    EXPECT_EQ(outcome.texts, expected);
}

// The source's own caption is empty; the other two name the table behind each result.
#define FROM_DENSITY {"", "ASTM Table 51", "ASTM Table 8"}
#define FROM_API {"ASTM Table 3", "", "ASTM Table 8"}
#define FROM_POUNDS {"ASTM Table 3", "ASTM Table 8", ""}

// Density 800 gives 45.29 API and 6.663 lb/gal; an API below 1 shows no whole digit, like .05.
const GravityRow kGravityRows[] = {
    {"Density800", 13, "800", {{14, "45.29"}, {15, "6.663"}}, FROM_DENSITY},
    {"Density850_3", 13, "850.3", {{14, "34.82"}, {15, "7.084"}}, FROM_DENSITY},
    {"Density1074_9ShowsNoWholeDigit", 13, "1074.9", {{14, ".05"}, {15, "8.958"}}, FROM_DENSITY},
    {"Density654", 13, "654", {{14, "84.83"}, {15, "5.444"}}, FROM_DENSITY},
    {"Density1074_99", 13, "1074.99", {{14, ".04"}, {15, "8.959"}}, FROM_DENSITY},
    {"Api33_3ReadsItsRow", 14, "33.3", {{13, "858.2"}, {15, "7.149"}}, FROM_API},
    {"Api0_7ReadsItsRow", 14, "0.7", {{13, "1069.7"}, {15, "8.915"}}, FROM_API},
    {"Api10", 14, "10", {{13, "999.4"}, {15, "8.328"}}, FROM_API},
    {"Api0", 14, "0", {{13, "1075.3"}, {15, "8.962"}}, FROM_API},
    {"Api84_99", 14, "84.99", {{13, "653.5"}, {15, "5.440"}}, FROM_API},
    {"Api51ReadsTheCorrectedRow", 14, "51", {{13, "775.1"}, {15, "6.455"}}, FROM_API},
    {"Pounds6_5", 15, "6.5", {{13, "780.5"}, {14, "49.73"}}, FROM_POUNDS},
    {"PoundsOnATableEntry", 15, "7.296", {{13, "875.7"}, {14, "30.00"}}, FROM_POUNDS},
    // A fraction that rounds to a whole row stands on the last row; nothing past the table is read.
    {"PoundsJustAboveTheLastEntry", 15, "5.440001", {{13, "653.5"}, {14, "85.00"}}, FROM_POUNDS},
};

INSTANTIATE_TEST_SUITE_P(Rows, GravityConversion, ::testing::ValuesIn(kGravityRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConversionsTest, GravityOutsideItsRangeIsRefusedAndFocusesTheSource)
{
    struct Row {
        int source;
        const char* input;
        const char* title;
        const char* text;
    };
    const char* kDensity = "Density must be greater than 654 and less than 1075 kg/m³";
    const char* kApi = "API must be greater than 0 and less than 85";
    const char* kPounds = "Lb/gall must be greater than 5.440 and less than 8.962";
    const Row rows[] = {
        {13, "653.99", "Input density problem", kDensity}, {13, "1075", "Input density problem", kDensity},
        {14, "-0.01", "Input API problem", kApi},          {14, "85", "Input API problem", kApi},
        {14, "84.999999", "Input API problem", kApi},  // 85 once held in single precision
        {15, "5.44", "Input API problem", kPounds},        {15, "8.962", "Input API problem", kPounds},
        {15, "abc", "Input API problem", kPounds},  // reads as 0 beside a number in box 13
    };
    Select(ConvCategory::Gravity);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        Enter(row.source, row.input);
        Set(13, row.source == 13 ? row.input : "800");  // keeps the scan passing for "abc"
        otherBoxes.clear();
        const Outcome outcome = Calculate();
        EXPECT_TRUE(outcome.texts.empty());
        EXPECT_EQ(outcome.messages, (std::vector<Message>{{row.title, row.text, ConvBox(row.source), Then::Focus}}));
    }
}

TEST_F(ConversionsTest, GravityWithoutASourceInItsGroupDoesNothing)
{
    Select(ConvCategory::Gravity);
    // A click in box 5, outside the gravity group, makes it the source; gravity then writes
    // nothing and warns nothing.
    Apply(conv.txtConvText_Click(5, view.texts, format));
    Set(13, "800");
    const Outcome outcome = Calculate();
    EXPECT_TRUE(outcome.texts.empty());
    EXPECT_TRUE(outcome.messages.empty());
}

TEST_F(ConversionsTest, GravityDensityOrApiSourceWithoutANumberGetsNumbertest)
{
    Select(ConvCategory::Gravity);
    // Clicking 13 or 14 makes it the source and empties the group; the pounds set afterwards are
    // not the source, so the empty source fails.
    for (int source : {13, 14}) {
        SCOPED_TRACE(source);
        Apply(conv.txtConvText_Click(source, view.texts, format));
        Set(15, "7.296");
        const Outcome outcome = Calculate();
        EXPECT_TRUE(outcome.texts.empty());
        EXPECT_EQ(outcome.messages, std::vector<Message>{kNotNumeric});
    }
    // Pounds per gallon typed with a unit is no number either: the scan finds none.
    Enter(15, "7.3 lb");
    EXPECT_EQ(Calculate().messages, std::vector<Message>{kNotNumeric});
}

// The row derived from the feet is written in the locale's digits, like every box beside it.
TEST_F(ConversionsTest, TheRowIsWrittenInTheLocalesDigits)
{
    // A format with its own decimal point, group separator and zero digit; the minus sign stays
    // ASCII.
    format = NumberFormat{.decimalPoint = "\u066B", .groupSeparator = "\u066C", .zeroDigit = "\u0660",
                          .minusSign = "-"};
    Select(ConvCategory::Lngth);
    Enter(27, "-1000");
    Calculate();
    // -1000 mm gives the row -4, 8, 3 as under English, each in the format's digits.
    EXPECT_EQ(Text(22), "-\u0664");
    EXPECT_EQ(Text(23), "\u0668");
    EXPECT_EQ(Text(24), "\u0663");
    EXPECT_EQ(Text(25), "-\u0663\u066B\u0662\u0668\u0661");
}

TEST_F(ConversionsTest, UnderTheDecimalCommaThePoundsBoxReadsTheCommaAndThePoint)
{
    format = kDeDe;
    Select(ConvCategory::Gravity);
    Enter(15, "7,3");
    const Outcome comma = Calculate();
    Enter(15, "7.300");  // a number by the locale's grouping, so the scan passes
    const Outcome point = Calculate();
    EXPECT_TRUE(comma.messages.empty());
    EXPECT_EQ(comma.texts, point.texts);
    // TextOf finds the text written for box 14: 7,3 lb/gal give 29,90 API.
    EXPECT_EQ(*comma.TextOf(ConvBox(14)), "29,90");

    // The density and API boxes read the locale's way.
    Enter(13, "850,3");
    EXPECT_EQ(*Calculate().TextOf(ConvBox(14)), "34,82");
}

}  // namespace
}  // namespace zelvo::conversions
