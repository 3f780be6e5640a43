/*
 * Tests the Table 53 density conversion by feeding typed density and temperature text through
 * Dens53Calc. Each case then checks the returned Outcome and the working fields the T53 object
 * keeps after the run: grid values, delta T, hydrometer factor, observed density, iterates,
 * product groups and Density15. Small helpers sort an Outcome into a result, a refusal or a
 * not-numeric reply, and pull out its result text and its single message. The table-driven cases
 * cover worked examples, each rounding and truncation step, grid snapping, locale parsing, input
 * and result limits, the 53B product-group cascade and guards past the accepted inputs.
 */
#include "tables/T53.h"

#include "support/NumberFormats.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using zelvo::runtime::NumberFormat;
using zelvo::tables::T53;
using zelvo::runtime::Message;
using zelvo::runtime::Outcome;
using zelvo::tables::kT53DensityBox;
using zelvo::tables::kT53ResultBox;
using zelvo::tables::kT53TempBox;
using zelvo::tables::T53Group;
using zelvo::tables::T53Table;

namespace {

// The three ways a conversion can end, told apart from the Outcome alone.
enum class Kind { Result, Refused, NotNumeric };

// Not-numeric is tested first, so an Outcome with that flag counts as NotNumeric even if it also
// holds result text. Otherwise, text in the result box separates a result from a refusal.
Kind KindOf(const Outcome& outcome)
{
    if (outcome.IsNotNumeric())
        return Kind::NotNumeric;
    return outcome.TextOf(kT53ResultBox) ? Kind::Result : Kind::Refused;
}

// Returns an empty string when the result box holds nothing. A refusal then compares unequal to
// any expected shown value, with no null check at the call site.
std::string ResultText(const Outcome& outcome)
{
    const std::string* text = outcome.TextOf(kT53ResultBox);
    return text ? *text : std::string();
}

// Returns nullopt when the outcome has no message. A second message is a non-fatal failure, and
// the first is still returned so the caller's comparison also runs.
std::optional<Message> MessageOf(const Outcome& outcome)
{
    if (outcome.messages.empty())
        return std::nullopt;
    EXPECT_EQ(outcome.messages.size(), 1u);
    return outcome.messages.front();
}

using zelvo::test::kDeDe;
using zelvo::test::kEnUs;

// Warning titles and texts the result check is expected to give. kBelow610 and kAbove1075 point at
// the result box; kOver95 and kOver125 point at the temperature box.
const char* const kResultTitle = "Density result is outside the range of the ASTM Standard";
const char* const kResultTempTitle =
    "Temperature is outside the range of the ASTM Standard for this density result";
const Message kBelow610{kResultTitle, "Density result must be greater than 610.5 kg/m³",
                           kT53ResultBox};
const Message kAbove1075{kResultTitle, "Density result must be less than 1075.0 kg/m³",
                            kT53ResultBox};
const Message kOver95{kResultTempTitle, "Temperature must be less than 95.0ºC",
                         kT53TempBox};
const Message kOver125{kResultTempTitle, "Temperature must be less than 125.0ºC",
                          kT53TempBox};

// Fails fatally when exactly one side has a message, streaming whichever text exists so the log
// names the unexpected or missing message. When both are empty it returns early; otherwise it
// compares title, text and box one by one.
void ExpectMessage(const std::optional<Message>& actual, const std::optional<Message>& expected)
{
    ASSERT_EQ(actual.has_value(), expected.has_value())
        << (actual ? actual->text : expected->text);
    if (!expected)
        return;
    EXPECT_EQ(actual->title, expected->title);
    EXPECT_EQ(actual->text, expected->text);
    EXPECT_EQ(actual->box, expected->box);
}

// The worked conversions, with every intermediate figure they state. Floats are compared exactly:
// each is the single nearest to the stated decimal.
struct Example {
    // Used both as the gtest parameter name and as the trace label, so each must be a unique
    // identifier made of letters, digits and underscores.
    const char* name{};
    T53Table table{};
    // Typed text, parsed by Dens53Calc under kEnUs, so written with a decimal point.
    const char* density{};
    const char* temperature{};
    // Whether Dens53Calc applies the hydrometer correction. The uncorrected row expects a factor
    // of exactly 1 and an observed density equal to the typed 835.5.
    bool hydrometer{};
    // The result text exactly as formatted, with one decimal.
    std::string shown{};
    // Product groups T53 records during the run, in the order it tried them. Under 53B this can
    // hold two groups when the iteration moves to another group.
    std::vector<T53Group> groups{};
    // Each optional figure is checked only when set, so a row states just the intermediates it is
    // meant to pin down.
    std::optional<float> density15{};
    std::optional<float> gridDensity{};
    std::optional<float> gridTemp{};
    std::optional<float> deltaT{};
    std::optional<float> factor{};
    std::optional<float> observed{};
    // Expected size of t53.iterates, that is, how many iteration passes ran before the result
    // settled.
    std::optional<std::size_t> passes{};
    // When not empty, the full iterate sequence, compared element by element in order.
    std::vector<float> iterates{};
    // The one message expected alongside the result. Empty means the outcome must carry no message
    // at all.
    std::optional<Message> warning{};
};

const std::vector<Example> kExamples = {
    {.name = "B_850_3_at_30", .table = T53Table::B, .density = "850.3", .temperature = "30.0",
     .hydrometer = true, .shown = "860.8", .groups = {T53Group::FuelOils},
     .density15 = 860.787f, .gridDensity = 850.5f, .gridTemp = 30.0f, .deltaT = 15.0f,
     .factor = 0.9996505f, .observed = 850.20f, .passes = 3},
    {.name = "A_850_3_at_30", .table = T53Table::A, .density = "850.3", .temperature = "30.0",
     .hydrometer = true, .shown = "860.9", .groups = {T53Group::CrudeOils},
     .density15 = 860.936f},
    {.name = "D_850_3_at_30", .table = T53Table::D, .density = "850.3", .temperature = "30.0",
     .hydrometer = true, .shown = "859.6", .groups = {T53Group::LubeOils},
     .density15 = 859.647f},
    {.name = "B_800_at_40", .table = T53Table::B, .density = "800", .temperature = "40",
     .hydrometer = true, .shown = "817.8", .groups = {T53Group::JetFuels},
     .factor = 0.9994125f, .observed = 799.53f, .passes = 3,
     .iterates = {818.693f, 817.779f, 817.821f}},
    {.name = "B_760_at_20_3", .table = T53Table::B, .density = "760.0", .temperature = "20.3",
     .hydrometer = true, .shown = "764.6", .groups = {T53Group::JetFuels, T53Group::Gasolines},
     .density15 = 764.645f, .gridTemp = 20.3f, .deltaT = 5.3f},
    {.name = "B_835_5_at_25_uncorrected", .table = T53Table::B, .density = "835.5",
     .temperature = "25", .hydrometer = false, .shown = "842.6",
     .groups = {T53Group::FuelOils}, .density15 = 842.598f, .factor = 1.0f, .observed = 835.5f},
    {.name = "B_900_at_minus_5_37", .table = T53Table::B, .density = "900",
     .temperature = "-5.37", .hydrometer = true, .shown = "886.3",
     .groups = {T53Group::FuelOils}, .gridTemp = -5.35f, .deltaT = -20.35f},
    {.name = "A_550_at_150", .table = T53Table::A, .density = "550", .temperature = "150",
     .hydrometer = true, .shown = "675.1", .groups = {T53Group::CrudeOils},
     .density15 = 675.064f, .passes = 13, .warning = kOver95},
    // The single is 842.04998...: its 7-digit decimal 842.0500 is what the pattern rounds.
    {.name = "A_838_5_at_20", .table = T53Table::A, .density = "838.5", .temperature = "20",
     .hydrometer = true, .shown = "842.1", .groups = {T53Group::CrudeOils},
     .density15 = 842.05f},
};

// Lets gtest print a parameter by its name in failure output instead of dumping the struct's
// bytes.
void PrintTo(const Example& row, std::ostream* os)
{
    *os << row.name;
}

class T53Example : public testing::TestWithParam<Example> {};

TEST_P(T53Example, ReproducesEveryStatedFigure)
{
    const Example& row = GetParam();
    // A fresh T53 per case, so no field left by an earlier run can satisfy these checks.
    T53 t53;
    const Outcome outcome =
        t53.Dens53Calc(row.density, row.temperature, row.table, row.hydrometer, kEnUs);

    // A non-result ends the case here, because the intermediate fields below would describe no
    // conversion.
    ASSERT_EQ(KindOf(outcome), Kind::Result);
    EXPECT_EQ(t53.DensityInputError, 0);
    EXPECT_EQ(ResultText(outcome), row.shown);
    EXPECT_EQ(t53.groups, row.groups);
    ExpectMessage(MessageOf(outcome), row.warning);
    if (row.density15) {
        EXPECT_EQ(t53.Density15, *row.density15);
    }
    if (row.gridDensity) {
        EXPECT_EQ(t53.gridDensity, *row.gridDensity);
    }
    if (row.gridTemp) {
        EXPECT_EQ(t53.DensityTemp, *row.gridTemp);
    }
    if (row.deltaT) {
        EXPECT_EQ(t53.DensityDeltaT, *row.deltaT);
    }
    if (row.factor) {
        EXPECT_EQ(t53.HydrometerFactor, *row.factor);
    }
    if (row.observed) {
        EXPECT_EQ(t53.ObservedDensity, *row.observed);
    }
    if (row.passes) {
        EXPECT_EQ(t53.iterates.size(), *row.passes);
    }
    if (!row.iterates.empty()) {
        EXPECT_EQ(t53.iterates, row.iterates);
    }
}

// The generator names each case after row.name, so failures report the example directly.
INSTANTIATE_TEST_SUITE_P(Worked, T53Example, testing::ValuesIn(kExamples),
                         [](const auto& test) { return std::string(test.param.name); });

// One object runs many conversions on the panel: nothing of one may leak into the next.
TEST(T53, ConversionsInSequenceMatchFreshOnes)
{
    T53 t53;
    // Walks the examples backwards through one object, so every run after the first starts from
    // whatever state the previous run left. The shown text, groups and message must still match
    // the fresh-object expectations.
    for (auto it = kExamples.rbegin(); it != kExamples.rend(); ++it) {
        SCOPED_TRACE(it->name);
        const Outcome outcome =
            t53.Dens53Calc(it->density, it->temperature, it->table, it->hydrometer, kEnUs);
        EXPECT_EQ(ResultText(outcome), it->shown);
        EXPECT_EQ(t53.groups, it->groups);
        ExpectMessage(MessageOf(outcome), it->warning);
    }
}

// Each step's truncation, rounding or single store moves the last digit of some conversion; each
// row is one where leaving out or changing the named step shows a different result.
TEST(T53, EveryStepReachesTheShownDigit)
{
    struct Row {
        const char* step;
        T53Table table;
        const char* density;
        const char* temperature;
        float density15;
        std::string shown;
    };
    // Each row names the step whose change would move that input's last shown digit.
    const Row rows[] = {
        {"a1 rounded to 9 decimals", T53Table::B, "553.5", "35.45", 574.757f, "574.8"},
        {"a2 rounded, not truncated", T53Table::B, "896.5", "13.3", 895.349f, "895.3"},
        {"factor truncated, not rounded", T53Table::B, "665.5", "1.45", 652.645f, "652.6"},
        {"factor truncated, not rounded", T53Table::A, "581.5", "36.65", 603.449f, "603.4"},
        {"observed stored before its rounding", T53Table::B, "550", "58.05", 594.243f, "594.2"},
        {"delta T formed on the grid decimal", T53Table::D, "550", "77.45", 589.05f, "589.1"},
        {"delta T formed on the grid decimal", T53Table::B, "644.5", "36.35", 664.85f, "664.9"},
        {"K0 / rho truncated, K0 held as single", T53Table::B, "574.5", "116.7", 672.946f,
         "672.9"},
        {"K0 held as single", T53Table::A, "634.0", "99.35", 707.645f, "707.6"},
        {"K0 / rho truncated to 8 decimals", T53Table::B, "977.0", "139.05", 1057.76f, "1057.8"},
        {"alpha's sum stored before its rounding", T53Table::B, "553.5", "113.75", 650.951f,
         "651.0"},
        {"alpha rounded, not truncated", T53Table::B, "550", "-17.6", 515.049f, "515.0"},
        {"x1 truncated, y rounded", T53Table::A, "749.5", "91.65", 807.449f, "807.4"},
        {"x1 truncated, y rounded", T53Table::B, "795.0", "71.3", 834.55f, "834.6"},
        {"x2 truncated, 0.8 in double", T53Table::A, "900.0", "79.95", 941.454f, "941.5"},
        {"exponent truncated toward zero", T53Table::A, "553.5", "120.4", 654.049f, "654.0"},
        {"exponent truncated toward zero", T53Table::B, "557.0", "48.35", 591.249f, "591.2"},
        {"VCF rounded to 6 decimals", T53Table::D, "550", "26.9", 557.35f, "557.4"},
        {"Density15 truncated, not rounded", T53Table::A, "550", "-17.95", 511.949f, "511.9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.step) + ": " + row.density + " at " + row.temperature);
        // Each row uses a fresh object with the hydrometer correction on, so the factor and
        // observed-density steps are on the path.
        T53 t53;
        const Outcome outcome =
            t53.Dens53Calc(row.density, row.temperature, row.table, true, kEnUs);
        // Density15 is compared as well as the text, so a change that leaves the shown digit
        // intact still fails on the stored single.
        EXPECT_EQ(t53.Density15, row.density15);
        EXPECT_EQ(ResultText(outcome), row.shown);
    }
}

// Density snaps to a 0.5 grid and temperature to a 0.05 grid, both from the typed decimal. Delta T
// is the grid temperature minus 15: 20.05 gives 5.05, and -5.37 goes to -5.35 and gives -20.35.
TEST(T53, BringsTheTypedDecimalsOntoTheGrid)
{
    struct Row {
        const char* density;
        const char* temperature;
        float gridDensity;
        float gridTemp;
        float deltaT;
    };
    // The rows sit on and beside the half-way points, where the direction of a tie is decided. The
    // exponent form 8.5075E2 reads as 850.75 and lands where that decimal does, on 850.5. A typed
    // -0.02 goes to 0.0, so delta T is -15.
    const Row rows[] = {
        {"850.25", "20.3", 850.5f, 20.3f, 5.3f},
        {"850.75", "20.05", 850.5f, 20.05f, 5.05f},
        {"850.24", "20.32", 850.0f, 20.3f, 5.3f},
        {"850.76", "20.325", 851.0f, 20.35f, 5.35f},  // 20.325 as a double is below the half
        {"850", "20.375", 850.0f, 20.35f, 5.35f},
        {"850", "20.38", 850.0f, 20.4f, 5.4f},
        {"850", "-5.35", 850.0f, -5.35f, -20.35f},
        {"850", "-5.2", 850.0f, -5.2f, -20.2f},
        {"850", "-5.37", 850.0f, -5.35f, -20.35f},
        {"850", "-5.325", 850.0f, -5.35f, -20.35f},
        {"850", "-0.02", 850.0f, 0.0f, -15.0f},
        {"8.5075E2", "1.5E1", 850.5f, 15.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.density) + " at " + row.temperature);
        T53 t53;
        // Table B with the correction off. Each row must still reach a result before its grid
        // fields are read.
        ASSERT_EQ(KindOf(t53.Dens53Calc(row.density, row.temperature, T53Table::B, false, kEnUs)),
                  Kind::Result);
        EXPECT_EQ(t53.gridDensity, row.gridDensity);
        EXPECT_EQ(t53.DensityTemp, row.gridTemp);
        EXPECT_EQ(t53.DensityDeltaT, row.deltaT);
        // Without the correction the observed density is the grid density itself.
        EXPECT_EQ(t53.HydrometerFactor, 1.0f);
        EXPECT_EQ(t53.ObservedDensity, row.gridDensity);
    }
}

// Under kDeDe the comma is the decimal separator both when reading and when writing. The same
// input as B_850_3_at_30 must give the same Density15 of 860.787, shown as 860,8.
TEST(T53, ReadsAndShowsNumbersInTheUsersLocale)
{
    T53 t53;
    const Outcome outcome = t53.Dens53Calc("850,3", "30,0", T53Table::B, true, kDeDe);
    ASSERT_EQ(KindOf(outcome), Kind::Result);
    EXPECT_EQ(ResultText(outcome), "860,8");
    EXPECT_EQ(t53.Density15, 860.787f);
}

// Every row runs Table B with the correction on. Each non-result must set DensityInputError to 1
// and leave the result box empty.
TEST(T53, InputCheck)
{
    const char* const ast = "Input fails the criteria of the ASTM Standard";
    const Message tooCold{ast, "Temperature must be greater than -18.0ºC", kT53TempBox};
    const Message tooHot{ast, "Temperature must be less than 150.0ºC", kT53TempBox};
    // The density limits carry a different title from the temperature limits, and they point at
    // the density box.
    const Message tooHigh{"Input problem", "Input density appears to be too high",
                             kT53DensityBox};
    const Message tooLow{"Input problem", "Input density appears to be too low",
                            kT53DensityBox};
    struct Row {
        const char* density;
        const char* temperature;
        Kind kind;
        std::optional<Message> refusal;
    };
    // Each limit is probed on and just past its edge. The values -18.0, 150.0, 550 and 1500 are
    // accepted, while 0.01 or 0.1 beyond them is refused. In "3O" a letter stands where a digit
    // would be.
    const Row rows[] = {
        {"850", "-18.0", Kind::Result, {}},
        {"850", "-18.01", Kind::Refused, tooCold},
        {"850", "150.0", Kind::Result, {}},
        {"850", "150.01", Kind::Refused, tooHot},
        {"550", "15", Kind::Result, {}},
        {"549.9", "15", Kind::Refused, tooLow},
        {"1500", "15", Kind::Result, {}},
        {"1500.1", "15", Kind::Refused, tooHigh},
        // The temperature is checked before the density.
        {"2000", "-20", Kind::Refused, tooCold},
        {"100", "200", Kind::Refused, tooHot},
        // The number test comes first and reports once, whichever boxes fail it.
        {"abc", "xyz", Kind::NotNumeric, {}},
        {"", "15", Kind::NotNumeric, {}},
        {"850", "", Kind::NotNumeric, {}},
        {"abc", "200", Kind::NotNumeric, {}},
        {"100", "3O", Kind::NotNumeric, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.density) + " at " + row.temperature);
        T53 t53;
        const Outcome outcome =
            t53.Dens53Calc(row.density, row.temperature, T53Table::B, true, kEnUs);
        EXPECT_EQ(KindOf(outcome), row.kind);
        EXPECT_EQ(t53.DensityInputError, row.kind == Kind::Result ? 0 : 1);
        if (row.kind == Kind::Result) {
            EXPECT_FALSE(ResultText(outcome).empty());
            continue;
        }
        EXPECT_TRUE(ResultText(outcome).empty());
        // For a not-numeric outcome only its kind is checked; its message is not compared.
        if (row.kind == Kind::NotNumeric)
            continue;
        ExpectMessage(MessageOf(outcome), row.refusal);
    }
}

// Table 53B picks the product group from the density itself, each test reading the result of
// the iteration before it.
TEST(T53, Table53BProductGroupCascade)
{
    using G = T53Group;
    struct Row {
        const char* density;
        const char* temperature;
        float observed;
        std::vector<T53Group> groups;
        // Density15 after the last group in the list has been worked.
        float density15;
    };
    const std::vector<Row> rows = {
        // Observed exactly 835.5 after the correction: fuel oil first, then a cold sample's
        // fuel-oil result below 835.5 is worked again as a jet fuel.
        {"835.0", "-11.5", 835.5f, {G::FuelOils, G::JetFuels}, 816.344f},
        {"836", "40.2", 835.5f, {G::FuelOils}, 853.38f},
        {"835.5", "15.3", 835.49f, {G::JetFuels}, 835.703f},
        // A fuel-oil result of exactly 835.5 stays.
        {"835.5", "15", 835.5f, {G::FuelOils}, 835.5f},
        {"845", "-18", 845.62f, {G::FuelOils, G::JetFuels}, 821.971f},
        // 770.5 is no gasoline; below it is.
        {"770.5", "15", 770.5f, {G::JetFuels}, 770.5f},
        {"770", "15", 770.0f, {G::JetFuels, G::Gasolines}, 770.0f},
        // A jet-fuel result in the transition band is kept as it is.
        {"780", "15", 780.0f, {G::JetFuels}, 780.0f},
    };
    // Each row checks the observed density after correction, the groups in the order tried, and
    // the final Density15.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.density) + " at " + row.temperature);
        T53 t53;
        ASSERT_EQ(KindOf(t53.Dens53Calc(row.density, row.temperature, T53Table::B, true, kEnUs)),
                  Kind::Result);
        EXPECT_EQ(t53.ObservedDensity, row.observed);
        EXPECT_EQ(t53.groups, row.groups);
        EXPECT_EQ(t53.Density15, row.density15);
    }
}

// Dens53ResultCheck is static and takes the result and the typed temperature directly, so its
// limits can be probed without a conversion. The ceiling depends on the result. It is 95.0 at 700
// and at 778.4, and 125.0 at 778.5 and at 823.9. At 824.0, 150.0 draws no warning.
TEST(T53, ResultCheck)
{
    struct Row {
        float density15;
        double temperature;
        std::optional<Message> warning;
    };
    const Row rows[] = {
        {778.5f, 110.0, {}},
        {778.4f, 96.0, kOver95},
        {700.0f, 95.0, {}},
        {700.0f, 95.01, kOver95},
        {610.5f, 150.0, kOver95},
        {610.4f, 20.0, kBelow610},
        {610.4f, 150.0, kBelow610},  // the first failing test is the only one
        {1075.0f, 20.0, {}},
        {1075.1f, 20.0, kAbove1075},
        {778.5f, 125.0, {}},
        {778.5f, 125.01, kOver125},
        {823.9f, 126.0, kOver125},
        {824.0f, 150.0, {}},
    };
    for (const Row& row : rows) {
        // std::to_string prints six decimals, enough to tell 95.0 from 95.01 in the trace.
        SCOPED_TRACE(std::to_string(row.density15) + " at " + std::to_string(row.temperature));
        ExpectMessage(T53::Dens53ResultCheck(row.density15, row.temperature), row.warning);
    }
}

// A result warning comes after the result, which stays shown; the temperature it reads is the
// typed one, not the grid value.
TEST(T53, ResultWarningsKeepTheResultShown)
{
    struct Row {
        T53Table table;
        const char* density;
        const char* temperature;
        std::string shown;
        std::optional<Message> warning;
    };
    // Table A at 15 degrees returns the typed density itself, 550.0 and 1500.0, yet warns that it
    // lies outside 610.5 to 1075.0. Both 95.0 and 95.01 sit on grid point 95.0 and show 771.2, and
    // only 95.01 warns.
    const Row rows[] = {
        {T53Table::A, "550", "15", "550.0", kBelow610},
        {T53Table::A, "1500", "15", "1500.0", kAbove1075},
        {T53Table::B, "700", "95.0", "771.2", {}},
        {T53Table::B, "700", "95.01", "771.2", kOver95},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.density) + " at " + row.temperature);
        T53 t53;
        const Outcome outcome =
            t53.Dens53Calc(row.density, row.temperature, row.table, true, kEnUs);
        EXPECT_EQ(KindOf(outcome), Kind::Result);
        EXPECT_EQ(ResultText(outcome), row.shown);
        ExpectMessage(MessageOf(outcome), row.warning);
    }
}

// Handed values no accepted input gives, the pure layer still ends and shows nothing unsure.
TEST(T53, GuardsBeyondTheAcceptedInputs)
{
    // Far outside the tables the hydrometer-corrected crude iteration swings for ever.
    T53 t53;
    // Calls Dens53A directly with parsed values, skipping Dens53Calc's input check, which refuses
    // any temperature above 150.0.
    const auto density = zelvo::runtime::ParseNumber("550", kEnUs);
    const auto temperature = zelvo::runtime::ParseNumber("260", kEnUs);
    const Outcome outcome = t53.Dens53A({*density, *temperature}, true, kEnUs);
    // The iteration stops at kDens53PassLimit passes and returns an Input problem message instead
    // of a result.
    EXPECT_EQ(outcome.TextOf(kT53ResultBox), nullptr);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].title, "Input problem");
    EXPECT_EQ(t53.iterates.size(), static_cast<size_t>(zelvo::tables::kDens53PassLimit));

    // A NaN result fails every comparison, yet the check still returns a warning on the result box
    // rather than passing it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(T53::Dens53ResultCheck(nan, 15).has_value());
    EXPECT_EQ(T53::Dens53ResultCheck(nan, 15)->box, kT53ResultBox);
}

}  // namespace
