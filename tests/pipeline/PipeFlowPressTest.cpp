/*
 * Checks the pipeline pressure-and-flow calculator at three levels. The first is one section's
 * friction and fittings losses, computed from fields set directly. The second is how the panel's
 * text boxes are read into those fields. The third is the two whole calculations, which turn an
 * inlet pressure into a flow or a flow into an inlet pressure and return the texts to show. Inputs
 * are built as PipeHTexts from Design plus index/text overrides, and results are compared as
 * ordered (box, text) pairs or as figures matched to their printed digits. The object keeps state
 * between calls, notably the regime flags in PipeHRegime, so several tests reuse one PipeFlowPress
 * to show which results do or do not depend on the call before.
 */
#include "pipeline/Head.h"
#include "pipeline/PipeFlowPress.h"
#include "support/NumberFormats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using zelvo::pipeline::HeadToKPa;
using zelvo::pipeline::KPaToHead;
using zelvo::pipeline::PipeFlowPress;
using zelvo::pipeline::PipeHFault;
using zelvo::pipeline::PipeHTexts;
using zelvo::pipeline::RoundCount;
using zelvo::pipeline::TransitionWeight;
using zelvo::runtime::NumberFormat;
using zelvo::runtime::Outcome;
using zelvo::runtime::Then;

namespace {

using zelvo::test::kDeDe;
using zelvo::test::kEnUs;

// The value agrees with a figure to every digit the figure gives.
void ExpectFigure(double actual, const std::string& figure)
{
    // The digits after the point set the tolerance to half a unit in the last place. "0.02822343"
    // has eight decimals, so the value may differ by 5e-9; "18" has none and allows 0.5.
    const auto point = figure.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(figure.size() - point - 1);
    EXPECT_NEAR(actual, std::stod(figure), 0.5 * std::pow(10.0, -decimals)) << "figure " << figure;
}

// Gives the name a text box carries in Outcome texts and messages, so expected writes can be built
// from indices.
std::string Box(int i)
{
    return "txtPipeHText_" + std::to_string(i);
}

// The panel as it starts, boxes 17 to 24 empty.
PipeHTexts Design()
{
    // In these tests the boxes are used as follows: 0 to 2 section lengths, 3 to 5 tees, 6 to 8
    // bends, 9 to 11 rises in metres, 12 the outlet head, 13 roughness, 14 viscosity, 15 density
    // and 16 the number of pipelines. The three combo texts are the section diameters, and the
    // placeholder text leaves a section out of use.
    return PipeHTexts{
        {"Select or Input", "Select or Input", "Select or Input"},
        {"", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0.15", "10", "840.0", "1"}};
}

// Takes the panel by value and overwrites each listed box; indices are cast unchecked, so each
// must be a box the panel holds.
PipeHTexts Set(PipeHTexts t, std::vector<std::pair<int, std::string>> boxes)
{
    for (auto& [i, text] : boxes)
        t.txtPipeHText[static_cast<std::size_t>(i)] = std::move(text);
    return t;
}

// One 102.3 mm section, 1000 m long, with no tees, bends or rise; the extra boxes are applied last
// and so override these.
PipeHTexts Example1(std::vector<std::pair<int, std::string>> boxes = {})
{
    PipeHTexts t = Design();
    t.ComPipeHText[0] = "102.3";
    t.txtPipeHText[0] = "1000";
    return Set(std::move(t), std::move(boxes));
}

// Two sections: 102.3 mm over 1000 m with 2 tees, 4 bends and a 5 m rise, then 77.9 mm over 500 m
// with no tees, 2 bends and a 10 m rise. The 15 m of rise is 123.56379 kPa at 840 kg/m³.
PipeHTexts Example2(std::vector<std::pair<int, std::string>> boxes = {})
{
    PipeHTexts t = Design();
    t.ComPipeHText[0] = "102.3";
    t.ComPipeHText[1] = "77.9";
    t = Set(std::move(t), {{0, "1000"}, {1, "500"}, {3, "2"}, {4, "0"}, {6, "4"}, {7, "2"}, {9, "5"}, {10, "10"}});
    return Set(std::move(t), std::move(boxes));
}

// Keeps the outcome's order, so comparisons also check the order in which a calculation writes its
// boxes.
std::vector<std::pair<std::string, std::string>> Texts(const Outcome& outcome)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& t : outcome.texts)
        texts.emplace_back(t.box, t.text);
    return texts;
}

// ---------------------------------------------------------------------------------------------
// One section's hydraulics

// The worked section: 202.7 mm, 1000 m, 0.15 mm, 10 cSt, 840.0 kg/m³, 2 T branches, 4 bends.
PipeFlowPress WorkedSection(double flow, float flag = 0.0f)
{
    // The fields are set directly, so PipeHInputs plays no part; flag seeds the regime flag of
    // section 0, whose results the tests read back.
    PipeFlowPress m;
    m.PipeHPi = 3.14159265358979;
    m.PipeHID[0] = 202.7f;
    m.PipeHLength[0] = 1000.0f;
    m.PipeHRoughness = 0.15f;
    m.PipeHViscosity = 10.0f;
    m.PipeHDensity = 840.0f;
    m.PipeHTees[0] = 2;
    m.PipeHBends[0] = 4;
    m.PipeHRegime[0] = flag;
    m.PipeHSec = 0;
    m.PipeHFlow = flow;
    return m;
}

// One flow through the worked section with its expected figures; an empty optional marks a figure
// the row does not check.
struct SectionExample {
    const char* name;
    double flow;
    std::string re;
    std::optional<std::string> factor;
    std::optional<int> passes;
    std::string lossPa;
    // Regime flag expected after one call that started from flag 0.
    float flag;
    std::optional<std::string> fittings;
    std::optional<std::string> weight;
};

// The Reynolds number is linear in flow: 17448.33 at 100 m³/h gives 3489.666 at 20 and 1744.833 at
// 10. The rows therefore fall above, inside and below the 2000 to 4000 band.
const std::vector<SectionExample> kSectionExamples = {
    {"Colebrook_100", 100, "17448.33", "0.02822343", 26, "43331.69", 0.0f, "1.387293", {}},
    {"Blend_20", 20, "3489.666", "0.02592170", 28, "1591.913", 1.0f, "0.05096614", "0.1300528"},
    {"Laminar_10", 10, "1744.833", {}, {}, "563.1472", 0.0f, {}, {}},
};

// Lets gtest name a failing row by its name instead of dumping its bytes.
void PrintTo(const SectionExample& row, std::ostream* os)
{
    *os << row.name;
}

class SectionExampleTest : public testing::TestWithParam<SectionExample> {};

TEST_P(SectionExampleTest, GivesTheWorkedFigures)
{
    const SectionExample& row = GetParam();
    PipeFlowPress m = WorkedSection(row.flow);
    // A sentinel no calculation here produces. If it survives, PipeHFriction wrote no friction
    // factor, which is what the laminar row expects.
    constexpr double kUntouched = 0.123;
    m.PipeHFf = kUntouched;
    ASSERT_EQ(m.PipeHFriction(), PipeHFault::None);
    // PipeHFittings comes after PipeHFriction because it works from the Reynolds number and factor
    // that call leaves behind.
    m.PipeHFittings();

    ExpectFigure(m.PipeHRe[0], row.re);
    ExpectFigure(m.PipeHLoss[0], row.lossPa);
    EXPECT_EQ(m.PipeHRegime[0], row.flag);
    if (row.factor) {
        ExpectFigure(m.PipeHFf, *row.factor);
        EXPECT_EQ(m.factorPasses, *row.passes);
        EXPECT_NEAR(m.PipeHRatio, 1.0, 1e-10);
    } else {
        EXPECT_EQ(m.PipeHFf, kUntouched);
    }
    if (row.fittings)
        ExpectFigure(m.PipeHFitLoss[0], *row.fittings);
    // Only the band row checks TransitionWeight: Re 3489.666 weighs 0.1300528.
    if (row.weight)
        ExpectFigure(TransitionWeight(m.PipeHRe[0]), *row.weight);
}

// Test names come from the row names, which is why those are plain identifiers such as Blend_20.
INSTANTIATE_TEST_SUITE_P(Hydraulics, SectionExampleTest, testing::ValuesIn(kSectionExamples),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Hydraulics, VelocityOfTheWorkedSection)
{
    // Re = V·D/ν with ν = 1e-5 m²/s, D = 0.2026999969 m.
    PipeFlowPress m = WorkedSection(100);
    ASSERT_EQ(m.PipeHFriction(), PipeHFault::None);
    // Multiplying by ν and dividing by D turns Re back into velocity. 100 m³/h is 0.027778 m³/s
    // through 0.032270 m² of bore, which is 0.8608 m/s; a fifth of the flow gives a fifth of that.
    ExpectFigure(m.PipeHRe[0] * 1e-5 / (double(202.7f) / 1000), "0.8607958");
    m = WorkedSection(20);
    ASSERT_EQ(m.PipeHFriction(), PipeHFault::None);
    ExpectFigure(m.PipeHRe[0] * 1e-5 / (double(202.7f) / 1000), "0.1721592");
}

// What one call does by flag on entry and Reynolds number. Hagen-Poiseuille losses are linear in
// the flow, so the laminar loss at 20 and 100 m³/h is 2 and 10 times the one at 10 m³/h.
struct FlagRow {
    // laminarLoss means the loss equals the Hagen-Poiseuille figure, factorComputed means PipeHFf
    // was overwritten, and flagOut is PipeHRegime[0] after one call.
    const char* name;
    float flagIn;
    double flow;
    bool laminarLoss;
    bool factorComputed;
    float flagOut;
};

// Flag 0 becomes 1 only inside the band. Flag 1 becomes 2 below the band and 3 above it. Flags 2
// and 3 come out unchanged. Flag 2 keeps the laminar loss even above the band, though it still
// computes a factor there. Flag 3 computes a factor even below the band while keeping the laminar
// loss.
const std::vector<FlagRow> kFlagTable = {
    {"F0_Below", 0, 10, true, false, 0},  {"F0_Band", 0, 20, false, true, 1},
    {"F0_Above", 0, 100, false, true, 0}, {"F1_Below", 1, 10, true, false, 2},
    {"F1_Band", 1, 20, false, true, 1},   {"F1_Above", 1, 100, false, true, 3},
    {"F2_Below", 2, 10, true, false, 2},  {"F2_Band", 2, 20, true, false, 2},
    {"F2_Above", 2, 100, true, true, 2},  {"F3_Below", 3, 10, true, true, 3},
    {"F3_Band", 3, 20, false, true, 3},   {"F3_Above", 3, 100, false, true, 3},
};

void PrintTo(const FlagRow& row, std::ostream* os)
{
    *os << row.name;
}

class FlagTableTest : public testing::TestWithParam<FlagRow> {};

TEST_P(FlagTableTest, MovesTheFlagAndChoosesTheLoss)
{
    const FlagRow& row = GetParam();
    PipeFlowPress m = WorkedSection(row.flow, row.flagIn);
    constexpr double kUntouched = 0.5;
    m.PipeHFf = kUntouched;
    ASSERT_EQ(m.PipeHFriction(), PipeHFault::None);
    EXPECT_EQ(m.PipeHRegime[0], row.flagOut);
    // Whether the sentinel was overwritten tells whether this call computed a factor.
    EXPECT_EQ(m.PipeHFf != kUntouched, row.factorComputed);
    if (row.laminarLoss) {
        // 10 m³/h gives 563.1472 Pa, so the same laminar law gives 5631.472 Pa at 100 m³/h.
        EXPECT_NEAR(m.PipeHLoss[0], 563.1472 * row.flow / 10, 1e-3);
    } else {
        EXPECT_GT(m.PipeHLoss[0], 563.1472 * row.flow / 10 * 1.2);  // turbulent losses are larger
    }

    // The fittings use this call's factor, or the laminar 64 / Re when it computed none.
    m.PipeHFittings();
    EXPECT_EQ(m.fittingsFactor, row.factorComputed ? m.PipeHFf : 64 / m.PipeHRe[0]);
}

INSTANTIATE_TEST_SUITE_P(Hydraulics, FlagTableTest, testing::ValuesIn(kFlagTable),
                         [](const auto& test) { return std::string(test.param.name); });

// A section like the worked one, with a viscosity and a flow that give a Reynolds number of
// exactly `re`: the flow is bisected down to neighbouring doubles for one viscosity after another.
std::optional<PipeFlowPress> SectionAtExactRe(double re)
{
    // Runs PipeHFriction on a fresh section only to read back the Reynolds number; the fault code
    // is ignored here.
    auto reAt = [](float viscosity, double flow) {
        PipeFlowPress m = WorkedSection(flow);
        m.PipeHViscosity = viscosity;
        (void)m.PipeHFriction();
        return m.PipeHRe[0];
    };
    // No single viscosity need have a double flow landing exactly on the wanted Re, so the search
    // tries 5 to 39.75 cSt in steps of 0.25 until one does.
    for (float viscosity = 5.0f; viscosity < 40.0f; viscosity += 0.25f) {
        double lo = 0;
        double hi = 1e4;
        // Bisects the flow over 0 to 1e4 m³/h, keeping Re(lo) below re and Re(hi) at or above it,
        // until lo and hi are neighbouring doubles. The ternary picks which bound takes mid, and
        // the explicit check stops the loop should rounding make mid equal a bound.
        while (std::nextafter(lo, hi) < hi) {
            const double mid = lo + (hi - lo) / 2;
            if (mid <= lo || mid >= hi)
                break;
            (reAt(viscosity, mid) < re ? lo : hi) = mid;
        }
        // Only an exact match counts, and either neighbour may be the one.
        for (double flow : {lo, hi}) {
            if (reAt(viscosity, flow) == re) {
                // A fresh section is returned, so its flag is 0 and no earlier call's results
                // remain in it.
                PipeFlowPress m = WorkedSection(flow);
                m.PipeHViscosity = viscosity;
                return m;
            }
        }
    }
    // Reached only when every viscosity missed; the caller's ASSERT_TRUE then fails.
    return std::nullopt;
}

TEST(Hydraulics, BandEdgesBelongToTheBand)
{
    // Both band edges, Re 2000 and 4000, take the blended route rather than the laminar law.
    for (double re : {2000.0, 4000.0}) {
        SCOPED_TRACE(re);
        auto found = SectionAtExactRe(re);
        ASSERT_TRUE(found);
        PipeFlowPress& m = *found;
        ASSERT_EQ(m.PipeHFriction(), PipeHFault::None);
        ASSERT_EQ(m.PipeHRe[0], re);
        EXPECT_EQ(m.PipeHRegime[0], 1.0f);  // set only by the transition step
        // Darcy-Weisbach with the blended factor, not Hagen-Poiseuille.
        const double bore = double(202.7f) / 1000;
        // The flow in m³/h is turned into m³/s and divided by the bore area πD²/4 to give the
        // velocity. The loss is then f·(L/D)·ρv²/2 with L = 1000 m, written in this order so that
        // a 1e-9 tolerance holds.
        const double v = m.PipeHFlow / 3600 * 4 / 3.14159265358979 / (bore * bore);
        EXPECT_NEAR(m.PipeHLoss[0], v * v * 840.0 * m.PipeHFf * 1000 / 2 / bore, 1e-9);
        EXPECT_GT(m.PipeHFf, 64 / re);
    }
}

TEST(Hydraulics, HeldTurbulentTakesColebrookInTheBand)
{
    // 20 · 3000 / 3489.666 m³/h puts Re at 3000, mid-band. Starting from flag 0 it blends to
    // 0.03788, while a held flag 3 keeps Colebrook's 0.04418.
    PipeFlowPress blended = WorkedSection(20 * 3000 / 3489.666);
    ASSERT_EQ(blended.PipeHFriction(), PipeHFault::None);
    EXPECT_NEAR(blended.PipeHFf, 0.03788, 0.000005);
    PipeFlowPress held = WorkedSection(20 * 3000 / 3489.666, 3.0f);
    ASSERT_EQ(held.PipeHFriction(), PipeHFault::None);
    EXPECT_NEAR(held.PipeHFf, 0.04418, 0.000005);
}

TEST(Hydraulics, HeldLaminarStaysLaminarAboveTheBand)
{
    // The linear Re law gives the flows for Re 1500 and Re 5000.
    const double re1500 = 10 * 1500 / 1744.833;
    const double re5000 = 10 * 5000 / 1744.833;
    PipeFlowPress m = WorkedSection(re1500, 1.0f);
    ASSERT_EQ(m.PipeHFriction(), PipeHFault::None);
    EXPECT_EQ(m.PipeHRegime[0], 2.0f);
    EXPECT_NEAR(m.PipeHLoss[0], 563.1472 * re1500 / 10, 1e-3);

    // The same object is reused, so the second call sees the flag 2 that the first call set.
    m.PipeHFlow = re5000;
    ASSERT_EQ(m.PipeHFriction(), PipeHFault::None);
    EXPECT_EQ(m.PipeHRegime[0], 2.0f);
    EXPECT_NEAR(m.PipeHLoss[0], 563.1472 * re5000 / 10, 1e-3);

    PipeFlowPress fresh = WorkedSection(re5000);
    ASSERT_EQ(fresh.PipeHFriction(), PipeHFault::None);
    // A held laminar section still computes the factor at Re 5000, equal to that of a fresh
    // section, though its loss stays laminar.
    EXPECT_EQ(m.PipeHFf, fresh.PipeHFf);
}

TEST(Hydraulics, NoFlowNoLoss)
{
    // At zero flow Re is 0, both losses are exactly 0, and the factor keeps its preset 0.03.
    PipeFlowPress m = WorkedSection(0);
    m.PipeHFf = 0.03;
    ASSERT_EQ(m.PipeHFriction(), PipeHFault::None);
    m.PipeHFittings();
    EXPECT_EQ(m.PipeHRe[0], 0.0);
    EXPECT_EQ(m.PipeHLoss[0], 0.0);
    EXPECT_EQ(m.PipeHFitLoss[0], 0.0);
    EXPECT_EQ(m.PipeHFf, 0.03);
}

TEST(Hydraulics, NoFittingsNoFittingsLoss)
{
    for (double flow : {10.0, 20.0, 100.0}) {
        PipeFlowPress m = WorkedSection(flow);
        // With no tees or bends the fittings loss is exactly zero at laminar, band and turbulent
        // flows alike.
        m.PipeHTees[0] = 0;
        m.PipeHBends[0] = 0;
        ASSERT_EQ(m.PipeHFriction(), PipeHFault::None);
        m.PipeHFittings();
        EXPECT_EQ(m.PipeHFitLoss[0], 0.0);
    }
}

TEST(Hydraulics, BracketOutsideZeroToOneIsAFault)
{
    // A roughness of 800 mm or -800 mm on a 202.7 mm bore returns PipeHFault::Roughness.
    for (float roughness : {800.0f, -800.0f}) {
        PipeFlowPress m = WorkedSection(100);
        m.PipeHRoughness = roughness;
        EXPECT_EQ(m.PipeHFriction(), PipeHFault::Roughness);
    }
}

// ---------------------------------------------------------------------------------------------
// Inputs and horsepower

TEST(Inputs, WorkedExampleTakesEveryValueInItsPrecision)
{
    PipeHTexts t = Design();
    t.ComPipeHText = {"202.7", "154.1", "Select or Input"};
    // Boxes 2 and 5 hold junk but belong to the third section, which its placeholder diameter
    // leaves unused, so they must not cause a refusal.
    t = Set(std::move(t), {{0, "1000"}, {1, "500"}, {3, "2"}, {4, "1"}, {6, "4"}, {7, "3"}, {9, "5"},
                           {10, "-2"}, {12, "10"}, {16, "2"}, {2, "junk"}, {5, "junk"}});
    // The presets show what reading does to slots it does not parse: the third section's diameter
    // and rise stay, while all three regime flags are cleared to 0.
    PipeFlowPress m;
    m.PipeHID[2] = 55.0f;
    m.PipeHRiseKPa[2] = 7.0;
    m.PipeHRegime = {3.0f, 2.0f, 1.0f};
    ASSERT_FALSE(m.PipeHInputs(t, kEnUs));

    EXPECT_EQ(m.PipeHPi, 3.14159265358979);
    EXPECT_EQ(m.PipeHSecs, 1);
    EXPECT_EQ(m.PipeHID[0], 202.7f);
    EXPECT_EQ(m.PipeHID[1], 154.1f);
    // The float field holds 202.7 as 202.6999969482421875, and the figures downstream are derived
    // from that value.
    EXPECT_EQ(double(m.PipeHID[0]), 202.6999969482421875);
    EXPECT_EQ(m.PipeHLength[0], 1000.0f);
    EXPECT_EQ(m.PipeHLength[1], 500.0f);
    EXPECT_EQ(m.PipeHTees[0], 2);
    EXPECT_EQ(m.PipeHTees[1], 1);
    EXPECT_EQ(m.PipeHBends[0], 4);
    EXPECT_EQ(m.PipeHBends[1], 3);
    // A 5 m rise at 840 kg/m³ is 41.18793 kPa, -2 m is -16.475172 kPa, and the 10 m outlet head is
    // 82.37586 kPa.
    ExpectFigure(m.PipeHRiseKPa[0], "41.18793");
    ExpectFigure(m.PipeHRiseKPa[1], "-16.475172");
    ExpectFigure(m.PipeHOutHeadKPa, "82.37586");
    EXPECT_EQ(m.PipeHRoughness, 0.15f);
    EXPECT_EQ(m.PipeHViscosity, 10.0f);
    EXPECT_EQ(m.PipeHDensity, 840.0f);
    EXPECT_EQ(m.PipeHPipes, 2.0);
    EXPECT_EQ(m.PipeHID[2], 55.0f);
    EXPECT_EQ(m.PipeHRiseKPa[2], 7.0);
    EXPECT_EQ(m.PipeHRegime, (std::array<float, 3>{0, 0, 0}));
}

TEST(Inputs, SectionsInUseCountTheDiameterBoxes)
{
    struct Row {
        const char* second;
        const char* third;
        int secs;
    };
    // PipeHSecs counts the second and third diameter boxes that hold something other than the
    // placeholder or empty, and sections 0 through that count are read. A lone third diameter
    // therefore makes section 1 be read.
    for (const Row& row : {Row{"Select or Input", "Select or Input", 0}, Row{"77.9", "52.5", 2},
                           Row{"Select or Input", "52.5", 1}, Row{"", "", 0}}) {
        SCOPED_TRACE(std::string(row.second) + "|" + row.third);
        // Lengths go into boxes 1 and 2 so that any section read has one.
        PipeHTexts t = Example1({{1, "1"}, {2, "1"}});
        t.ComPipeHText[1] = row.second;
        t.ComPipeHText[2] = row.third;
        PipeFlowPress m;
        const auto refused = m.PipeHInputs(t, kEnUs);
        EXPECT_EQ(m.PipeHSecs, row.secs);
        // Only the third diameter: section 1 is read, and its diameter is no number.
        if (row.secs == 1) {
            ASSERT_TRUE(refused && refused->IsNotNumeric() && refused->messages[0].box == "ComPipeHText_1");
        } else {
            EXPECT_FALSE(refused);
        }
    }
}

TEST(Inputs, CountsRoundHalvesToEven)
{
    // Halves go to the even neighbour in either sign, 2.5 to 2 and 3.5 to 4; anything that rounds
    // outside -32768 to 32767 gives no value.
    const std::vector<std::pair<double, int>> rows = {{2.5, 2}, {3.5, 4}, {2.6, 3}, {-2.5, -2}, {32767.4, 32767}};
    for (auto [typed, count] : rows) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(RoundCount(typed), count);
    }
    PipeFlowPress m;
    ASSERT_FALSE(m.PipeHInputs(Example1({{3, "2.5"}, {6, "3.5"}}), kEnUs));
    EXPECT_EQ(m.PipeHTees[0], 2);
    EXPECT_EQ(m.PipeHBends[0], 4);
    // 32767.5 rounds to the even 32768, one past the 16-bit range, while -32768.4 still rounds
    // inside it.
    EXPECT_FALSE(RoundCount(32767.5));
    EXPECT_FALSE(RoundCount(-32768.6));
    EXPECT_EQ(RoundCount(-32768.4), -32768);
    EXPECT_FALSE(RoundCount(1e300));
}

TEST(Inputs, HeadConversionFollowsTheGivenOrder)
{
    ExpectFigure(HeadToKPa(10, 840.0f), "82.37586");
    // Exact equality pins the product order h · 0.01² · (ρ/1000) · 98066.5, since regrouping a
    // floating-point product can change its last bit.
    EXPECT_EQ(HeadToKPa(10, 840.0), 10 * std::pow(0.01, 2) * (840.0 / 1000) * 98066.5);
    EXPECT_NEAR(KPaToHead(HeadToKPa(60.7, 840.0), 840.0), 60.7, 1e-12);
    // The outlet head with the density of the same calculation, also the first time.
    PipeFlowPress m;
    ASSERT_FALSE(m.PipeHInputs(Example1({{12, "10"}}), kEnUs));
    ExpectFigure(m.PipeHOutHeadKPa, "82.37586");
    // Density 1000 gives 98.0665 kPa, so the outlet head is converted with the density read in
    // that same call, not one left from the call before.
    ASSERT_FALSE(m.PipeHInputs(Example1({{12, "10"}, {15, "1000"}}), kEnUs));
    EXPECT_EQ(m.PipeHOutHeadKPa, HeadToKPa(10, 1000));
}

TEST(Horsepower, WholeWithAtLeastTwoDigits)
{
    struct Row {
        double flow;
        double head;
        const char* shown;
    };
    // Horsepower shows as a whole number padded to two digits, 1 as "01" and 0 as "00", and is
    // grouped with the locale's thousands separator.
    for (const Row& row : {Row{100, 50, "18"}, Row{1000, 150, "547"}, Row{10, 20, "01"},
                           Row{1000, 338.4, "1,235"}, Row{0, 20, "00"}}) {
        SCOPED_TRACE(row.shown);
        PipeFlowPress m;
        m.PipeHFlow = row.flow;
        m.PipeHHeadM = row.head;
        Outcome out;
        m.PipeHHorsepower(out, kEnUs);
        EXPECT_EQ(Texts(out), (decltype(Texts(out)){{"txtPipeHText_24", row.shown}}));
    }
}

// ---------------------------------------------------------------------------------------------
// The two modes

enum class Mode { Flow, Press };

// shown lists the expected writes in order, while the flow and pressure figures check the
// unrounded fields behind them; an empty member is not checked.
struct ModeExample {
    const char* name;
    std::function<PipeHTexts()> boxes;
    Mode mode;
    std::vector<std::pair<std::string, std::string>> shown;
    std::optional<long> passes = {};
    std::optional<std::string> flow = {};      // per pipeline, kl/hour
    std::optional<std::string> pressure = {};  // inlet, kPa
};

// Turns box indices into box names, so expected writes can be listed as (index, text) pairs.
std::vector<std::pair<std::string, std::string>> Shown(std::vector<std::pair<int, std::string>> boxes)
{
    std::vector<std::pair<std::string, std::string>> shown;
    for (auto& [i, text] : boxes)
        shown.emplace_back(Box(i), std::move(text));
    return shown;
}

// Flow mode takes the inlet pressure in box 18, or a head in metres in box 17, and solves for the
// flow. Pressure mode takes the flow in box 20, or a velocity in box 19, and gives the inlet
// pressure. Box 20 shows the flow over all pipelines, so two lines show 70 while PipeHFlow stays
// 35.11234. Boxes 21 and 22 give each section's Reynolds number: 13,829 · 102.3 / 77.9 ≈ 18,161.
// Example 2's static head is 123.56379 + 82.37586 = 205.93965 kPa.
const std::vector<ModeExample> kModeExamples = {
    {"Ex1_Flow_500kPa", [] { return Example1({{18, "500"}}); }, Mode::Flow,
     Shown({{18, "500"}, {17, "60.7"}, {20, "61"}, {19, "2.07"}, {21, "21,127"}, {24, "14"}}), 14, "61.10772"},
    {"Ex1_Press_60", [] { return Example1({{20, "60"}}); }, Mode::Press,
     Shown({{18, "484"}, {17, "58.7"}, {19, "2.03"}, {20, "60"}, {21, "20,744"}, {24, "13"}}), {}, {}, "483.5580"},
    {"Ex1_Press_26", [] { return Example1({{20, "26"}}); }, Mode::Press,
     Shown({{18, "107"}, {17, "13"}, {19, "0.88"}, {20, "26"}, {21, "8,989"}, {24, "01"}}), {}, {}, "107.2682"},
    {"Ex2_Press_40", [] { return Example2({{20, "40"}}); }, Mode::Press,
     Shown({{18, "802"}, {17, "97.4"}, {19, "2.33"}, {20, "40"}, {21, "13,829"}, {22, "18,161"}, {24, "14"}}), {}, {},
     "802.1260"},
    {"Ex2_Flow_802kPa", [] { return Example2({{18, "802.126"}}); }, Mode::Flow,
     Shown({{18, "802"}, {17, "97.4"}, {20, "40"}, {19, "2.33"}, {21, "13,829"}, {22, "18,161"}, {24, "14"}}), 22,
     "40.0000"},
    {"Ex2_Flow_80m", [] { return Example2({{17, "80"}}); }, Mode::Flow,
     Shown({{18, "659"}, {17, "80.0"}, {20, "35"}, {19, "2.05"}, {21, "12,139"}, {22, "15,942"}, {24, "10"}}), 24,
     "35.11234"},
    {"Ex2_Flow_80m_TwoLines", [] { return Example2({{17, "80"}, {16, "2"}}); }, Mode::Flow,
     Shown({{18, "659"}, {17, "80.0"}, {20, "70"}, {19, "2.05"}, {21, "12,139"}, {22, "15,942"}, {24, "10"}}), 24,
     "35.11234"},
    {"Ex2_Press_40_OutletHead", [] { return Example2({{20, "40"}, {12, "10"}}); }, Mode::Press,
     Shown({{18, "885"}, {17, "107.4"}, {19, "2.33"}, {20, "40"}, {21, "13,829"}, {22, "18,161"}, {24, "16"}}), {},
     {}, "884.5019"},
    // The performance note's slow solves, near the static head of 205.93965 kPa.
    {"Ex2_Flow_210kPa_Slow", [] { return Example2({{18, "210"}, {12, "10"}}); }, Mode::Flow, {}, 1506},
    {"Ex2_Flow_206kPa_Slowest", [] { return Example2({{18, "206"}, {12, "10"}}); }, Mode::Flow, {}, 82812},
    // Pairs holding two numbers: 18 governs in mode 0, 20 in mode 1.
    {"Ex1_Flow_BothPressures", [] { return Example1({{17, "50"}, {18, "500"}}); }, Mode::Flow,
     Shown({{18, "500"}, {17, "60.7"}, {20, "61"}, {19, "2.07"}, {21, "21,127"}, {24, "14"}}), 14},
    {"Ex1_Press_BothRates", [] { return Example1({{19, "9"}, {20, "60"}}); }, Mode::Press,
     Shown({{18, "484"}, {17, "58.7"}, {19, "2.03"}, {20, "60"}, {21, "20,744"}, {24, "13"}})},
    {"Ex1_Press_Velocity", [] { return Example1({{19, "2.03"}}); }, Mode::Press,
     Shown({{18, "485"}, {17, "58.8"}, {19, "2.03"}, {20, "60"}, {21, "20,767"}, {24, "13"}})},
    // A Reynolds number below 9.5 shows two digits.
    {"Ex1_Press_Creeping", [] { return Example1({{19, "0.000489"}}); }, Mode::Press,
     Shown({{18, "0"}, {17, "0"}, {19, "0.00"}, {20, "0"}, {21, "05"}, {24, "00"}})},
};

void PrintTo(const ModeExample& row, std::ostream* os)
{
    *os << row.name;
}

class ModeExampleTest : public testing::TestWithParam<ModeExample> {};

TEST_P(ModeExampleTest, ShowsTheWorkedBoxes)
{
    const ModeExample& row = GetParam();
    PipeFlowPress m;
    // A fresh object per row, so no flag or flow carries over from another example.
    const Outcome out = row.mode == Mode::Flow ? m.PipeHFlowCalc(row.boxes(), kEnUs)
                                               : m.PipeHPressCalc(row.boxes(), kEnUs);
    // The streamed text is evaluated only when the expectation fails, that is when a message
    // exists, so messages[0] is then present.
    EXPECT_TRUE(out.messages.empty()) << out.messages[0].text;
    if (!row.shown.empty()) {
        EXPECT_EQ(Texts(out), row.shown);
    }
    if (row.passes) {
        EXPECT_EQ(m.solvePasses, *row.passes);
    }
    if (row.flow) {
        ExpectFigure(m.PipeHFlow, *row.flow);
    }
    if (row.pressure) {
        ExpectFigure(m.PipeHInletKPa, *row.pressure);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeExampleTest, testing::ValuesIn(kModeExamples),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Modes, SectionFiguresOfExampleTwo)
{
    PipeFlowPress m;
    ASSERT_TRUE(m.PipeHPressCalc(Example2({{20, "40"}}), kEnUs).messages.empty());
    // The inlet pressure is the sum of the rises and of both sections' friction and fittings
    // losses: 41.18793 + 82.37586 + 231.7361 + 3.744365 + 441.4317 + 1.650038 ≈ 802.126 kPa, which
    // box 18 shows as 802.
    ExpectFigure(m.PipeHRiseKPa[0], "41.18793");
    ExpectFigure(m.PipeHRiseKPa[1], "82.37586");
    ExpectFigure(m.PipeHLoss[0], "231.7361");
    ExpectFigure(m.PipeHFitLoss[0], "3.744365");
    ExpectFigure(m.PipeHLoss[1], "441.4317");
    ExpectFigure(m.PipeHFitLoss[1], "1.650038");
    ExpectFigure(m.PipeHHeadM, "97.4");
    // The wider section runs slower.
    EXPECT_NEAR(m.PipeHFlow / 3600 * 4 / 3.14159265358979 / std::pow(double(102.3f) / 1000, 2), 1.35, 0.005);
}

TEST(Modes, PressureThenFlowGivesTheRateBack)
{
    PipeFlowPress m;
    const Outcome pressure = m.PipeHPressCalc(Example2({{20, "40"}}), kEnUs);
    PipeHTexts t = Example2();
    // Each written text goes back into the box whose index follows the name prefix.
    for (const auto& [box, text] : Texts(pressure))
        t.txtPipeHText[std::stoul(box.substr(std::string("txtPipeHText_").size()))] = text;
    // The flow run reads box 18's rounded "802" and still shows 40, so rounding the pressure to
    // whole kPa does not change the flow shown.
    const Outcome flow = m.PipeHFlowCalc(t, kEnUs);
    ASSERT_TRUE(flow.TextOf("txtPipeHText_20"));
    EXPECT_EQ(*flow.TextOf("txtPipeHText_20"), "40");
    EXPECT_EQ(*flow.TextOf("txtPipeHText_18"), "802");
}

// Laminar fittings take their own 64 / Re, so what came before does not matter.
TEST(Modes, LaminarAnswerDoesNotDependOnTheCalculationBefore)
{
    PipeFlowPress m;
    const PipeHTexts laminar = Example2({{20, "4"}});
    const Outcome first = m.PipeHPressCalc(laminar, kEnUs);
    const double firstPressure = m.PipeHInletKPa;
    ASSERT_LT(m.PipeHRe[1], 2000);
    ASSERT_TRUE(m.PipeHPressCalc(Example2({{20, "40"}}), kEnUs).messages.empty());
    ASSERT_GT(m.PipeHFf, 0.02);
    // One object runs laminar, then turbulent, then laminar again; exact equality shows the
    // turbulent factor left in PipeHFf does not reach the laminar answer.
    const Outcome again = m.PipeHPressCalc(laminar, kEnUs);
    EXPECT_EQ(m.PipeHInletKPa, firstPressure);
    EXPECT_EQ(Texts(again), Texts(first));

    PipeFlowPress fresh;
    (void)fresh.PipeHFlowCalc(Example2({{18, "130"}}), kEnUs);
    ASSERT_LT(fresh.PipeHRe[0], 2000);
    const double flow = fresh.PipeHFlow;
    ASSERT_TRUE(fresh.PipeHPressCalc(Example2({{20, "40"}}), kEnUs).messages.empty());
    (void)fresh.PipeHFlowCalc(Example2({{18, "130"}}), kEnUs);
    EXPECT_EQ(fresh.PipeHFlow, flow);
}

TEST(Modes, LocaleSeparatorsInAndOut)
{
    // Under de_DE a comma is the decimal mark and a point groups thousands, both in what is read
    // and in the 97,4, 2,33 and 13.829 written back.
    PipeHTexts t = Example2({{20, "40"}, {13, "0,15"}, {15, "840,0"}});
    t.ComPipeHText = {"102,3", "77,9", "Select or Input"};
    PipeFlowPress m;
    const Outcome out = m.PipeHPressCalc(t, kDeDe);
    ASSERT_TRUE(out.messages.empty());
    EXPECT_EQ(*out.TextOf("txtPipeHText_17"), "97,4");
    EXPECT_EQ(*out.TextOf("txtPipeHText_19"), "2,33");
    EXPECT_EQ(*out.TextOf("txtPipeHText_21"), "13.829");
    // Under de_DE "77.9" is no number: the second diameter box then takes no part.
    t.ComPipeHText[1] = "77.9";
    // 1,35 is the first section's velocity, that section being the only one left in use.
    EXPECT_EQ(*m.PipeHPressCalc(t, kDeDe).TextOf("txtPipeHText_19"), "1,35");
}

TEST(Modes, RefusalsWriteNothing)
{
    const std::string pressureText =
        "Total Head must be greater than the liquid head at Outlet and Outlet above Inlet overall total";
    struct Row {
        const char* name;
        PipeHTexts boxes;
        Mode mode;
        const char* title;
        std::string box;
        std::string text = {};
    };
    // Each row breaks one input. "Input error" rows lack a pressure or rate, or give too little
    // pressure; "Input problem" rows give an out-of-range value. Worked edges: Example 2's 15 m of
    // rise needs 123.56 kPa, more than 100. 41.1879325 kPa equals Example 1's 5 m rise. 1E+39
    // exceeds the largest float. 40000 and -33000 fall outside 16 bits. 600 tees pass as a count
    // but are refused as an equivalent length.
    const std::vector<Row> rows = {
        {"ZeroWithNoStaticHead", Example1({{18, "0"}}), Mode::Flow, "Input error", Box(17), pressureText},
        {"AllRisesCount", Example2({{18, "100"}}), Mode::Flow, "Input error", Box(17), pressureText},
        {"EqualToStaticHead", Example1({{18, "41.1879325"}, {9, "5"}}), Mode::Flow, "Input problem", Box(18)},
        {"NoPressure", Example1(), Mode::Flow, "Input error", Box(18), "Input must be numeric"},
        {"NoRate", Example1(), Mode::Press, "Input error", Box(20), "Input must be numeric"},
        {"ZeroDiameter", [] { auto t = Example1({{20, "60"}}); t.ComPipeHText[0] = "0"; return t; }(), Mode::Press,
         "Input problem", "ComPipeHText_0"},
        {"NegativeSecondDiameter",
         [] { auto t = Example2({{18, "900"}}); t.ComPipeHText[1] = "-77.9"; return t; }(), Mode::Flow,
         "Input problem", "ComPipeHText_1"},
        {"ZeroViscosity", Example1({{20, "60"}, {14, "0"}}), Mode::Press, "Input problem", Box(14)},
        {"ZeroDensity", Example1({{18, "500"}, {15, "0"}}), Mode::Flow, "Input problem", Box(15)},
        {"NoPipelinesForATotal", Example1({{20, "60"}, {16, "0"}}), Mode::Press, "Input problem", Box(16)},
        {"TeesBeyond16Bits", Example1({{20, "60"}, {3, "40000"}}), Mode::Press, "Input problem", Box(3)},
        {"EquivalentLengthBeyond16Bits", Example1({{20, "60"}, {3, "600"}}), Mode::Press, "Input problem", Box(3)},
        {"BendsBeyond16Bits", Example2({{20, "60"}, {7, "-33000"}}), Mode::Press, "Input problem", Box(7)},
        {"RoughnessBeyondTheBore", Example1({{20, "60"}, {13, "400"}}), Mode::Press, "Input problem", Box(13)},
        {"RoughnessNegative", Example1({{18, "500"}, {13, "-50"}}), Mode::Flow, "Input problem", Box(13)},
        {"LengthBeyondSingle", Example1({{20, "60"}, {0, "1E+39"}}), Mode::Press, "Input problem", Box(0)},
        {"SteepFall", Example1({{18, "10"}, {9, "-100"}}), Mode::Flow, "Input problem", Box(18)},
        {"InletBelowOutletHead", Example1({{18, "50"}, {9, "-100"}, {12, "10"}}), Mode::Flow, "Input problem",
         Box(18)},
        {"HugeRate", Example1({{20, "1E+300"}}), Mode::Press, "Input problem", Box(20)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PipeFlowPress m;
        const Outcome out = row.mode == Mode::Flow ? m.PipeHFlowCalc(row.boxes, kEnUs) : m.PipeHPressCalc(row.boxes, kEnUs);
        // A refusal writes no text and carries exactly one message, which names the offending box
        // and sends the focus to the first box.
        EXPECT_TRUE(out.texts.empty());
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_EQ(out.messages[0].title, row.title);
        EXPECT_EQ(out.messages[0].box, row.box);
        EXPECT_EQ(out.messages[0].then, Then::FocusFirst);
        if (!row.text.empty()) {
            EXPECT_EQ(out.messages[0].text, row.text);
        }
    }
}

// With no length and no fittings nothing loses pressure at any flow: the message says so, whatever
// the fall or rise of the line. Length or fittings anywhere in use give a flow.
TEST(Modes, ALineWithoutLengthOrFittingsHasNoFlowToSolve)
{
    const std::string noLosses = "The flow cannot be solved for these inputs: the pipe sections have no "
                                 "length and no fittings, so nothing in the line limits the flow";
    struct Row {
        const char* name;
        PipeHTexts boxes;
        bool solved;
    };
    // Both sections lose their length, tees and bends. Their 15 m of rise needs 123.56 kPa, below
    // the 900 kPa given, so only the missing losses stop the solve.
    const PipeHTexts bareTwo = Example2({{0, "0"}, {1, "0"}, {3, "0"}, {6, "0"}, {7, "0"}, {18, "900"}});
    // Only sections in use count: length and tees put into the third section, whose diameter is
    // the placeholder, still leave nothing to solve.
    const std::vector<Row> rows = {
        {"Level", Example1({{0, "0"}, {18, "500"}}), false},
        {"Falling", Example1({{0, "0"}, {9, "-5"}, {18, "500"}}), false},
        {"RisingBelowThePressure", bareTwo, false},
        {"TeesOnly", Example1({{0, "0"}, {3, "2"}, {18, "500"}}), true},
        {"LengthInTheSecondSection", Set(bareTwo, {{1, "500"}}), true},
        {"BendsInTheSecondSection", Set(bareTwo, {{7, "1"}}), true},
        {"ThirdSectionNotInUse", Set(bareTwo, {{2, "500"}, {5, "3"}}), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PipeFlowPress m;
        const Outcome out = m.PipeHFlowCalc(row.boxes, kEnUs);
        if (row.solved) {
            EXPECT_TRUE(out.messages.empty());
            EXPECT_NE(out.TextOf(Box(20)), nullptr);
            continue;
        }
        EXPECT_TRUE(out.texts.empty());
        ASSERT_EQ(out.messages.size(), 1u);
        // The message points at box 0, the first length, even when it is a later section that
        // lacks losses.
        EXPECT_EQ(out.messages[0], (zelvo::runtime::Message{"Input problem", noLosses, Box(0), Then::FocusFirst}));
    }
}

// A huge pressure: A + 0.00001 is A, yet at least one pass runs and what shows belongs to it;
// where 1e-10 kPa lies below the resolution the solve is refused with a message.
TEST(Modes, HugePressures)
{
    PipeFlowPress stale;
    // The object first holds a flow from a pressure run. The flow run must still make at least one
    // pass, and its texts must match a fresh object's, so nothing from before reaches the result.
    ASSERT_TRUE(stale.PipeHPressCalc(Example1({{20, "60"}}), kEnUs).messages.empty());
    const Outcome out = stale.PipeHFlowCalc(Example1({{18, "1E+13"}}), kEnUs);
    ASSERT_TRUE(out.messages.empty());
    EXPECT_GE(stale.solvePasses, 1);
    EXPECT_NE(stale.PipeHFlow, 1000.0);
    PipeFlowPress fresh;
    EXPECT_EQ(Texts(fresh.PipeHFlowCalc(Example1({{18, "1E+13"}}), kEnUs)), Texts(out));
    EXPECT_EQ(*out.TextOf(Box(20)), "9936163");

    PipeFlowPress m;
    // At 1E+15 kPa the two-section line does not settle and is refused on box 18, the box that
    // gave the pressure.
    const Outcome unsettled = m.PipeHFlowCalc(Example2({{18, "1E+15"}}), kEnUs);
    EXPECT_TRUE(unsettled.texts.empty());
    ASSERT_EQ(unsettled.messages.size(), 1u);
    EXPECT_EQ(unsettled.messages[0].title, "Input problem");
    EXPECT_EQ(unsettled.messages[0].box, Box(18));
}

// Past some 5E+5 kPa available the losses can no longer come within 1e-10 kPa of it: the flow
// settles on one value or goes round a few. The refusal comes as soon as a pass repeats, not
// after the pass limit.
TEST(Modes, ASolveThatGoesRoundIsRefusedAtOnce)
{
    const std::string unsettled = "The flow cannot be solved for these inputs: the calculation does not settle";
    // These inputs give flows too large for the losses to come within 1e-10 kPa of the pressure
    // available. The first is a million-millimetre bore with 59 in every box. The second is a
    // single 300 mm section driven by 63000 m of head.
    PipeHTexts wide = Design();
    wide.ComPipeHText = {"1000000", "1000000", "1000000"};
    for (int i = 0; i <= 16; ++i)
        wide.txtPipeHText[static_cast<std::size_t>(i)] = "59";
    PipeHTexts oneSection = Example1({{17, "63000"}});
    oneSection.ComPipeHText[0] = "300";
    struct Row {
        const char* name;
        PipeHTexts boxes;
        int box;
    };
    const std::vector<Row> rows = {
        {"StaysOnOneFlow", oneSection, 17},
        {"AlternatesBetweenTwo", Set(wide, {{17, "1000000"}}), 17},
        {"GoesRoundThree", Example2({{18, "1E+15"}}), 18},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PipeFlowPress m;
        const Outcome out = m.PipeHFlowCalc(row.boxes, kEnUs);
        EXPECT_TRUE(out.texts.empty());
        ASSERT_EQ(out.messages.size(), 1u);
        // The message points at the box that supplied the driving value: 17 for a head in metres,
        // 18 for a pressure.
        EXPECT_EQ(out.messages[0], (zelvo::runtime::Message{"Input problem", unsettled, Box(row.box), Then::FocusFirst}));
        // Fewer than 100 passes shows that the repeat was caught as soon as it happened.
        EXPECT_LT(m.solvePasses, 100);
    }
}

}  // namespace
