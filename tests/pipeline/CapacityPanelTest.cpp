/*
 * Drives the pipeline volume panel through the shared GUI fixture and checks its layout, captions,
 * looks, tab order and the calculation behind the Calculate button. Most tests act by clicks, keys
 * and typed text, then compare the six result boxes, read in one fixed order by Boxes(), with an
 * expected list. Warnings shown by the panel collect in the fixture's warnings list, so a test can
 * require none, or exactly one with its title and text. A German-locale fixture repeats a worked
 * example to check decimal commas and dot thousand separators.
 */
#include "ui/Messages.h"
#include "support/GuiFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace zelvo::test {
namespace {

// Expected text colour of the standard-dimensions note.
const QColor kPurple(0x80, 0x00, 0x80);

class CapacityPanelTest : public PanelTest {
protected:
    CapacityPanelTest() : PanelTest(4) {}

    // The sixteen sizes are radio buttons suffixed 0 to 15.
    void Pick(int index) { Click(QStringLiteral("OptPipevol_%1").arg(index)); }
    // The note's visibility tells whether the boxes are still held as the picked size's table
    // dimensions.
    bool StdShown() const { return Find<QLabel>("LblPipevolStd")->isVisible(); }

    // The six boxes in a fixed order: nominal, wall, internal, length, litres, outside.
    QStringList Boxes() const
    {
        QStringList texts;
        for (const char* name : {"TxtPipevolNom", "TxtPipevolWall", "TxtPipevolID", "TxtPipevolLngth",
                                 "TxtPipevolLtrs", "TxtPipevolOD"})
            texts << Text(name);
        return texts;
    }
};

TEST_F(CapacityPanelTest, EveryControlSitsInItsContainerAtItsDesignedPlace)
{
    // Each row names a control, the container it must sit in, and its expected four-number
    // placement.
    std::vector<Placement> rows = {
        {"Label1", "picOptions_3", {360, 120, 2175, 495}},
        {"FrmPLineVol", "picOptions_3", {360, 480, 6735, 1815}},
        {"LblPipevolNom", "picOptions_3", {360, 2400, 1455, 495}},
        {"LblPipevolWall", "picOptions_3", {2160, 2400, 975, 735}},
        {"LblPipevolID", "picOptions_3", {3240, 2400, 975, 615}},
        {"LblPipevolLngth", "picOptions_3", {4440, 2400, 975, 615}},
        {"LblPipevolLtrs", "picOptions_3", {5880, 2400, 855, 615}},
        {"TxtPipevolNom", "picOptions_3", {360, 2880, 1575, 375}},
        {"TxtPipevolWall", "picOptions_3", {2280, 3120, 735, 375}},
        {"TxtPipevolID", "picOptions_3", {3240, 3120, 975, 375}},
        {"TxtPipevolLngth", "picOptions_3", {4440, 3120, 975, 375}},
        {"TxtPipevolLtrs", "picOptions_3", {5640, 3120, 1455, 375}},
        {"LblPipevolOD", "picOptions_3", {240, 3360, 1815, 255}},
        {"TxtPipevolOD", "picOptions_3", {360, 3600, 1575, 375}},
        {"LblPipevolStd", "picOptions_3", {2400, 3600, 1695, 495}},
        {"CmdPipevol", "picOptions_3", {5640, 3720, 1455, 375}},
    };
    // The sizes fill a four-by-four grid row by row.
    static const QByteArray names[16] = {"OptPipevol_0", "OptPipevol_1", "OptPipevol_2", "OptPipevol_3",
                                         "OptPipevol_4", "OptPipevol_5", "OptPipevol_6", "OptPipevol_7",
                                         "OptPipevol_8", "OptPipevol_9", "OptPipevol_10", "OptPipevol_11",
                                         "OptPipevol_12", "OptPipevol_13", "OptPipevol_14", "OptPipevol_15"};
    // i % 4 picks the column and i / 4 the row, 360 apart from 360; for example i = 6 sits at left
    // 3600, top 720.
    const int lefts[] = {120, 1800, 3600, 5160};
    for (int i = 0; i < 16; ++i)
        rows.push_back({names[i].constData(), "FrmPLineVol", {lefts[i % 4], 360 + 360 * (i / 4), 1455, 195}});
    ExpectPlaced(rows);
}

TEST_F(CapacityPanelTest, CaptionsTextsAndLooksAreAsDesigned)
{
    const char* const captions[][2] = {
        {"Label1", "Pipeline Volumes"},
        {"FrmPLineVol", "Nominal Pipeline Diameter"},
        {"LblPipevolNom", "Nominal Pipeline Diameter"},
        {"LblPipevolWall", "Wall Thickness (mm)"},
        {"LblPipevolID", "Internal Diameter (mm)"},
        {"LblPipevolLngth", "Pipeline Length (metres)"},
        {"LblPipevolLtrs", "Pipeline Volume (litres)"},
        {"LblPipevolOD", "Outside Diameter (mm)"},
        {"LblPipevolStd", "Standard Dimensions  (edit if required)"},
        {"CmdPipevol", "Calculate"},
        {"OptPipevol_0", "¾\"NB (20NB)"},
        {"OptPipevol_3", "2½\"NB (65NB)"},
        {"OptPipevol_9", "12\"NB (300NB)"},
        {"OptPipevol_15", "36\"NB (900NB)"},
    };
    // Every captioned control must also be left out of the tab order.
    for (const auto& c : captions) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(CaptionOf(c[0]), QString::fromUtf8(c[1]));
        EXPECT_FALSE(TabStop(c[0]));
    }
    // Only the 12 inch size, index 9, starts checked.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Find<QRadioButton>(QStringLiteral("OptPipevol_%1").arg(i))->isChecked(), i == 9) << i;

    const QFont title = Find<QLabel>("Label1")->font();
    EXPECT_TRUE(title.pointSizeF() == 12.0 && title.bold() && title.underline());
    auto* standard = Find<QLabel>("LblPipevolStd");
    EXPECT_TRUE(standard->isVisible());
    EXPECT_EQ(standard->palette().color(QPalette::WindowText), kPurple);
    EXPECT_TRUE(standard->wordWrap());

    // The defaults agree with one another: 12 inch, one metre, its litres.
    EXPECT_EQ(Boxes(), QStringList({"12\" NB (300NB)", "9.53", "304.8", "1.00", "73", "323.9"}));
    // Input marks the three boxes a user edits: wall, internal diameter and length.
    struct BoxRow {
        const char* name;
        bool input;
    };
    const BoxRow boxes[] = {{"TxtPipevolNom", false}, {"TxtPipevolWall", true}, {"TxtPipevolID", true},
                            {"TxtPipevolLngth", true}, {"TxtPipevolLtrs", false}, {"TxtPipevolOD", false}};
    // Inputs are editable, tab stops and yellow; results are read-only, skipped by tab and grey.
    // All are centred and only the litres box is bold.
    for (const BoxRow& b : boxes) {
        SCOPED_TRACE(b.name);
        QLineEdit* box = Box(b.name);
        EXPECT_EQ(box->isReadOnly(), !b.input);
        EXPECT_EQ(TabStop(b.name), b.input);
        EXPECT_EQ(box->maxLength(), 32767);
        EXPECT_EQ(box->palette().color(QPalette::Base), b.input ? kYellow : kResultGrey);
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(box->font().bold(), QByteArray(b.name) == "TxtPipevolLtrs");
    }
    EXPECT_EQ(Box("TxtPipevolLtrs")->font().pointSizeF(), 9.75);
}

TEST_F(CapacityPanelTest, TabVisitsWallInternalDiameterAndLength)
{
    Box("TxtPipevolWall")->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "TxtPipevolID");
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "TxtPipevolLngth");
    Key(Qt::Key_Backtab);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), "TxtPipevolWall");
    // Entering the boxes by key and typing in them empties nothing.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    // End puts the cursor after "1.00", so the typed 5 appends to give "1.005" without clearing
    // any other box or hiding the note.
    Key(Qt::Key_End);
    QTest::keyClicks(Box("TxtPipevolLngth"), "5");
    EXPECT_EQ(Boxes(), QStringList({"12\" NB (300NB)", "9.53", "304.8", "1.005", "73", "323.9"}));
    EXPECT_TRUE(StdShown());
}

// A pick writes the nominal text with a space before its closing bracket, unlike the startup
// default, and sets the length to 1. Litres are shown as whole numbers, so 0.3431 litre leaves the
// box empty.
TEST_F(CapacityPanelTest, APickFillsTheStandardDimensionsAndOneMetre)
{
    struct Row {
        int index;
        QStringList boxes;
    };
    const Row rows[] = {
        {0, {QString::fromUtf8("¾\"NB (20NB )"), "2.87", "20.9", "1", "", "26.7"}},  // 0.3431 litre
        {1, {"1\"NB (25NB )", "3.38", "26.6", "1", "1", "33.4"}},
        {9, {"12\"NB (300NB )", "9.53", "304.8", "1", "73", "323.9"}},
        {13, {"20\"NB (500NB )", "9.53", "489.0", "1", "188", "508.0"}},
        {15, {"36\"NB (900NB )", "9.53", "895.4", "1", "630", "914.0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        // Whatever the user had done before: a wall click hides the note, a typed length.
        Click("TxtPipevolWall");
        Type("TxtPipevolLngth", "250");
        ASSERT_FALSE(StdShown());
        Pick(row.index);
        EXPECT_EQ(Boxes(), row.boxes);
        EXPECT_TRUE(StdShown());
    }
    EXPECT_TRUE(warnings.empty());
}

// Picking the size already checked still refills the boxes, replacing the typed 250 with 1.
TEST_F(CapacityPanelTest, ThePickedSizeCanBePickedAgainAndArrowKeysPickToo)
{
    Click("TxtPipevolWall");
    Type("TxtPipevolLngth", "250");
    Pick(9);  // selected from the start
    EXPECT_EQ(Boxes(), QStringList({"12\"NB (300NB )", "9.53", "304.8", "1", "73", "323.9"}));
    EXPECT_TRUE(StdShown());

    // The arrow key moves the checked button to the next size and fills its dimensions as a click
    // would.
    Key(Qt::Key_Right);
    EXPECT_TRUE(Find<QRadioButton>("OptPipevol_10")->isChecked());
    EXPECT_EQ(Text("TxtPipevolNom"), "14\"NB (350NB )");
    EXPECT_EQ(Text("TxtPipevolLtrs"), "89");
}

// Each row starts from 12.5 m of 12 inch, 72.966 × 12.5 = 912 litres, then clicks one input to
// show which boxes that input clears.
TEST_F(CapacityPanelTest, MouseClicksInTheInputsTurnThePanelOver)
{
    struct Row {
        const char* box;
        QStringList after;
        bool stdShown;
    };
    // The internal diameter clears everything but itself and the length, the length clears only
    // the litres, and the wall clears the internal diameter, length and litres; only a length
    // click keeps the note.
    const Row rows[] = {
        {"TxtPipevolID", {"", "", "304.8", "12.5", "", ""}, false},
        {"TxtPipevolLngth", {"12\"NB (300NB )", "9.53", "304.8", "12.5", "", "323.9"}, true},
        {"TxtPipevolWall", {"12\"NB (300NB )", "9.53", "", "", "", "323.9"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.box);
        Pick(9);
        ReplaceText("TxtPipevolLngth", "12.5");
        Click("CmdPipevol");
        ASSERT_EQ(Text("TxtPipevolLtrs"), "912");
        Click(row.box);
        EXPECT_EQ(Boxes(), row.after);
        EXPECT_EQ(StdShown(), row.stdShown);
        EXPECT_EQ(FocusName(), row.box);
    }
}

TEST_F(CapacityPanelTest, WorkedExamples)
{
    // The wall edited against the outside diameter: the diameter is worked out and shown.
    Pick(9);
    // With the wall clicked, the internal diameter is worked out as 323.9 − 2 × 9.53 = 304.84 mm,
    // giving π/4 × 0.30484² × 1000 ≈ 72.985 m³, shown as 72,985 litres.
    Click("TxtPipevolWall");
    Click("TxtPipevolLngth");
    Type("TxtPipevolLngth", "1000");
    Click("CmdPipevol");
    EXPECT_EQ(Text("TxtPipevolID"), "304.84");
    EXPECT_EQ(Text("TxtPipevolLtrs"), "72,985");

    // The table's diameter over the same length.
    Pick(9);
    ReplaceText("TxtPipevolLngth", "1000");
    Click("CmdPipevol");
    EXPECT_EQ(Text("TxtPipevolLtrs"), "72,966");

    // A typed diameter: outside diameter and wall gone, the length kept.
    Click("TxtPipevolID");
    ReplaceText("TxtPipevolID", "304.8");
    Click("TxtPipevolLngth");
    ReplaceText("TxtPipevolLngth", "12345.6");
    Click("CmdPipevol");
    // 0.072966 × 12345.6 ≈ 900.808 m³, shown as 900,808 litres.
    EXPECT_EQ(Boxes(), QStringList({"", "", "304.8", "12345.6", "900,808", ""}));

    // The 4 inch wall worked out shows its shortest text.
    Pick(5);
    Click("TxtPipevolWall");
    Type("TxtPipevolLngth", "1");
    Click("CmdPipevol");
    EXPECT_EQ(Text("TxtPipevolID"), "102.26");
    EXPECT_EQ(Text("TxtPipevolLtrs"), "8");
    EXPECT_TRUE(warnings.empty());
}

// Each row starts from the 12 inch pick, acts, then calculates. A warning must leave the boxes as
// they were and move focus to the box at fault.
TEST_F(CapacityPanelTest, ChecksInOrderLeaveTheBoxesAndMoveTheFocus)
{
    struct Row {
        const char* name;
        std::function<void()> act;
        const char* text;  // the warning, "" for none
        const char* focus;
    };
    const Row rows[] = {
        {"wall clicked, length left empty", [&] { Click("TxtPipevolWall"); }, "Pipeline length required",
         "TxtPipevolLngth"},
        {"length not a number before missing diameters",
         [&] {
             Click("TxtPipevolID");
             ReplaceText("TxtPipevolID", "");
             ReplaceText("TxtPipevolLngth", "1 m");
         },
         "Pipeline length required", "TxtPipevolLngth"},
        {"wall thicker than half the outside diameter",
         [&] {
             Click("TxtPipevolWall");
             ReplaceText("TxtPipevolWall", "162");
             Type("TxtPipevolLngth", "1");
         },
         "Invalid pipeline shell thickness", "TxtPipevolWall"},
        {"thick wall beside a typed diameter",
         [&] { ReplaceText("TxtPipevolWall", "162"); }, "", "TxtPipevolWall"},
        {"no diameter at all",
         [&] {
             Click("TxtPipevolID");
             ReplaceText("TxtPipevolID", "");
         },
         "Pipeline ID or Nominal dimensions required", "TxtPipevolID"},
        {"outside diameter without a wall",
         [&] {
             Click("TxtPipevolWall");
             ReplaceText("TxtPipevolWall", "");
             Type("TxtPipevolLngth", "1");
         },
         "Pipeline ID or Nominal dimensions required", "TxtPipevolWall"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Pick(9);
        warnings.clear();
        row.act();
        const QStringList before = Boxes();
        Click("CmdPipevol");
        // An empty expected text means no warning at all.
        if (*row.text) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].title, "Input problem");
            EXPECT_EQ(warnings[0].text, row.text);
            EXPECT_EQ(Boxes(), before);
            EXPECT_EQ(FocusName(), row.focus);
        } else {
            EXPECT_TRUE(warnings.empty());
            EXPECT_EQ(Text("TxtPipevolLtrs"), "73");
        }
    }
}

// 161.95 is exactly half the outside diameter, so the worked diameter is 0 and no warning is
// raised, while 162 in the ordered checks is refused.
TEST_F(CapacityPanelTest, OutsideDiameterTwiceTheWallLeavesNothingToHold)
{
    Pick(9);
    Click("TxtPipevolWall");
    ReplaceText("TxtPipevolWall", "161.95");
    Type("TxtPipevolLngth", "1");
    Click("CmdPipevol");
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(Text("TxtPipevolID"), "0");
    // A zero volume leaves the litres box empty.
    EXPECT_EQ(Text("TxtPipevolLtrs"), "");
}

// A diameter of 1E+200 mm squared passes the largest double, so the panel warns and shows no
// litres.
TEST_F(CapacityPanelTest, InputsBeyondTheDoubleRangeShowNoResult)
{
    Click("TxtPipevolID");
    ReplaceText("TxtPipevolID", "1E+200");
    Click("CmdPipevol");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].title, "Input problem");
    EXPECT_EQ(Text("TxtPipevolLtrs"), "");
}

class CapacityPanelGermanTest : public CapacityPanelTest {
protected:
    // Only the locale differs from the base fixture.
    CapacityPanelGermanTest() { locale = QLocale(QLocale::German, QLocale::Germany); }
};

TEST_F(CapacityPanelGermanTest, WritesWhatTheLocaleReadsBack)
{
    Pick(0);
    EXPECT_EQ(Boxes(), QStringList({QString::fromUtf8("¾\"NB (20NB )"), "2,87", "20,9", "1", "", "26,7"}));
    Pick(9);
    Click("TxtPipevolWall");
    Type("TxtPipevolLngth", "1000");
    Click("CmdPipevol");
    // German output uses a decimal comma and a dot thousand separator, so 304.84 and 72,985 read
    // as 304,84 and 72.985.
    EXPECT_EQ(Text("TxtPipevolID"), "304,84");
    EXPECT_EQ(Text("TxtPipevolLtrs"), "72.985");
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace zelvo::test
