/*
 * Drives the conversions panel through a GUI fixture: each test clicks options and boxes by object
 * name, types into boxes, presses Calculate and then checks geometry, captions, palette, focus,
 * box texts, the module's source index and the recorded warnings. The fixture class wraps the
 * recurring steps: finding the panel, reading a box, a click-then-type entry and a
 * position-and-enabled check. Two parameterised suites cover every category's layout and a gravity
 * round trip in three locales, and a German subclass sets the locale before set-up. The panel
 * keeps state from one click to the next, so the order of clicks within a test matters.
 */
#include "conversions/ConversionsPanel.h"
#include "support/GuiFixture.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zelvo::test {
namespace {

using ui::ParkLeft;
using ui::Px;

// Object name of conversion text box i, e.g. 5 gives txtConvText_5.
QString BoxName(int i)
{
    return QStringLiteral("txtConvText_%1").arg(i);
}

// Object name of the label beside box i, built from the same index.
QString LabelName(int i)
{
    return QStringLiteral("lblConvLabel_%1").arg(i);
}

class ConversionsPanelTest : public PanelTest {
protected:
    ConversionsPanelTest() : PanelTest(3) {}

    // Returning early after a fatal failure leaves panel null; gtest then skips the test body, so
    // no test dereferences it.
    void SetUp() override
    {
        PanelTest::SetUp();
        if (HasFatalFailure())
            return;
        panel = Find<conversions::ConversionsPanel>("picOptions_2");
    }

    // Index of the box the module treats as the conversion source; it reads 0 right after
    // start-up, as the design-state test checks.
    int Source() const { return panel->Module().ConvSrcIndex; }
    QString Value(int i) const { return Text(BoxName(i)); }

    // A mouse click in box i, then text typed into it.
    void Enter(int i, const QString& text)
    {
        // The click goes first because the panel's click handler sets the source and empties boxes
        // of the group, the clicked one included; typing first would have the typed text wiped.
        Click(BoxName(i));
        Type(BoxName(i), text);
    }
    void Calculate() { Click("cmdConvCalc"); }

    // The control stands at this Left (twips) and is enabled or not.
    void ExpectAt(const QString& name, int left, bool enabled) const
    {
        // Px gives the pixel x for a Left in twips, so the design value can be compared with the
        // widget's position; the streamed name identifies the control on failure.
        QWidget* w = Find<QWidget>(name);
        EXPECT_EQ(w->x(), Px(left)) << name.toStdString();
        EXPECT_EQ(w->isEnabled(), enabled) << name.toStdString();
    }

    // Set in SetUp; stays null if the base set-up failed.
    conversions::ConversionsPanel* panel = nullptr;
};

TEST_F(ConversionsPanelTest, DesignStateShowsTheStandardVolumeGroupWithEverythingElseParkedButEnabled)
{
    // Each row gives the control, its parent and the design Left, Top, Width and Height in twips;
    // ParkLeft marks a control moved out of view while still enabled.
    const Placement rows[] = {
        {"lblConvTitle", "picOptions_2", {360, 120, 1695, 375}},
        {"frmConvType", "picOptions_2", {240, 600, 1815, 3015}},
        {"OptConvSVol", "frmConvType", {120, 360, 1095, 375}},
        {"OptConvVol", "frmConvType", {120, 840, 975, 255}},
        {"OptConvWeight", "frmConvType", {120, 1200, 975, 255}},
        {"OptConvGrav", "frmConvType", {120, 1560, 975, 255}},
        {"OptConvPress", "frmConvType", {120, 1920, 975, 255}},
        {"OptConvLngth", "frmConvType", {120, 2280, 1095, 255}},
        {"OptConvTemp", "frmConvType", {120, 2640, 1335, 195}},
        {"cmdConvCalc", "picOptions_2", {240, 3840, 1815, 375}},
        {"frmConvGrav", "picOptions_2", {2400, 1440, 4335, 975}},
        {"OptConvSVolDens", "frmConvGrav", {120, 240, 2175, 255}},
        {"OptConvSVolAPI", "frmConvGrav", {140, 600, 2175, 255}},
        {"FrmConvLngthFrac", "picOptions_2", {ParkLeft, 360, 1695, 975}},
        {"optConvLngth2", "FrmConvLngthFrac", {120, 240, 615, 195}},
        {"optConvLngth4", "FrmConvLngthFrac", {120, 480, 615, 195}},
        {"optConvLngth8", "FrmConvLngthFrac", {120, 720, 615, 195}},
        {"optConvLngth10", "FrmConvLngthFrac", {840, 240, 735, 195}},
        {"optConvLngth16", "FrmConvLngthFrac", {840, 480, 735, 195}},
        {"txtConvLngthFrac", "picOptions_2", {ParkLeft, 960, 495, 285}},
        {"GravTableText_0", "picOptions_2", {ParkLeft, 960, 1455, 285}},
        {"GravTableText_1", "picOptions_2", {ParkLeft, 1800, 1455, 285}},
        {"GravTableText_2", "picOptions_2", {ParkLeft, 2640, 1455, 285}},
        {"txtConvText_0", "picOptions_2", {5040, 960, 1455, 285}},
        {"txtConvText_1", "picOptions_2", {5040, 1800, 1455, 285}},
        {"txtConvText_2", "picOptions_2", {5040, 2760, 1455, 285}},
        {"lblConvLabel_0", "picOptions_2", {2400, 960, 2055, 255}},
        {"lblConvLabel_2", "picOptions_2", {2400, 2760, 2055, 255}},
        {"txtConvText_16", "picOptions_2", {ParkLeft, 480, 1455, 285}},
        {"lblConvLabel_16", "picOptions_2", {ParkLeft, 600, 2055, 255}},
        {"lblConvLabel_15", "picOptions_2", {ParkLeft, 2880, 2415, 255}},
        {"txtConvText_24", "picOptions_2", {ParkLeft, 960, 375, 285}},
        {"lblConvLabel_24", "picOptions_2", {ParkLeft, 480, 735, 615}},
        {"txtConvText_29", "picOptions_2", {ParkLeft, 2280, 1455, 285}},
    };
    ExpectPlaced(rows);
    // Label 1 has no placement row: it exists but must stay hidden.
    EXPECT_FALSE(Find<QWidget>("lblConvLabel_1")->isVisible());

    // Until a category is chosen nothing is disabled.
    for (int i = 0; i < conversions::kConvBoxes; ++i) {
        EXPECT_TRUE(Find<QWidget>(BoxName(i))->isEnabled()) << i;
        EXPECT_TRUE(Find<QWidget>(LabelName(i))->isEnabled()) << i;
    }
    EXPECT_TRUE(Find<QWidget>("FrmConvLngthFrac")->isEnabled());
    EXPECT_TRUE(Find<QWidget>("GravTableText_0")->isEnabled());
    // The designed defaults: standard volume as category, density as the gravity kind and quarters
    // for the inch fraction, whose box shows /4 with no space.
    EXPECT_TRUE(Find<QRadioButton>("OptConvSVol")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("OptConvSVolDens")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("optConvLngth4")->isChecked());
    // ConvType stays empty and the source stays 0 until the user picks a category.
    EXPECT_EQ(panel->ConvType, "");
    EXPECT_EQ(Source(), 0);
    EXPECT_EQ(Text("txtConvLngthFrac"), "/4");

    // Box 1 lies in front of the gravity frame: a click there reaches the box.
    QWidget* box1 = Find<QWidget>("txtConvText_1");
    // childAt returns the topmost child at that point; box 1 overlaps frmConvGrav (which spans
    // Left 2400 to 6735 and Top 1440 to 2415), so this fails if the frame is stacked above the
    // box.
    EXPECT_EQ(Find<QWidget>("picOptions_2")->childAt(box1->geometry().center()), box1);
}

TEST_F(ConversionsPanelTest, CaptionsTagsColoursAndTabStopsAreAsDesigned)
{
    // Expected label caption per box index; entry 1 belongs to the hidden label.
    const char* labels[] = {"m3 @ 15ºC", "Dummy index label", "US Barrels @ 60ºF", "Litres", "Cubic Meters",
                            "US Barrels", "US Gallons", "Imperial Gallons", "Cubic Feet", "Metric Tons",
                            "Long Tons", "Short Tons", "Pounds (Avoirdupois)", "Density @ 15ºC (kg/m³)",
                            "API Gravity", "Pounds per US Gallon @ 60ºF", "Kilopascal", "psi", "Atmospheres",
                            "Bar", "kg/cm²", "mm mercury (torr)", "Feet", "Inches", "Rounded Fraction", "Feet",
                            "Inches", "Millimetres", "Degrees Celsius", "Degrees Fahrenheit"};
    // Expected Tag per box, grouping boxes by category; the feet-inch row 22 to 24 carries lngth1
    // and Lngth2 rather than Lngth, and the spellings are compared exactly, case included.
    const char* tags[] = {"SVol",    "SVol",    "SVol",  "Vol",   "Vol",   "Vol",    "Vol",    "Vol",
                          "Vol",     "Weight",  "Weight", "Weight", "Weight", "Gravity", "Gravity", "Gravity",
                          "Press",   "Press",   "Press", "Press", "Press", "Press",  "lngth1", "Lngth2",
                          "Lngth2",  "Lngth",   "Lngth", "Lngth", "Temp",  "Temp"};
    for (int i = 0; i < conversions::kConvBoxes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CaptionOf(LabelName(i)), QString::fromUtf8(labels[i]));
        QLineEdit* box = Box(BoxName(i));
        EXPECT_EQ(box->property("Tag").toString(), tags[i]);
        EXPECT_EQ(box->palette().color(QPalette::Base), kYellow);
        EXPECT_TRUE(TabStop(BoxName(i)));
        EXPECT_FALSE(box->isReadOnly());
        // Only box 24, the one captioned Rounded Fraction, right-aligns its text; every other box
        // centres.
        const Qt::Alignment expected = i == 24 ? Qt::AlignRight : Qt::AlignHCenter;
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, expected);
        // Labels of the feet-inch row 22 to 24 centre; every other label right-aligns.
        const Qt::Alignment label = i >= 22 && i <= 24 ? Qt::AlignHCenter : Qt::AlignRight;
        EXPECT_EQ(Find<QLabel>(LabelName(i))->alignment() & Qt::AlignHorizontal_Mask, label);
    }

    struct Caption {
        const char* name;
        const char* text;
        bool tabStop;
    };
    // Caption and whether the control takes Tab focus; among these only the Calculate button and
    // the five fraction options do.
    const Caption captions[] = {
        {"lblConvTitle", "Conversions", false},       {"frmConvType", "Conversion Category?", false},
        {"OptConvSVol", "Standard Volume", false},    {"OptConvVol", "Volume", false},
        {"OptConvWeight", "Weight", false},           {"OptConvGrav", "Gravity", false},
        {"OptConvPress", "Pressure", false},          {"OptConvLngth", "Length", false},
        {"OptConvTemp", "Temperature", false},        {"cmdConvCalc", "Calculate", true},
        {"frmConvGrav", "Gravity?", false},           {"OptConvSVolDens", "Density @ 15ºC (kg/m³)", false},
        {"OptConvSVolAPI", "API", false},             {"FrmConvLngthFrac", "Inch Fraction?", false},
        {"optConvLngth2", "1/2", true},               {"optConvLngth4", "1/4", true},
        {"optConvLngth8", "1/8", true},               {"optConvLngth10", "1/10", true},
        {"optConvLngth16", "1/16", true},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CaptionOf(c.name), QString::fromUtf8(c.text));
        EXPECT_EQ(TabStop(c.name), c.tabStop);
    }
    const QLabel* title = Find<QLabel>("lblConvTitle");
    EXPECT_EQ(title->font().pointSizeF(), 12);
    EXPECT_TRUE(title->font().bold());
    EXPECT_TRUE(title->font().underline());
    EXPECT_FALSE(title->autoFillBackground());
    // A sample of frames, an option, a label and a caption box that must all paint the grey
    // background.
    for (const char* grey : {"frmConvType", "frmConvGrav", "FrmConvLngthFrac", "OptConvVol", "lblConvLabel_3",
                             "GravTableText_0"}) {
        QWidget* w = Find<QWidget>(grey);
        EXPECT_EQ(w->palette().color(w->backgroundRole()), kGrey) << grey;
    }
    EXPECT_TRUE(Find<QLabel>("lblConvLabel_24")->wordWrap());  // "Rounded Fraction" on two lines
    // The fraction box uses the result grey, not the yellow of the input boxes.
    EXPECT_EQ(Box("txtConvLngthFrac")->palette().color(QPalette::Base), kResultGrey);
    EXPECT_FALSE(Box("GravTableText_1")->hasFrame());
}

// Each category brings its own group to Left 5000 (labels 2400) and parks and disables every
// other group, from the design state and after a switch from another category.
struct Category {
    // Option button that selects the category.
    const char* option;
    std::vector<int> boxes;  // in view at 5000
    // Whether frmConvGrav comes to Left 2400 and is enabled.
    bool gravityFrame;
    // Whether the feet-inch row, the fraction frame and the fraction box come into view.
    bool lengthRow;
    // Whether the three gravity table caption boxes come to Left 5000.
    bool captions;
};

// Lets gtest print the option name for a failing parameter instead of the struct's raw bytes.
void PrintTo(const Category& c, std::ostream* os)
{
    *os << c.option;
}

class ConvFormSetup : public ConversionsPanelTest, public ::testing::WithParamInterface<Category> {
protected:
    // Checks every box and label: members of the group sit at 5000 with labels at 2400 and are
    // enabled, all others sit at ParkLeft and are disabled.
    void ExpectInView(const Category& c)
    {
        const std::set<int> inView(c.boxes.begin(), c.boxes.end());
        for (int i = 0; i < conversions::kConvBoxes; ++i) {
            SCOPED_TRACE(i);
            // With the length row in view, boxes 22 to 24 share one Left with their labels, 840
            // twips apart: 22 at 2520, 23 at 3360, 24 at 4200.
            if (i >= 22 && i <= 24 && c.lengthRow) {
                const int left = 2520 + (i - 22) * 840;
                ExpectAt(BoxName(i), left, true);
                ExpectAt(LabelName(i), left, true);
                continue;
            }
            const bool shown = inView.count(i) > 0;
            ExpectAt(BoxName(i), shown ? 5000 : ParkLeft, shown);
            ExpectAt(LabelName(i), shown ? 2400 : ParkLeft, shown);
        }
        ExpectAt("frmConvGrav", c.gravityFrame ? 2400 : ParkLeft, c.gravityFrame);
        ExpectAt("FrmConvLngthFrac", c.lengthRow ? 5160 : ParkLeft, c.lengthRow);
        ExpectAt("txtConvLngthFrac", c.lengthRow ? 4560 : ParkLeft, c.lengthRow);
        for (int k = 0; k < 3; ++k)
            ExpectAt(QStringLiteral("GravTableText_%1").arg(k), c.captions ? 5000 : ParkLeft, c.captions);
        // Label 1 stays hidden whatever category is chosen.
        EXPECT_FALSE(Find<QWidget>("lblConvLabel_1")->isVisible());
    }
};

TEST_P(ConvFormSetup, PlacesTheSelectedGroupAndParksTheRest)
{
    const Category& c = GetParam();
    const bool designed = QByteArray(c.option) == "OptConvSVol";
    if (designed)
        Click("OptConvTemp");  // the designed option raises nothing until another is chosen first
    Click(c.option);
    {
        SCOPED_TRACE("first choice");
        ExpectInView(c);
    }
    // Switches to another category, length unless length is under test, then back, so the groups
    // must also move back after a different category placed its own.
    Click(QByteArray(c.option) == "OptConvLngth" ? "OptConvGrav" : "OptConvLngth");
    Click(c.option);
    {
        SCOPED_TRACE("after a switch");
        ExpectInView(c);
    }
    // warnings collects message boxes the panel raised; option clicks must raise none.
    EXPECT_TRUE(warnings.empty());
}

// Each row: option, boxes shown at 5000, then gravity frame, length row and table captions; boxes
// 22 to 24 appear only through the length row, so the length list leaves them out.
const Category kCategories[] = {
    {"OptConvSVol", {0, 1, 2}, true, false, false},
    {"OptConvVol", {3, 4, 5, 6, 7, 8}, false, false, false},
    {"OptConvWeight", {9, 10, 11, 12}, false, false, false},
    {"OptConvGrav", {13, 14, 15}, false, false, true},
    {"OptConvPress", {16, 17, 18, 19, 20, 21}, false, false, false},
    {"OptConvLngth", {25, 26, 27}, false, true, false},
    {"OptConvTemp", {28, 29}, false, false, false},
};

// The name generator turns each option name into the test's suffix, e.g. .../OptConvVol.
INSTANTIATE_TEST_SUITE_P(Categories, ConvFormSetup, ::testing::ValuesIn(kCategories),
                         [](const auto& row) { return std::string(row.param.option); });

TEST_F(ConversionsPanelTest, AMouseClickSetsTheSourceAndEmptiesTheBoxesTheConversionFills)
{
    struct Row {
        const char* category;
        int clicked;
        std::vector<int> emptied;
        std::vector<int> kept;
        int source;  // -1: unchanged
    };
    // A click in box 0 empties only box 2 and a click in box 2 only box 0, leaving the source
    // alone; box 1 empties both volumes because both hold 1. A row box such as 23 empties only the
    // decimal boxes, while decimal box 26 empties the row as well.
    const Row rows[] = {
        {"OptConvGrav", 14, {13, 14, 15}, {}, 14},
        {"OptConvLngth", 23, {25, 26, 27}, {22, 23, 24}, 23},
        {"OptConvLngth", 26, {22, 23, 24, 25, 26, 27}, {}, 26},
        {"OptConvVol", 3, {3, 4, 5, 6, 7, 8}, {9, 28}, 3},
        {"OptConvSVol", 0, {2}, {0, 1}, -1},
        {"OptConvSVol", 2, {0}, {1, 2}, -1},
        {"OptConvSVol", 1, {0, 2}, {1}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clicked);
        Click(row.category);
        // Setting text directly raises no click, so only the box clicked next counts.
        for (int i = 0; i < conversions::kConvBoxes; ++i)
            Box(BoxName(i))->setText("1");
        // Taken before the click so rows that keep the source can compare against it.
        const int before = Source();
        Click(BoxName(row.clicked));
        for (int i : row.emptied)
            EXPECT_EQ(Value(i), "") << i;
        for (int i : row.kept)
            EXPECT_EQ(Value(i), "1") << i;
        EXPECT_EQ(Source(), row.source < 0 ? before : row.source);
    }

    // Box 1 empties nothing while only one volume box holds a number.
    Box(BoxName(0))->setText("");
    Box(BoxName(2))->setText("1000");
    Click(BoxName(1));
    EXPECT_EQ(Value(2), "1000");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ConversionsPanelTest, EnteringABoxWithTabNeitherEmptiesNorMakesItTheSource)
{
    Click("OptConvVol");
    Enter(3, "1000");
    Calculate();
    // ASSERT because the later checks rely on the conversion: 1000 litres in box 3 gives 6.29
    // barrels in box 5.
    ASSERT_EQ(Value(5), "6.29");
    // Focus set in code plus a Tab key: reaching box 4 this way must not run the click handler, so
    // the values and source 3 stay.
    Box(BoxName(3))->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), BoxName(4));
    // Box 4 still holds the 1.000 cubic metres written by the calculation.
    EXPECT_EQ(Value(4), "1.000");
    EXPECT_EQ(Value(5), "6.29");
    EXPECT_EQ(Source(), 3);
    // The Tab skips the parked groups once a category has been chosen.
    Box(BoxName(8))->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "cmdConvCalc");
}

TEST_F(ConversionsPanelTest, TextsSurviveACategoryChange)
{
    Click("OptConvVol");
    Enter(5, "12.5");
    Click("OptConvWeight");
    Enter(9, "3");
    Click("OptConvVol");
    EXPECT_EQ(Value(5), "12.5");
    Click("OptConvWeight");
    EXPECT_EQ(Value(9), "3");
    // The last click was in box 9, made by Enter, so the source is 9 after the categories flipped
    // back and forth.
    EXPECT_EQ(Source(), 9);
}

TEST_F(ConversionsPanelTest, CalculatesEachCategoryEndToEnd)
{
    // Standard volume works before any category option is clicked.
    Enter(1, "850");
    // With density 850 in box 1 and 1000 barrels in box 2, Calculate fills the empty cubic-metre
    // box 0 with 158.910.
    Enter(2, "1000");
    Calculate();
    EXPECT_EQ(Value(0), "158.910");

    Click("OptConvVol");
    Enter(5, "100");
    Calculate();
    // Boxes 3 to 8 in order: litres, cubic metres, US barrels, US gallons, imperial gallons, cubic
    // feet; each has its own count of decimals.
    const char* volumes[] = {"15,899", "15.899", "100.00", "4,199.99", "3,497.23", "561.46"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Value(3 + i), volumes[i]) << 3 + i;

    Click("OptConvPress");
    Enter(17, "14.7");
    Calculate();
    // The source is rewritten in its own pattern: 14.7 psi shows as 15, and 760 torr fills box 21.
    EXPECT_EQ(Value(17), "15");
    EXPECT_EQ(Value(21), "760");

    Click("OptConvTemp");
    Enter(29, "32");
    Calculate();
    // 32 °F gives 0 °C, written with no whole digit as .0; the source keeps 32.
    EXPECT_EQ(Value(28), ".0");
    EXPECT_EQ(Value(29), "32");

    Click("OptConvGrav");
    Enter(13, "800");
    Calculate();
    EXPECT_EQ(Value(13), "800");
    EXPECT_EQ(Value(14), "45.29");
    EXPECT_EQ(Value(15), "6.663");
    // From density the density caption is empty and the other two name the tables used.
    EXPECT_EQ(Text("GravTableText_0"), "");
    EXPECT_EQ(Text("GravTableText_1"), "ASTM Table 51");
    EXPECT_EQ(Text("GravTableText_2"), "ASTM Table 8");
    // A click leaves the captions as they were.
    Click(BoxName(15));
    EXPECT_EQ(Text("GravTableText_1"), "ASTM Table 51");

    Click("OptConvLngth");
    Enter(22, "5");
    Enter(23, "6");
    Enter(24, "2");
    Calculate();
    EXPECT_EQ(Value(25), "5.542");
    EXPECT_EQ(Value(27), "1,689");
    // Eighths recompute the row from the feet box: 5.542 ft is 5 ft 6.504 in, and 0.504 × 8 rounds
    // to 4 eighths.
    Click("optConvLngth8");
    // After an option click the fraction box has a space after the slash, unlike the designed /4.
    EXPECT_EQ(Text("txtConvLngthFrac"), "/ 8");
    const char* length[] = {"5", "6", "4", "5.542", "66.50", "1,689"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Value(22 + i), length[i]) << 22 + i;
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ConversionsPanelTest, WarningsFocusTheBoxTheyAreAbout)
{
    struct Row {
        const char* category;
        int box;
        const char* text;
        const char* title;
        const char* message;
    };
    // Each row types an out-of-range or too-large value; exactly one warning must appear, focus
    // must go to that box and its text must stay.
    const Row rows[] = {
        {"OptConvSVol", 1, "1100", "Input density problem", "Density must be greater than 654 and less than 1074 kg/m³"},
        {"OptConvGrav", 14, "85", "Input API problem", "API must be greater than 0 and less than 85"},
        {"OptConvVol", 4, "1E+306", "Input problem", "The value is too large to convert"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        warnings.clear();
        Click(row.category);
        Enter(row.box, row.text);
        Calculate();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].title, QString::fromUtf8(row.title));
        EXPECT_EQ(warnings[0].text, QString::fromUtf8(row.message));
        EXPECT_EQ(FocusName(), BoxName(row.box));
        EXPECT_EQ(Value(row.box), row.text);
    }
    // Nothing written beside the refused cubic metres.
    EXPECT_EQ(Value(3), "");
}

TEST_F(ConversionsPanelTest, EitherStandardVolumeOptionEmptiesTheThreeBoxes)
{
    // The three boxes are set directly, then either gravity kind must empty all of them.
    for (const char* option : {"OptConvSVolAPI", "OptConvSVolDens"}) {
        SCOPED_TRACE(option);
        for (int i = 0; i < 3; ++i)
            Box(BoxName(i))->setText("9");
        Click(option);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Value(i), "") << i;
    }
}

TEST_F(ConversionsPanelTest, AFractionOptionWithTheFeetBoxEmptyOnlyShowsTheDenominator)
{
    Click("OptConvLngth");
    Enter(27, "1000");
    Click("optConvLngth16");
    EXPECT_EQ(Text("txtConvLngthFrac"), "/ 16");
    // Box 22 stays empty: with no converted feet in box 25 the option only stores the denominator,
    // here 16, in ConvFracDenom.
    EXPECT_EQ(Value(22), "");
    EXPECT_EQ(Value(27), "1000");
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(panel->Module().ConvFracDenom, 16.0f);
}

class ConversionsPanelGermanTest : public ConversionsPanelTest {
protected:
    // The constructor runs before SetUp, so locale is already German when the base set-up builds
    // the panel.
    ConversionsPanelGermanTest() { locale = QLocale(QLocale::German, QLocale::Germany); }
};

TEST_F(ConversionsPanelGermanTest, ReadsAndWritesTheDecimalComma)
{
    Click("OptConvGrav");
    Enter(15, "7,3");
    Calculate();
    // 7,3 pounds per gallon gives API 29,90 with the decimal comma.
    EXPECT_EQ(Value(14), "29,90");
    Click("OptConvVol");
    Enter(3, "1234,5");
    Calculate();
    // German grouping uses a point: 1234,5 litres shows as 1.235 and box 4 as 1,235 cubic metres.
    EXPECT_EQ(Value(4), "1,235");
    EXPECT_EQ(Value(3), "1.235");
    EXPECT_TRUE(warnings.empty());
}

// The pounds-per-gallon box is read by its leading number; what the panel writes there, and what
// a user types in the locale's own form, must read as the value it shows.
struct GravityLocaleRow {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* density;
    const char* api;
    const char* pounds;
    const char* typedPounds;  // 6.5
    // Expected density and API after converting typedPounds.
    const char* densityOfTyped;
    const char* apiOfTyped;
};

void PrintTo(const GravityLocaleRow& row, std::ostream* os)
{
    *os << row.name;
}

class GravityRoundTrip : public ConversionsPanelTest, public ::testing::WithParamInterface<GravityLocaleRow> {
protected:
    // GetParam already works in the constructor, so the locale is chosen before SetUp.
    GravityRoundTrip() { locale = QLocale(GetParam().language, GetParam().territory); }
};

TEST_P(GravityRoundTrip, ThePoundsBoxShownConvertsBackToTheSameApi)
{
    const GravityLocaleRow& row = GetParam();
    Click("OptConvGrav");
    Enter(13, QString::fromUtf8(row.density));
    Calculate();
    EXPECT_EQ(Value(14), QString::fromUtf8(row.api));
    const QString shown = Value(15);
    EXPECT_EQ(shown, QString::fromUtf8(row.pounds));

    // The user types what the pounds box showed into it and converts from there.
    Enter(15, shown);
    // Converting from the shown pounds text must give the same API, so what the panel writes has
    // to read back under this locale.
    Calculate();
    EXPECT_EQ(Value(14), QString::fromUtf8(row.api));

    Enter(15, QString::fromUtf8(row.typedPounds));
    Calculate();
    EXPECT_EQ(Value(13), QString::fromUtf8(row.densityOfTyped));
    EXPECT_EQ(Value(14), QString::fromUtf8(row.apiOfTyped));
    EXPECT_TRUE(warnings.empty());
}

const GravityLocaleRow kGravityLocaleRows[] = {
    {"en_US", QLocale::English, QLocale::UnitedStates, "850.3", "34.82", "7.084", "6.5", "780.5", "49.73"},
    {"de_DE", QLocale::German, QLocale::Germany, "850,3", "34,82", "7,084", "6,5", "780,5", "49,73"},
    {"ar_EG", QLocale::Arabic, QLocale::Egypt, "\u0668\u0665\u0660\u066B\u0663", "\u0663\u0664\u066B\u0668\u0662",
     "\u0667\u066B\u0660\u0668\u0664", "\u0666\u066B\u0665", "\u0667\u0668\u0660\u066B\u0665",
     "\u0664\u0669\u066B\u0667\u0663"},
};

INSTANTIATE_TEST_SUITE_P(Locales, GravityRoundTrip, ::testing::ValuesIn(kGravityLocaleRows),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zelvo::test
