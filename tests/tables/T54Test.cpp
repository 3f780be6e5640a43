/*
 * Tests the volume correction factor calculation run through VcfCalculate. Each call takes a T54
 * module, a table (54A, 54B, 54D or the DIN 51757 procedure), typed density and temperature text,
 * a decimal count and a number format. It returns an Outcome and leaves its working values on the
 * module. Helpers tell a factor from a refusal, and check one input at four and at five decimals
 * on fresh modules. The cases pin every stored single-precision intermediate, grid snapping, 54B
 * group constants, each procedure's limits, the not-numeric refusal and locale handling. They also
 * check that runs on one module neither depend on earlier runs nor disturb them when refused.
 */
#include "tables/T54.h"

#include "support/NumberFormats.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

using zelvo::runtime::NumberFormat;
using zelvo::tables::T54;
using zelvo::runtime::Outcome;
using zelvo::tables::kVcfDensityBox;
using zelvo::tables::kVcfResultBox;
using zelvo::tables::kVcfTempBox;
using zelvo::tables::VcfCalculate;
using zelvo::tables::VcfDecimals;
using zelvo::tables::VcfTable;

namespace {

// A factor: written into the result box, with no message.
bool IsFactor(const Outcome& outcome)
{
    // Requires both no messages and text in the result box, so a result that came with a message
    // would not count as a factor.
    return outcome.messages.empty() && outcome.TextOf(kVcfResultBox);
}

std::string FactorText(const Outcome& outcome)
{
    // Empty when the result box was not written, so a refusal compares unequal to any expected
    // factor.
    const std::string* text = outcome.TextOf(kVcfResultBox);
    return text ? *text : std::string();
}

using zelvo::test::kDeDe;
using zelvo::test::kEnUs;

// Refusal titles, compared verbatim. The first is used by the three Table 54 procedures, the
// second by the DIN procedure.
constexpr const char* kAstmTitle = "Input fails the criteria of the ASTM Standard";
constexpr const char* kDinTitle = "Input is outside the the range of DIN 51 757 A/B";

// kAstmTables share one set of limits and messages. kAllTables adds the DIN procedure for tests
// that hold for every table.
constexpr VcfTable kAstmTables[] = {VcfTable::A54, VcfTable::B54, VcfTable::D54};
constexpr VcfTable kAllTables[] = {VcfTable::A54, VcfTable::B54, VcfTable::D54,
                                   VcfTable::Din51757};

// Short labels for the trace. The trailing return covers any value outside the four enumerators.
std::string Name(VcfTable table)
{
    switch (table) {
    case VcfTable::A54: return "54A";
    case VcfTable::B54: return "54B";
    case VcfTable::D54: return "54D";
    case VcfTable::Din51757: return "DIN";
    }
    return "?";
}

// Builds a label such as "54B 812.3 / 20.37".
std::string Trace(VcfTable table, const char* density, const char* temperature)
{
    return Name(table) + " " + density + " / " + temperature;
}

// The same input at 4 and 5 decimals, each on a fresh module.
void ExpectFactors(VcfTable table, const char* density, const char* temperature,
                   const char* four, const char* five)
{
    // Each pass uses a fresh module, so the five-decimal run cannot pick up state from the
    // four-decimal one. VcfFormat must then be the pattern for the chosen count.
    for (auto [decimals, text] : {std::pair{VcfDecimals::Four, four},
                                  std::pair{VcfDecimals::Five, five}}) {
        T54 module;
        const Outcome outcome =
            VcfCalculate(module, table, density, temperature, decimals, kEnUs);
        ASSERT_TRUE(IsFactor(outcome)) ;
        EXPECT_EQ(FactorText(outcome), text);
        EXPECT_EQ(module.VcfInputError, 0);
        EXPECT_EQ(module.VcfFormat, decimals == VcfDecimals::Four ? "0.0000" : "0.00000");
    }
}

// Every cut of the Table 54 procedure, checked on the stored single-precision values.
struct AstmExample {
    VcfTable table;
    const char* density;
    const char* temperature;
    // Expected stored values after the input snaps to the grid. deltaT is gridTemperature minus
    // 15, so 20.35 gives 5.35.
    float gridDensity;
    float gridTemperature;
    float deltaT;
    // The value VcfAlpha must hold, compared exactly like every float here.
    float alpha;
    float expE;  // exp(e) truncated to 6 decimals, as held
    const char* four;
    const char* five;
};

// Each row runs three fresh modules: two inside ExpectFactors for the texts, then one five-decimal
// run to compare grid values, VcfAlpha and terms.expE. For 850 at 30 on 54A, expE is held as
// 0.987205, shown as 0.9872 at four decimals and 0.98721 at five.
TEST(T54, Table54ExamplesCutByCut)
{
    const AstmExample rows[] = {
        {VcfTable::A54, "850", "30", 850.0f, 30.0f, 15.0f, 0.0008498f, 0.987205f, "0.9872",
         "0.98721"},
        {VcfTable::B54, "750", "30", 750.0f, 30.0f, 15.0f, 0.0012009f, 0.981892f, "0.9819",
         "0.98189"},
        {VcfTable::B54, "780", "20.3", 780.0f, 20.3f, 5.3f, 0.0010424f, 0.994466f, "0.9945",
         "0.99447"},
        {VcfTable::B54, "812.3", "20.37", 812.5f, 20.35f, 5.35f, 0.0009006f, 0.995174f, "0.9952",
         "0.99517"},
        {VcfTable::B54, "900", "30", 900.0f, 30.0f, 15.0f, 0.0007710f, 0.988395f, "0.9884",
         "0.98839"},
        {VcfTable::B54, "850", "5", 850.0f, 5.0f, -10.0f, 0.0008308f, 1.008286f, "1.0083",
         "1.00829"},
        {VcfTable::D54, "900", "40", 900.0f, 40.0f, 25.0f, 0.0006976f, 0.982472f, "0.9825",
         "0.98247"},
        // 0.977950 is held just below the half: 0.9779, not 0.9780.
        {VcfTable::B54, "702", "31.5", 702.0f, 31.5f, 16.5f, 0.0013280f, 0.977950f, "0.9779",
         "0.97795"},
        // p + q held in single precision lands on the half and rounds up; in double it would not.
        {VcfTable::B54, "884.0", "40", 884.0f, 40.0f, 25.0f, 0.0007893f, 0.980155f, "0.9802",
         "0.98015"},
        // Below 0 °C the grid is the nearest 0.05 °C of the magnitude.
        {VcfTable::B54, "850", "-5.37", 850.0f, -5.35f, -20.35f, 0.0008308f, 1.016817f, "1.0168",
         "1.01682"},
        // Transition zone: α truncated (rounding would give 0.0011459 and 0.91224).
        {VcfTable::B54, "771", "90", 771.0f, 90.0f, 75.0f, 0.0011458f, 0.912248f, "0.9122",
         "0.91225"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Trace(row.table, row.density, row.temperature));
        ExpectFactors(row.table, row.density, row.temperature, row.four, row.five);

        T54 module;
        ASSERT_TRUE(IsFactor(VcfCalculate(module, row.table, row.density, row.temperature,
                               VcfDecimals::Five, kEnUs)
                      ));
        EXPECT_EQ(module.VcfDensity, row.gridDensity);
        EXPECT_EQ(module.VcfTemp, row.gridTemperature);
        EXPECT_EQ(module.VcfDeltaT, row.deltaT);
        EXPECT_EQ(module.VcfAlpha, row.alpha);
        EXPECT_EQ(module.terms.expE, row.expE);
    }
}

// For 850 at 30 on 54A, q is zero and e is -0.01287698. Its exponential, about 0.9872055,
// truncated to six decimals gives the 0.987205 held as expE in the matching row above.
// VcfAlphaGiven is 0 for this table.
TEST(T54, Table54AIntermediateTerms)
{
    T54 module;
    ASSERT_TRUE(IsFactor(VcfCalculate(module, VcfTable::A54, "850", "30", VcfDecimals::Five, kEnUs)));
    EXPECT_EQ(module.terms.p, 0.00084978f);
    EXPECT_EQ(module.terms.q, 0.0f);
    EXPECT_EQ(module.terms.x1, 0.012747f);
    EXPECT_EQ(module.terms.y, 0.01019759f);
    EXPECT_EQ(module.terms.x2, 0.00012998f);
    EXPECT_EQ(module.terms.e, -0.01287698f);
    EXPECT_EQ(module.VcfAlphaGiven, 0);
}

// With delta T at zero every procedure must give exactly 1. This holds at both ends of the 54A
// range, across 54B densities in each group, and at DIN densities in each band.
TEST(T54, AtFifteenDegreesEveryTableGivesOne)
{
    const std::pair<VcfTable, const char*> inputs[] = {
        {VcfTable::A54, "610.5"},  {VcfTable::A54, "1075"},    {VcfTable::B54, "650"},
        {VcfTable::B54, "780"},    {VcfTable::B54, "820"},     {VcfTable::B54, "1000"},
        {VcfTable::D54, "900"},    {VcfTable::Din51757, "500"}, {VcfTable::Din51757, "630"},
        {VcfTable::Din51757, "650"},
    };
    for (const auto& [table, density] : inputs) {
        for (const char* temperature : {"15", "15.0"}) {
            SCOPED_TRACE(Trace(table, density, temperature));
            ExpectFactors(table, density, temperature, "1.0000", "1.00000");
        }
    }
    // 15.02 lies on the grid at 15.00.
    for (VcfTable table : kAstmTables) {
        SCOPED_TRACE(Trace(table, "850", "15.02"));
        ExpectFactors(table, "850", "15.02", "1.0000", "1.00000");
    }
}

// Typed density and temperature with the grid values and delta T they must produce.
struct GridRow {
    const char* density;
    const char* temperature;
    float gridDensity;
    float gridTemperature;
    float deltaT;
};

TEST(T54, InputsAreBroughtOntoTheGridFromTheTypedDecimal)
{
    // The rows fix how ties resolve. Density halves 850.25 and 850.75 go up, and temperatures
    // 20.325 and 20.375 go up to 20.35 and 20.4. Below zero the magnitude rounds, so -5.325 goes
    // to -5.35. Leading and trailing blanks and a plus sign are accepted.
    const GridRow rows[] = {
        {"850.24", "20", 850.0f, 20.0f, 5.0f},
        {"850.25", "20", 850.5f, 20.0f, 5.0f},
        {"850.74", "20", 850.5f, 20.0f, 5.0f},
        {"850.75", "20", 851.0f, 20.0f, 5.0f},
        {"850", "20.32", 850.0f, 20.3f, 5.3f},
        {"850", "20.325", 850.0f, 20.35f, 5.35f},
        {"850", "20.37", 850.0f, 20.35f, 5.35f},
        {"850", "20.375", 850.0f, 20.4f, 5.4f},
        {"850", "20.3", 850.0f, 20.3f, 5.3f},
        {"850", "20.05", 850.0f, 20.05f, 5.05f},
        {"850", "5.0", 850.0f, 5.0f, -10.0f},
        {"850", "15.02", 850.0f, 15.0f, 0.0f},
        {"850", "-5.37", 850.0f, -5.35f, -20.35f},
        {"850", "-5.32", 850.0f, -5.3f, -20.3f},
        {"850", "-5.325", 850.0f, -5.35f, -20.35f},
        {"850", "-0.07", 850.0f, -0.05f, -15.05f},
        {"850", "-18", 850.0f, -18.0f, -33.0f},
        {"610.5", "95", 610.5f, 95.0f, 80.0f},
        {"1.07475E3", "1.5E2", 1075.0f, 150.0f, 135.0f},
        {" 850.25 ", "+20.325", 850.5f, 20.35f, 5.35f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.density) + " / " + row.temperature);
        T54 module;
        ASSERT_TRUE(IsFactor(VcfCalculate(module, VcfTable::A54, row.density, row.temperature, VcfDecimals::Four, kEnUs)));
        EXPECT_EQ(module.VcfDensity, row.gridDensity);
        EXPECT_EQ(module.VcfTemp, row.gridTemperature);
        EXPECT_EQ(module.VcfDeltaT, row.deltaT);
    }
}

// Constants of each 54B product group, chosen by the grid density.
TEST(T54, Table54BGroupsByGridDensity)
{
    struct Row {
        const char* density;
        bool zone;
        float k0;
        float k1;
    };
    // The grid density chooses the group. Typed 770.2 snaps to 770.0 and takes the first constant
    // pair, while 770.25 snaps to 770.5 and is already in the transition zone. The zone runs
    // through 787.2 (grid 787.0); from 787.25 a second pair applies, and from 838.75 (grid 839.0)
    // a third.
    const Row rows[] = {
        {"610.5", false, 346.4228f, 0.4388f},  {"770.2", false, 346.4228f, 0.4388f},
        {"770.25", true, 0.0f, 0.0f},          {"780", true, 0.0f, 0.0f},
        {"787.2", true, 0.0f, 0.0f},           {"787.25", false, 594.5418f, 0.0f},
        {"838.7", false, 594.5418f, 0.0f},     {"838.75", false, 186.9696f, 0.4862f},
        {"1075", false, 186.9696f, 0.4862f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.density);
        T54 module;
        ASSERT_TRUE(IsFactor(VcfCalculate(module, VcfTable::B54, row.density, "60", VcfDecimals::Five, kEnUs)));
        // A zone run sets VcfAlphaGiven and fixed transition constants; K0 and K1 are not compared
        // for it.
        EXPECT_EQ(module.VcfAlphaGiven, row.zone ? 1 : 0);
        if (row.zone) {
            EXPECT_EQ(module.VcfTransA, -0.0033631f);
            EXPECT_EQ(module.VcfTransB, 2680.3206f);
        } else {
            EXPECT_EQ(module.VcfK0, row.k0);
            EXPECT_EQ(module.VcfK1, row.k1);
        }
    }
}

// A zone run leaves K0 and K1 alone; the next run of another group must not lean on them.
TEST(T54, RunsDoNotDependOnEarlierRuns)
{
    T54 module;
    ASSERT_TRUE(IsFactor(VcfCalculate(module, VcfTable::D54, "900", "40", VcfDecimals::Five, kEnUs)));
    // After this 54B zone run, K0 and K1 still hold what the preceding 54D run left, since the
    // zone run does not write them.
    ASSERT_EQ(FactorText(VcfCalculate(module, VcfTable::B54, "780", "20.3", VcfDecimals::Five, kEnUs)), "0.99447");
    EXPECT_EQ(module.VcfK0, 0.0f);
    EXPECT_EQ(module.VcfK1, 0.6278f);
    // A 54A run must clear the VcfAlphaGiven that the zone run set.
    EXPECT_EQ(FactorText(VcfCalculate(module, VcfTable::A54, "850", "30", VcfDecimals::Four, kEnUs)), "0.9872");
    EXPECT_EQ(module.VcfAlphaGiven, 0);
    EXPECT_EQ(FactorText(VcfCalculate(module, VcfTable::Din51757, "508", "30", VcfDecimals::Five, kEnUs)), "0.95337");
    // The zone input again, after a DIN run and now at four decimals, must give 0.9945, the
    // four-decimal rounding of the earlier 0.99447.
    EXPECT_EQ(FactorText(VcfCalculate(module, VcfTable::B54, "780", "20.3", VcfDecimals::Four, kEnUs)), "0.9945");
}

struct LimitRow {
    const char* density;
    const char* temperature;
    std::string box;     // empty: accepted
    // Expected refusal text; unused when box is empty.
    const char* text;
};

// The same rows run on 54A, 54B and 54D, so their limits are shared. The temperature ceiling rises
// with the typed density: 95.0 up to 778.4, 125.0 from 778.5 to 823.9, and 150.0 from 824.0. The
// floor is -18.0 throughout. Huge values such as 1E+30 fail the same limit as the nearest edge.
TEST(T54, Table54LimitsOnTheTypedValues)
{
    const LimitRow rows[] = {
        {"610.5", "20", "", ""},
        {"610.4", "20", kVcfDensityBox, "Density must be greater than 610.5 kg/m³"},
        {"610.3", "20", kVcfDensityBox, "Density must be greater than 610.5 kg/m³"},
        {"1075.0", "20", "", ""},
        {"1075.1", "20", kVcfDensityBox, "Density must be less than 1075.0 kg/m³"},
        {"1E+30", "20", kVcfDensityBox, "Density must be less than 1075.0 kg/m³"},
        {"700", "-18.0", "", ""},
        {"700", "-18.1", kVcfTempBox, "Temperature must be greater than -18.0ºC"},
        {"700", "-1E+30", kVcfTempBox, "Temperature must be greater than -18.0ºC"},
        {"700", "95.0", "", ""},
        {"700", "95.1", kVcfTempBox, "Temperature must be less than 95.0ºC"},
        {"700", "96", kVcfTempBox, "Temperature must be less than 95.0ºC"},
        {"610.5", "95.0", "", ""},
        {"610.5", "95.1", kVcfTempBox, "Temperature must be less than 95.0ºC"},
        {"610.5", "1E+25", kVcfTempBox, "Temperature must be less than 95.0ºC"},
        {"778.4", "100", kVcfTempBox, "Temperature must be less than 95.0ºC"},
        {"778.5", "100", "", ""},
        {"800", "125.0", "", ""},
        {"800", "125.1", kVcfTempBox, "Temperature must be less than 125.0ºC"},
        {"823.9", "125.1", kVcfTempBox, "Temperature must be less than 125.0ºC"},
        {"824.0", "125.1", "", ""},
        {"900", "150.0", "", ""},
        {"900", "150.1", kVcfTempBox, "Temperature must be less than 150.0ºC"},
        {"1075", "150.1", kVcfTempBox, "Temperature must be less than 150.0ºC"},
        {"1075", "1E+30", kVcfTempBox, "Temperature must be less than 150.0ºC"},
        // The first row that holds decides.
        {"500", "-20", kVcfDensityBox, "Density must be greater than 610.5 kg/m³"},
        {"2000", "200", kVcfDensityBox, "Density must be less than 1075.0 kg/m³"},
    };
    for (VcfTable table : kAstmTables) {
        for (const auto& row : rows) {
            SCOPED_TRACE(Trace(table, row.density, row.temperature));
            T54 module;
            const Outcome outcome = VcfCalculate(module, table, row.density, row.temperature,
                                                    VcfDecimals::Four, kEnUs);
            if (row.box.empty()) {
                EXPECT_TRUE(IsFactor(outcome));
                EXPECT_EQ(module.VcfInputError, 0);
                continue;
            }
            ASSERT_EQ(outcome.messages.size(), 1u);
            EXPECT_EQ(outcome.messages.at(0).title, kAstmTitle);
            EXPECT_EQ(outcome.messages.at(0).text, row.text);
            EXPECT_EQ(outcome.messages.at(0).box, row.box);
            // A refusal writes nothing to the result box and sets VcfInputError to 1.
            EXPECT_EQ(outcome.TextOf(kVcfResultBox), nullptr);
            EXPECT_EQ(module.VcfInputError, 1);
        }
    }
}

// The pure checks can be handed values no typed text gives; a NaN is outside every limit.
TEST(T54, ChecksRefuseNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double density;
        double temperature;
        const char* box;
    };
    for (const Row& row : {Row{nan, 25, kVcfDensityBox}, Row{850, nan, kVcfTempBox}}) {
        T54 module;
        // VcfInputCheck is called directly with doubles. A NaN density is refused on the density
        // box and a NaN temperature on the temperature box, each with then set to EmptyAndFocus.
        const auto astm = module.VcfInputCheck(row.density, row.temperature);
        ASSERT_TRUE(astm.has_value());
        EXPECT_EQ(astm->box, row.box);
        EXPECT_EQ(astm->then, zelvo::runtime::Then::EmptyAndFocus);
        EXPECT_EQ(module.VcfInputError, 1);
    }
    T54 module;
    // The DIN check likewise blames the box whose input is NaN.
    ASSERT_TRUE(module.VcfDinInputCheck(nan, 25).has_value());
    EXPECT_EQ(module.VcfDinInputCheck(nan, 25)->box, kVcfDensityBox);
    EXPECT_EQ(module.VcfDinInputCheck(508, nan)->box, kVcfTempBox);
}

TEST(T54, AcceptedLimitsComputeFactors)
{
    // Inputs exactly on the accepted limits still give finite factors. 700 at -18 on 54D gives
    // more than one because it lies below 15.
    ExpectFactors(VcfTable::A54, "610.5", "95", "0.8644", "0.86444");
    ExpectFactors(VcfTable::B54, "1075", "150", "0.9154", "0.91539");
    ExpectFactors(VcfTable::B54, "800", "125", "0.8953", "0.89535");
    ExpectFactors(VcfTable::D54, "700", "-18", "1.0293", "1.02932");
}

// A refusal changes only VcfInputError; the next accepted run clears it.
TEST(T54, RefusalLeavesTheLastFactorInPlace)
{
    for (VcfTable table : kAllTables) {
        SCOPED_TRACE(Name(table));
        T54 module;
        const char* density = table == VcfTable::Din51757 ? "508" : "850";
        ASSERT_TRUE(IsFactor(VcfCalculate(module, table, density, "30", VcfDecimals::Five, kEnUs)));
        // A copy of the module after a good five-decimal run, so each field can be compared after
        // every refusal.
        const T54 before = module;

        // An out-of-range density, a non-number, and a temperature of 1E+39, which is beyond float
        // range, each at four decimals. VcfFormat keeping the five-decimal pattern shows a refused
        // run writes no format either.
        for (auto [badDensity, badTemperature] :
             {std::pair{"2000", "30"}, std::pair{"abc", "30"}, std::pair{density, "1E+39"}}) {
            const Outcome outcome = VcfCalculate(module, table, badDensity, badTemperature,
                                                    VcfDecimals::Four, kEnUs);
            EXPECT_FALSE(IsFactor(outcome));
            EXPECT_EQ(module.VcfInputError, 1);
            EXPECT_EQ(module.VcfResult, before.VcfResult);
            EXPECT_EQ(module.VcfDensity, before.VcfDensity);
            EXPECT_EQ(module.VcfTemp, before.VcfTemp);
            EXPECT_EQ(module.VcfAlpha, before.VcfAlpha);
            EXPECT_EQ(module.VcfFormat, before.VcfFormat);
        }
        // The next accepted run sets VcfInputError back to 0.
        ASSERT_TRUE(IsFactor(VcfCalculate(module, table, density, "30", VcfDecimals::Five, kEnUs)));
        EXPECT_EQ(module.VcfInputError, 0);
    }
}

// The numeric test comes first and names no box, whatever else is wrong.
TEST(T54, TextThatIsNoNumberIsRefusedBeforeAnyLimit)
{
    // Covers empty text, letters, "inf" and "nan", 1E+400, which overflows a double, and a comma
    // under kEnUs, where it is not the decimal separator. "2000" with "x" shows that a bad number
    // wins over an out-of-range one.
    const std::pair<const char*, const char*> inputs[] = {
        {"abc", "30"}, {"850", "abc"}, {"abc", "xyz"}, {"", "30"}, {"850", ""},
        {"2000", "x"}, {"inf", "30"}, {"850", "nan"}, {"850", "1E+400"}, {"850.5", "30,5"},
    };
    for (VcfTable table : kAllTables) {
        for (const auto& [density, temperature] : inputs) {
            SCOPED_TRACE(Trace(table, density, temperature));
            T54 module;
            const Outcome outcome =
                VcfCalculate(module, table, density, temperature, VcfDecimals::Four, kEnUs);
            EXPECT_TRUE(outcome.IsNotNumeric());
            // The single not-numeric message has an empty box, since no one field is blamed.
            EXPECT_EQ(outcome.messages.at(0).box, "");
            EXPECT_EQ(module.VcfInputError, 1);
        }
    }
}

TEST(T54, LocaleDecimalCommaInAndOut)
{
    T54 module;
    // The same input as the enUs row 812.3 / 20.37 must give 0,99517 with grid density 812.5.
    EXPECT_EQ(FactorText(VcfCalculate(module, VcfTable::B54, "812,3", "20,37", VcfDecimals::Five, kDeDe)), "0,99517");
    EXPECT_EQ(module.VcfDensity, 812.5f);
    EXPECT_EQ(FactorText(VcfCalculate(module, VcfTable::A54, "850", "30", VcfDecimals::Four, kDeDe)), "0,9872");
    EXPECT_EQ(FactorText(VcfCalculate(module, VcfTable::Din51757, "508,2", "30", VcfDecimals::Five, kDeDe)), "0,95342");
    // A thousand and eighty under a decimal comma, not a density of about one.
    EXPECT_EQ(VcfCalculate(module, VcfTable::A54, "1.080", "30", VcfDecimals::Four, kDeDe).messages.at(0).text,
              "Density must be less than 1075.0 kg/m³");
}

// On the same input 54A, 54B and 54D give different factors. DIN refuses 850 because its density
// range ends at 650.0.
TEST(T54, EachTableRunsItsOwnProcedure)
{
    ExpectFactors(VcfTable::A54, "850", "30", "0.9872", "0.98721");
    ExpectFactors(VcfTable::B54, "850", "30", "0.9875", "0.98749");
    ExpectFactors(VcfTable::D54, "850", "30", "0.9889", "0.98888");
    T54 module;
    EXPECT_EQ(VcfCalculate(module, VcfTable::Din51757, "850", "30", VcfDecimals::Four, kEnUs)
                  .messages.at(0).title,
              kDinTitle);
}

// DIN 51757 with the squared second term; the density is used as typed, without a grid.
TEST(T54, Din51757Factors)
{
    struct Row {
        const char* density;
        const char* temperature;
        const char* four;
        const char* five;
    };
    // 508.2 gives 0.95342 while 508 gives 0.95337, so the typed density reaches the formula
    // without snapping to a 0.5 grid, which would have put 508.2 on 508.0.
    const Row rows[] = {
        {"508", "30", "0.9534", "0.95337"},
        {"508", "-5", "1.0558", "1.05578"},
        {"610", "30", "0.9747", "0.97475"},
        {"630", "30", "0.9766", "0.97659"},
        {"645", "0", "1.0220", "1.02198"},
        // Held as 0.91624999: just below the half.
        {"500", "40", "0.9162", "0.91625"},
        {"508.2", "30", "0.9534", "0.95342"},
        {"508.4", "30", "0.9535", "0.95347"},
        {"550", "15", "1.0000", "1.00000"},
        {"500.0", "30", "0.9513", "0.95125"},
        {"650.0", "30", "0.9781", "0.97813"},
        // Far from 15 °C the factor goes negative; nothing refuses it.
        {"508", "400", "-1.4980", "-1.49795"},
        // Band edges: each upper limit belongs to the band below it. At 300 °C every band
        // gives a different fifth decimal.
        {"600.0", "300", "0.4359", "0.43594"},
        {"600.1", "300", "0.4472", "0.44719"},
        {"620.0", "300", "0.4914", "0.49143"},
        {"620.1", "300", "0.4917", "0.49169"},
        {"640.0", "300", "0.5300", "0.52996"},
        {"640.1", "300", "0.5301", "0.53009"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.density) + " / " + row.temperature);
        ExpectFactors(VcfTable::Din51757, row.density, row.temperature, row.four, row.five);
    }

    // VcfTemp keeps the typed 30.37 rather than a 0.05 grid value, and VcfAlphaGiven stays 0.
    T54 module;
    ASSERT_TRUE(IsFactor(VcfCalculate(module, VcfTable::Din51757, "508.2", "30.37", VcfDecimals::Five, kEnUs)));
    EXPECT_EQ(module.VcfDensity, 508.2f);
    EXPECT_EQ(module.VcfTemp, 30.37f);
    EXPECT_EQ(module.VcfAlphaGiven, 0);
}

TEST(T54, Din51757Refusals)
{
    // Density is checked before temperature, so 700 with 1E+39 is refused on density. -1E+300 fits
    // a double, so it is refused as a low density rather than as no number.
    const LimitRow rows[] = {
        {"499.9", "30", kVcfDensityBox, "Density must be greater than 500.0 kg/m³"},
        {"650.1", "30", kVcfDensityBox, "Density must be less than 650.0 kg/m³"},
        // Table 54 would take 700; DIN does not.
        {"700", "30", kVcfDensityBox, "Density must be less than 650.0 kg/m³"},
        {"700", "1E+39", kVcfDensityBox, "Density must be less than 650.0 kg/m³"},
        {"-1E+300", "30", kVcfDensityBox, "Density must be greater than 500.0 kg/m³"},
        // Beyond single precision.
        {"508", "1E+39", kVcfTempBox, "Temperature is too far from 15ºC"},
        {"508", "-1E+39", kVcfTempBox, "Temperature is too far from 15ºC"},
        // Held in single precision, but the factor is not.
        {"508", "1E+25", kVcfTempBox, "Temperature is too far from 15ºC"},
        {"645", "-3E+38", kVcfTempBox, "Temperature is too far from 15ºC"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.density) + " / " + row.temperature);
        T54 module;
        const Outcome outcome =
            VcfCalculate(module, VcfTable::Din51757, row.density, row.temperature, VcfDecimals::Five, kEnUs);
        ASSERT_EQ(outcome.messages.size(), 1u);
        EXPECT_EQ(outcome.messages.at(0).title, kDinTitle);
        EXPECT_EQ(outcome.messages.at(0).text, row.text);
        EXPECT_EQ(outcome.messages.at(0).box, row.box);
        EXPECT_EQ(module.VcfInputError, 1);
    }
}

// Far out, but the factor is still held in single precision: shown, never infinite.
TEST(T54, Din51757FarTemperatureStillHeld)
{
    T54 module;
    // 1E+19 passes the DIN check although it is far from 15. The factor, about -9.13e32, still
    // fits a float and is written out in full fixed notation, never in exponent form.
    const Outcome outcome = VcfCalculate(module, VcfTable::Din51757, "508", "1E+19", VcfDecimals::Five, kEnUs);
    ASSERT_TRUE(IsFactor(outcome));
    EXPECT_EQ(FactorText(outcome), "-913385800000000000000000000000000.00000");
    // -1E+19 gives the same digits, here at four decimals.
    EXPECT_EQ(FactorText(VcfCalculate(module, VcfTable::Din51757, "508", "-1E+19", VcfDecimals::Four, kEnUs)),
              "-913385800000000000000000000000000.0000");
}

}  // namespace
