/*
 * Drives the pipe flow panel through its widgets, as a user does. The panel holds numbered text
 * boxes: a grid of three sections (lengths, T branches, bends, rises) in boxes 0–11, common rows
 * in 12–16, two mode pairs in 17–20, Reynolds numbers in 21–23 and horsepower in 24.
 * CmdPipeHCalc_0 works the outlet rates out from the inlet pressure, and CmdPipeHCalc_1 works the
 * inlet pressure out from a rate. The tests cover layout and captions, the order of the input
 * checks, worked results in several locales, which results a click empties, and the reference
 * document. That document opens over the window's Exit button and must not let quick clicks on its
 * Close button reach Exit.
 */
#include "shell/QuickClicks.h"
#include "support/GuiFixture.h"
#include "ui/LocaleNumbers.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zelvo::test {
namespace {

// Builds the name of numbered text box i, for example txtPipeHText_18 for the kPa box.
QString B(int i)
{
    return QStringLiteral("txtPipeHText_%1").arg(i);
}

class PipeFlowPanelTest : public PanelTest {
protected:
    PipeFlowPanelTest() : PanelTest(6) {}

    QComboBox* Combo(int s) const { return Find<QComboBox>(QStringLiteral("ComPipeHText_%1").arg(s)); }

    // Types a diameter as a user does: into the box's edit field, over what it shows.
    void TypeDiameter(int s, const QString& text)
    {
        QComboBox* combo = Combo(s);
        // Select-all then Delete clears the "Select or Input" prompt, so the keys that follow
        // replace it rather than append to it.
        combo->setFocus(Qt::OtherFocusReason);
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        Keys(text);
    }

    // Example 1 of the pipe flow calculation: one 102.3 mm section, 1000 m long.
    void ExampleOne()
    {
        TypeDiameter(0, "102.3");
        ReplaceText(B(0), "1000");
    }

    // Example 2: a 77.9 mm section of 500 m after it, with fittings and rises.
    void ExampleTwo()
    {
        // Adds to example 1: box 1 is the second section's length, 3 the inlet's T branches, 6 and
        // 7 the bends, and 9 and 10 the rises of 5 m and 10 m.
        ExampleOne();
        TypeDiameter(1, "77.9");
        const std::pair<int, const char*> boxes[] = {{1, "500"}, {3, "2"}, {6, "4"}, {7, "2"}, {9, "5"}, {10, "10"}};
        for (auto [i, text] : boxes)
            ReplaceText(B(i), text);
    }

    // Boxes 17–24, in order: head, kPa, velocity, kl/hour, the three Reynolds numbers and the
    // horsepower.
    QStringList Results() const
    {
        QStringList texts;
        for (int i = 17; i <= 24; ++i)
            texts << Text(B(i));
        return texts;
    }

    bool Enabled(const QString& name) const { return Find<QWidget>(name)->isEnabled(); }
    int LeftTwips(const QString& name) const { return Find<QWidget>(name)->x() * ui::kTwipsPerPixel; }
    // When closed, the document is parked at ParkLeft. Open means its left edge sits at 5760.
    bool ReferenceOpen() const { return Find<QWidget>("RtfPipeH")->x() == ui::Px(5760); }
    bool Parked(const QString& name) const { return Find<QWidget>(name)->x() == ui::Px(ui::ParkLeft); }
};

TEST_F(PipeFlowPanelTest, EveryControlSitsInItsContainerAtItsDesignedPlace)
{
    const char* panel = "picOptions_5";
    std::vector<Placement> rows = {
        {"Label5", panel, {0, 0, 2895, 375}},
        {"lblPipeHLabel_15", panel, {2640, 120, 495, 255}},
        {"lblPipeHLabel_16", panel, {3360, 120, 855, 375}},
        {"lblPipeHLabel_18", panel, {4320, 120, 1575, 255}},
        {"lblPipeHLabel_0", panel, {120, 360, 1575, 255}},
        {"lblPipeHLabel_2", panel, {120, 720, 1575, 255}},
        {"lblPipeHLabel_12", panel, {120, 960, 2295, 495}},
        {"lblPipeHLabel_7", panel, {120, 1440, 2295, 255}},
        {"lblPipeHLabel_14", panel, {120, 1800, 2295, 375}},
        {"lblPipeHLabel_13", panel, {120, 2160, 2055, 255}},
        {"lblPipeHLabel_5", panel, {120, 2520, 2295, 375}},
        {"lblPipeHLabel_3", panel, {120, 2880, 2175, 255}},
        {"lblPipeHLabel_1", panel, {120, 3240, 2295, 255}},
        {"lblPipeHLabel_4", panel, {120, 3600, 2295, 255}},
        {"lblPipeHLabel_6", panel, {120, 3960, 2295, 255}},
        {"ComPipeHText_0", panel, {2400, 360, 855, 315}},
        {"ComPipeHText_1", panel, {3360, 360, 855, 315}},
        {"ComPipeHText_2", panel, {4320, 360, 855, 315}},
        {"Frame1_1", panel, {5280, 360, 2055, 975}},
        {"txtPipeHText_17", "Frame1_1", {240, 240, 855, 285}},
        {"lblPipeHLabel_8", "Frame1_1", {1200, 240, 735, 255}},
        {"txtPipeHText_18", "Frame1_1", {240, 600, 855, 285}},
        {"lblPipeHLabel_9", "Frame1_1", {1200, 600, 495, 255}},
        {"CmdPipeHCalc_1", panel, {5280, 1320, 1455, 375}},
        {"Frame1_0", panel, {5280, 1800, 2055, 975}},
        {"txtPipeHText_19", "Frame1_0", {240, 240, 855, 285}},
        {"lblPipeHLabel_10", "Frame1_0", {1200, 240, 735, 255}},
        {"txtPipeHText_20", "Frame1_0", {240, 600, 855, 285}},
        {"lblPipeHLabel_11", "Frame1_0", {1200, 600, 615, 255}},
        {"CmdPipeHCalc_0", panel, {5280, 2760, 1455, 375}},
        {"FrmPipeH", panel, {3360, 2760, 1815, 615}},
        {"txtPipeHText_24", panel, {3720, 3000, 1095, 285}},
        {"Command1_2", panel, {3360, 3600, 975, 495}},
        {"Text3", panel, {4560, 3600, 2775, 975}},
        {"RtfPipeH", "frmOptions", {ui::ParkLeft, 360, 7215, 7815}},
        {"CmdrtfPipeHclose", "frmOptions", {ui::ParkLeft, 7200, 1095, 495}},
    };
    // The grid: section s at 2400, 3360, 4320; rows of lengths, T branches, bends, rises, Re.
    std::vector<QByteArray> names;
    // The grid rows are lengths, T branches, bends and rises. Box 3×row + s sits in column 2400 +
    // 960×s, so s = 2 lands at 4320.
    const int tops[] = {720, 1080, 1440, 1800};
    // Every name is built before any constData() is taken, and `names` outlives ExpectPlaced, so
    // each pointer stored in `rows` stays valid.
    for (int row = 0; row < 4; ++row)
        for (int s = 0; s < 3; ++s)
            names.push_back(B(3 * row + s).toLatin1());
    for (int s = 0; s < 3; ++s)
        names.push_back(B(21 + s).toLatin1());
    for (int i = 12; i <= 16; ++i)
        names.push_back(B(i).toLatin1());
    // k walks `names` in the same order the names were pushed.
    std::size_t k = 0;
    for (int row = 0; row < 4; ++row)
        for (int s = 0; s < 3; ++s)
            rows.push_back({names[k++].constData(), panel, {2400 + 960 * s, tops[row], 855, 285}});
    for (int s = 0; s < 3; ++s)
        rows.push_back({names[k++].constData(), panel, {2400 + 960 * s, 2160, 855, 285}});
    for (int i = 12; i <= 16; ++i)
        rows.push_back({names[k++].constData(), panel, {2400, 2520 + 360 * (i - 12), 855, 285}});
    ExpectPlaced(rows);
    // Box 24 lies in front of its frame.
    QWidget* horsepower = Find<QWidget>(B(24));
    // Box 24 lies inside the horsepower frame's rectangle yet belongs to the panel, so it must be
    // stacked above the frame to receive a click.
    EXPECT_EQ(Find<QWidget>(panel)->childAt(horsepower->geometry().center()), horsepower);
}

TEST_F(PipeFlowPanelTest, CaptionsDesignTextsTipsAndTags)
{
    const std::pair<const char*, const char*> captions[] = {
        {"Label5", "Pipeline Calculations"},
        {"lblPipeHLabel_15", "Inlet"},
        {"lblPipeHLabel_16", "2nd section"},
        {"lblPipeHLabel_18", "3rd section (in series)"},
        {"lblPipeHLabel_0", "Pipe ID (mm)"},
        {"lblPipeHLabel_2", "Pipe Length (m)"},
        {"lblPipeHLabel_12", "Number of \"T\" Branches and Lift Check Valves"},
        {"lblPipeHLabel_7", "Number of 90° Bends (R/D=3)"},
        {"lblPipeHLabel_14", "Section Outlet Above Inlet (m)"},
        {"lblPipeHLabel_13", "Reynold number (Re)"},
        {"lblPipeHLabel_5", "Liquid Head at Outlet (m)"},
        {"lblPipeHLabel_3", "Pipe Abs Roughness  (mm)"},
        {"lblPipeHLabel_1", "Liquid Kinematic Viscosity (cS)"},
        {"lblPipeHLabel_4", "Liquid Density (kg/m3)"},
        {"lblPipeHLabel_6", "Number of Pipelines (parallel)"},
        {"lblPipeHLabel_8", "mtrs head"},
        {"lblPipeHLabel_9", "kPa"},
        {"lblPipeHLabel_10", "mtrs/sec"},
        {"lblPipeHLabel_11", "kl/hour"},
        {"Frame1_1", "Inlet Pressure"},
        {"Frame1_0", "Outlet Rates"},
        {"FrmPipeH", "Hydraulic Horsepower"},
        {"CmdPipeHCalc_0", "Calculate"},
        {"CmdPipeHCalc_1", "Calculate"},
        {"Command1_2", "Typical Values"},
        {"CmdrtfPipeHclose", "Close"},
    };
    for (auto [name, caption] : captions)
        EXPECT_EQ(CaptionOf(name), QString::fromUtf8(caption)) << name;

    // Only the first 17 entries are given. Boxes 17–24 start empty.
    const QString texts[25] = {"", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0.15", "10", "840.0", "1"};
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(Text(B(i)), texts[i]) << i;

    const std::pair<int, const char*> tips[] = {
        {3, "items in each pipe"}, {4, ""}, {5, ""},
        {6, "bends in each pipe"}, {7, "bends in each pipe"}, {8, "bends in each pipe"},
        {9, "Pipe incline: -ve if the inlet is above the outlet"},
        {11, "Pipe incline: -ve if the inlet is above the outlet"},
        {12, "Include height of liquid in tank"},
        {13, "0.15 = galvanised/corroded steel pipe"},
        {14, "Viscosity at liquid observed temperture (Gas oil = 10)"},
        {15, "Density at liquid observed temperature (Gas oil = 840.0)"},
        {16, "No of pipelines with common inlet"},
        {19, "Outlet velocity for each pipeline"},
        {20, "Total for all pipelines"},
        {0, ""}, {17, ""},
    };
    for (auto [i, tip] : tips)
        EXPECT_EQ(Box(B(i))->toolTip(), QString::fromUtf8(tip)) << i;

    for (int i = 0; i < 25; ++i) {
        const QString tag = Box(B(i))->property("Tag").toString();
        // The section-2 and section-3 columns of the grid carry tags "2" and "3". For example, box
        // 7 has "2", box 11 has "3", and box 9 has none.
        const QString expected = i <= 11 && i % 3 == 1 ? "2" : i <= 11 && i % 3 == 2 ? "3" : "";
        EXPECT_EQ(tag, expected) << i;
    }

    // Inputs yellow and typed in; results grey, read-only, out of the Tab order; all centred.
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        QLineEdit* box = Box(B(i));
        // Boxes 17–20 are typed in as well as written, because each mode reads one of those pairs.
        // Only 21–24 are pure results.
        const bool result = i >= 21;
        EXPECT_EQ(box->palette().color(QPalette::Base), result ? kGrey : kYellow);
        EXPECT_EQ(box->isReadOnly(), result);
        EXPECT_EQ(TabStop(B(i)), !result);
        EXPECT_EQ(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        EXPECT_EQ(box->maxLength(), 32767);
    }
    for (const char* name : {"CmdPipeHCalc_0", "CmdPipeHCalc_1", "Text3", "RtfPipeH", "CmdrtfPipeHclose"})
        EXPECT_FALSE(TabStop(name)) << name;
    EXPECT_TRUE(TabStop("Command1_2"));
}

TEST_F(PipeFlowPanelTest, DiameterBoxesOfferTheSixteenBoresAndInviteInput)
{
    const QStringList bores = {"20.9",  "26.6",  "52.5",  "62.7",  "77.9",  "102.3", "154.1", "202.7",
                               "254.5", "304.8", "336.6", "387.4", "438.2", "489.0", "590.6", "895.4"};
    for (int s = 0; s < 3; ++s) {
        QComboBox* combo = Combo(s);
        EXPECT_TRUE(combo->isEditable());
        EXPECT_EQ(combo->currentText(), "Select or Input");
        QStringList items;
        for (int k = 0; k < combo->count(); ++k)
            items << combo->itemText(k);
        EXPECT_EQ(items, bores);
    }
    // What the user types stays as typed: no completion from the list, nothing added to it.
    TypeDiameter(0, "20");
    QTest::keyClick(Combo(0)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Combo(0)->currentText(), "20");
    EXPECT_EQ(Combo(0)->count(), 16);
}

TEST_F(PipeFlowPanelTest, RegimeNoteKeepsItsLinesAndBlanksInAFixedPitchFace)
{
    auto* note = Find<QTextEdit>("Text3");
    EXPECT_EQ(note->toPlainText(), "Re<2000: Hagen-Poiseuille\n"
                                   "Re>2000: Darcy-Weisbach\n"
                                   "         f  2000<Re<4000: Chue \n"
                                   "            Re>4000: \n"
                                   "            Colebrooke-White\n");
    EXPECT_TRUE(note->isReadOnly());
    EXPECT_EQ(note->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(QFontInfo(note->font()).fixedPitch());
    EXPECT_TRUE(note->font().bold());
    // All five lines lie above the panel's lower edge.
    const int panelBottom = Find<QWidget>("picOptions_5")->height();
    const int noteTop = note->y();
    // The note's laid-out height, counted from its top, is compared with the panel's own height.
    EXPECT_LE(noteTop + static_cast<int>(note->document()->size().height()) - 9, panelBottom);
}

TEST_F(PipeFlowPanelTest, TabKeyFollowsTheDesignedOrder)
{
    const QStringList order = {"ComPipeHText_0", B(0), B(3), B(6), B(9), B(12), B(13), B(14), B(15), B(16),
                               "ComPipeHText_1", B(1), B(4), B(7), B(2), B(5), B(8), B(17), B(18), B(19), B(20),
                               "Command1_2", "ComPipeHText_2", B(10), B(11)};
    Combo(0)->setFocus(Qt::TabFocusReason);
    QStringList seen;
    for (int k = 0; k < order.size(); ++k) {
        QWidget* focus = QApplication::focusWidget();
        // The edit field of a diameter box stands for its box.
        if (focus && focus->objectName().isEmpty() && qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        seen << (focus ? focus->objectName() : QString());
        Key(Qt::Key_Tab);
    }
    EXPECT_EQ(seen, order);
}

TEST_F(PipeFlowPanelTest, AtStartUpEitherCalculateAsksForTheInletDiameter)
{
    for (const char* button : {"CmdPipeHCalc_0", "CmdPipeHCalc_1"}) {
        SCOPED_TRACE(button);
        warnings.clear();
        Click(button);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].title, "Input error");
        EXPECT_EQ(warnings[0].text, "Input must be numeric");
        // Both modes check the inlet diameter first, so at start-up both stop there under the
        // title "Input error".
        EXPECT_EQ(warnings[0].focus, "ComPipeHText_0");
        EXPECT_EQ(FocusName(), "ComPipeHText_0");
    }
}

// The checks in order: the diameters of the sections in use, then every box of those sections
// and the common rows, then the pair of the mode. Focus first, then the message; nothing runs.
TEST_F(PipeFlowPanelTest, ChecksStopAtTheFirstBoxWithoutANumber)
{
    struct Row {
        const char* name;
        std::function<void()> setup;
        const char* button;
        QString focus;
    };
    const std::vector<Row> rows = {
        {"InletLengthEmpty", [this] { TypeDiameter(0, "102.3"); }, "CmdPipeHCalc_0", B(0)},
        {"SecondLengthEmpty",
         [this] {
             ExampleOne();
             TypeDiameter(1, "77.9");
             ReplaceText(B(5), "x");  // the third section is not in use
             ReplaceText(B(18), "500");
         },
         "CmdPipeHCalc_0", B(1)},
        {"OnlyTheThirdDiameter",
         [this] {
             ExampleOne();
             TypeDiameter(2, "52.5");
         },
         "CmdPipeHCalc_1", "ComPipeHText_1"},
        {"ThirdSectionInUse",
         [this] {
             ExampleTwo();
             TypeDiameter(2, "52.5");
             ReplaceText(B(2), "100");
             ReplaceText(B(8), "");
         },
         "CmdPipeHCalc_1", B(8)},
        {"CommonRow",
         [this] {
             ExampleOne();
             ReplaceText(B(14), "ten");
         },
         "CmdPipeHCalc_1", B(14)},
        {"NoInletPressure", [this] { ExampleOne(); }, "CmdPipeHCalc_0", B(18)},
        {"NoOutletRate", [this] { ExampleOne(); }, "CmdPipeHCalc_1", B(20)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The panel is rebuilt for each row, so typed text and focus from one row cannot satisfy
        // the next row's checks.
        TearDown();
        warnings.clear();
        SetUp();
        row.setup();
        // The focus is put on an unrelated button first, so the focus check proves that the failed
        // check moved it.
        Find<QWidget>("Command1_2")->setFocus();
        const QStringList before = Results();
        Click(row.button);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].text, "Input must be numeric");
        EXPECT_EQ(warnings[0].focus, row.focus);
        EXPECT_EQ(FocusName(), row.focus);
        // A refused calculation writes none of the eight result boxes.
        EXPECT_EQ(Results(), before);
    }
}

TEST_F(PipeFlowPanelTest, OutletRatesAndInletPressureOfTheWorkedLines)
{
    ExampleOne();
    ReplaceText(B(18), "500");
    Click("CmdPipeHCalc_0");
    EXPECT_TRUE(warnings.empty());
    // Worked example: 500 kPa ÷ (0.84 × 9.80665) = 60.7 m of head. Only the inlet section is in
    // use, so the other Reynolds boxes stay empty.
    EXPECT_EQ(Results(), (QStringList{"60.7", "500", "2.07", "61", "21,127", "", "", "14"}));
    // The box the pressure came from is rewritten as shown.
    Click(B(18));
    ReplaceText(B(18), "500.4");
    Click("CmdPipeHCalc_0");
    // The kPa box is read, then rewritten as whole kilopascals: 500.4 becomes 500.
    EXPECT_EQ(Text(B(18)), "500");

    ExampleTwo();
    Click(B(20));
    ReplaceText(B(20), "40");
    Click("CmdPipeHCalc_1");
    // With 40 kl/hour through both sections: 97.4 m × 0.84 × 9.80665 ≈ 802 kPa. The velocity is
    // taken in the 77.9 mm outlet section: 40/3600 m³/s ÷ 0.004766 m² ≈ 2.33 m/s.
    EXPECT_EQ(Results(), (QStringList{"97.4", "802", "2.33", "40", "13,829", "18,161", "", "14"}));

    // Mode 0 on the pressure mode 1 found gives the rate back; the kPa box governs.
    Click("CmdPipeHCalc_0");
    EXPECT_EQ(Results(), (QStringList{"97.4", "802", "2.33", "40", "13,829", "18,161", "", "14"}));
    EXPECT_TRUE(warnings.empty());
}

// The inlet pressure mode writes the head to 0.1 m without a trailing zero, in the locale's own
// digits and decimal separator; a zero of the whole part stays, and the text reads back as the head.
struct InletHeadRow {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    // The three head texts in a row match the three rates of kHeadRates, entry by entry.
    const char* heads[3];  // for the total rates of kHeadRates
    const char* headAgain;  // the 13 m head as the outlet rates mode writes it back
};

// The first worked line at these rates gives inlet heads of 58.7, 100.0 and 13.0 m.
const char* const kHeadRates[] = {"60", "80.2", "26"};

void PrintTo(const InletHeadRow& row, std::ostream* os)
{
    *os << row.name;
}

class InletHeadTest : public PipeFlowPanelTest, public ::testing::WithParamInterface<InletHeadRow> {
protected:
    // The locale is set before gtest calls SetUp, so the panel reads and writes in that locale.
    InletHeadTest() { locale = QLocale(GetParam().language, GetParam().territory); }

    // A plain number ("80.2") as a user of the locale types it.
    static QString Typed(const char* plain) { return ui::DesignNumber(plain); }
};

TEST_P(InletHeadTest, ShowsTheHeadWithoutATrailingZeroInTheLocalesDigits)
{
    const InletHeadRow& row = GetParam();
    TypeDiameter(0, Typed("102.3"));
    ReplaceText(B(0), Typed("1000"));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kHeadRates[k]);
        Click(B(20));
        ReplaceText(B(20), Typed(kHeadRates[k]));
        Click("CmdPipeHCalc_1");
        // Heads of 100.0 and 13.0 drop the trailing zero, while 58.7 keeps its decimal.
        EXPECT_EQ(Text(B(17)), QString::fromUtf8(row.heads[k]));
    }
    // The outlet rates from the head shown give the rate back.
    Click(B(17));
    Click("CmdPipeHCalc_0");
    // The outlet-rates mode writes the head back with one decimal, "13.0", and the rate comes back
    // as exactly 26.
    EXPECT_EQ(Text(B(17)), QString::fromUtf8(row.headAgain));
    EXPECT_EQ(Text(B(20)), Typed("26"));
    EXPECT_TRUE(warnings.empty());
}

const InletHeadRow kInletHeadRows[] = {
    {"en_US", QLocale::English, QLocale::UnitedStates, {"58.7", "100", "13"}, "13.0"},
    {"de_DE", QLocale::German, QLocale::Germany, {"58,7", "100", "13"}, "13,0"},
    {"ar_EG", QLocale::Arabic, QLocale::Egypt,
     {"\u0665\u0668\u066B\u0667", "\u0661\u0660\u0660", "\u0661\u0663"}, "\u0661\u0663\u066B\u0660"},
    {"fa_IR", QLocale::Persian, QLocale::Iran,
     {"\u06F5\u06F8\u066B\u06F7", "\u06F1\u06F0\u06F0", "\u06F1\u06F3"}, "\u06F1\u06F3\u066B\u06F0"},
};

INSTANTIATE_TEST_SUITE_P(Locales, InletHeadTest, ::testing::ValuesIn(kInletHeadRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PipeFlowPanelTest, PressureBelowTheStaticHeadIsRefusedWithTheFocusOnTheHead)
{
    ExampleTwo();
    // Worked example: 100 kPa ÷ (0.84 × 9.80665) ≈ 12.1 m. That is below the 15 m the rises of 5 m
    // and 10 m need on top of the zero outlet head.
    ReplaceText(B(18), "100");
    Click("CmdPipeHCalc_0");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].title, "Input error");
    EXPECT_EQ(warnings[0].text,
              "Total Head must be greater than the liquid head at Outlet and Outlet above Inlet overall total");
    EXPECT_EQ(warnings[0].focus, B(17));
    EXPECT_EQ(FocusName(), B(17));
    EXPECT_EQ(Results(), (QStringList{"", "100", "", "", "", "", "", ""}));
}

TEST_F(PipeFlowPanelTest, UnusableInputsAreRefusedWithNothingWritten)
{
    ExampleOne();
    // A zero viscosity gives an "Input problem" rather than "Input error". Only the typed rate 60
    // stays in the result boxes.
    ReplaceText(B(14), "0");
    ReplaceText(B(20), "60");
    Click("CmdPipeHCalc_1");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].title, "Input problem");
    EXPECT_EQ(FocusName(), B(14));
    EXPECT_EQ(Results(), (QStringList{"", "", "", "60", "", "", "", ""}));
}

// A click in a box empties the results (keeping the clicked one of them) and enables the
// calculation that box belongs to.
TEST_F(PipeFlowPanelTest, ClickInABoxEmptiesResultsAndChoosesTheCalculation)
{
    struct Row {
        int box;
        bool flowEnabled;   // CmdPipeHCalc_0
        bool pressEnabled;  // CmdPipeHCalc_1
    };
    // A click in box 17 or 18 leaves only CmdPipeHCalc_0 enabled, and a click in 19 or 20 leaves
    // only CmdPipeHCalc_1. Any other box enables both.
    const Row rows[] = {{17, true, false}, {18, true, false}, {19, false, true}, {20, false, true},
                        {21, true, true},  {24, true, true},  {0, true, true},   {16, true, true}};
    ExampleOne();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.box);
        ReplaceText(B(20), "60");
        Click("CmdPipeHCalc_1");
        // Guards that the calculation ran, so that the emptying check that follows means
        // something.
        ASSERT_EQ(Text(B(21)), "20,744");
        const QStringList filled = Results();
        Click(B(row.box));
        QStringList expected = {"", "", "", "", "", "", "", ""};
        if (row.box >= 17)
            expected[row.box - 17] = filled[row.box - 17];
        EXPECT_EQ(Results(), expected);
        EXPECT_EQ(Enabled("CmdPipeHCalc_0"), row.flowEnabled);
        EXPECT_EQ(Enabled("CmdPipeHCalc_1"), row.pressEnabled);
        // Clicking box 0 re-enables both buttons before the next row calculates.
        Click(B(0));
    }
}

TEST_F(PipeFlowPanelTest, ANewDiameterEmptiesResultsButLeavesTheButtons)
{
    ExampleOne();
    ReplaceText(B(18), "500");
    Click(B(18));
    Click("CmdPipeHCalc_0");
    ASSERT_EQ(Text(B(20)), "61");
    ASSERT_FALSE(Enabled("CmdPipeHCalc_1"));

    // Typing a length or any other input empties nothing.
    ReplaceText(B(0), "900");
    EXPECT_EQ(Text(B(20)), "61");

    TypeDiameter(0, "102");
    EXPECT_EQ(Results(), (QStringList{"", "", "", "", "", "", "", ""}));
    // The button state from the earlier click on box 18 outlives the change of diameter.
    EXPECT_FALSE(Enabled("CmdPipeHCalc_1"));

    // A pick from the list, by the arrow key.
    ReplaceText(B(18), "500");
    Click("CmdPipeHCalc_0");
    ASSERT_EQ(Text(B(24)), "14");
    Combo(0)->setFocus();
    QTest::keyClick(Combo(0), Qt::Key_Down);
    EXPECT_EQ(Results(), (QStringList{"", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(Enabled("CmdPipeHCalc_0"));
    EXPECT_FALSE(Enabled("CmdPipeHCalc_1"));
}

TEST_F(PipeFlowPanelTest, ReferenceDocumentOpensOnTheWindowAndParks)
{
    auto* document = Find<QTextBrowser>("RtfPipeH");
    EXPECT_TRUE(document->isReadOnly());
    EXPECT_EQ(document->palette().color(QPalette::Base), kYellow);

    // In front of the Exit button, behind panel 0, its Close button in front of it.
    const QObjectList stack = window->children();
    const auto at = [&](const char* name) { return stack.indexOf(Find<QWidget>(name)); };
    // Later children of the window are stacked above earlier ones. The document therefore covers
    // Exit, Close covers the document, and panel 0 covers them all.
    EXPECT_LT(at("cmdCancel"), at("RtfPipeH"));
    EXPECT_LT(at("RtfPipeH"), at("CmdrtfPipeHclose"));
    EXPECT_LT(at("CmdrtfPipeHclose"), at("picOptions_0"));

    Click("Command1_2");
    EXPECT_EQ(LeftTwips("RtfPipeH"), 5760);
    EXPECT_EQ(LeftTwips("CmdrtfPipeHclose"), 6240);
    EXPECT_EQ(document->y(), ui::Px(360));
    EXPECT_EQ(Find<QWidget>("CmdrtfPipeHclose")->y(), ui::Px(7200));
    EXPECT_EQ(FocusName(), "CmdrtfPipeHclose");
    // A point inside the opened document must hit its viewport, not a control lying under it.
    EXPECT_EQ(window->childAt(ui::Px(7000), ui::Px(4000)), document->viewport());
    const QString text = document->toPlainText();
    EXPECT_TRUE(text.startsWith("Typical Roughness Coefficients"));
    EXPECT_TRUE(text.contains("Density and Viscosity of Common Liquids"));
    EXPECT_TRUE(text.contains("Extruded nylon"));
    EXPECT_TRUE(text.contains("Xylene-o"));

    // Pressed again while open: only the focus moves, back to Close.
    Click(B(13));  // not the document's focus: it stays open
    EXPECT_TRUE(ReferenceOpen());
    Click("Command1_2");
    EXPECT_TRUE(ReferenceOpen());
    EXPECT_EQ(FocusName(), "CmdrtfPipeHclose");

    Click("CmdrtfPipeHclose");
    EXPECT_TRUE(Parked("RtfPipeH"));
    EXPECT_TRUE(Parked("CmdrtfPipeHclose"));
    // Opened again, it is the same document where the user left it.
    document->verticalScrollBar()->setValue(40);
    Click("Command1_2");
    EXPECT_EQ(document->toPlainText(), text);
    EXPECT_EQ(document->verticalScrollBar()->value(), 40);
}

// Close lies over the window's Exit: the clicks after the one that closes the document land on
// Exit. Users double-click buttons, and a run of quick clicks on Close must neither end the
// program nor leave the focus on Exit, where the next Space or Enter would.
struct QuickClicksRow {
    const char* name;
    int clicks;
    int gapPercent;  // between presses, of the double-click interval
};

void PrintTo(const QuickClicksRow& row, std::ostream* os)
{
    *os << row.name;
}

class CloseOverExitTest : public PipeFlowPanelTest, public ::testing::WithParamInterface<QuickClicksRow> {};

TEST_P(CloseOverExitTest, QuickClicksOnCloseLeaveTheProgramRunning)
{
    const QuickClicksRow& row = GetParam();
    Type(B(13), "59");
    // The text after typing "59" is kept, so that the stray clicks can be shown to leave box 13
    // alone.
    const QString typed = Text(B(13));
    Click("Command1_2");
    const QRect overlap = Find<QWidget>("CmdrtfPipeHclose")->geometry() & Find<QWidget>("cmdCancel")->geometry();
    ASSERT_FALSE(overlap.isEmpty());
    QWindow* handle = window->windowHandle();
    const QPoint at = handle->mapToGlobal(overlap.center());
    // For example, with a 400 ms double-click interval, 15% spaces the presses 60 ms apart. At 75%
    // they are 300 ms apart, so four presses span 900 ms, well past one interval counted from the
    // first.
    const int gap = QGuiApplication::styleHints()->mouseDoubleClickInterval() * row.gapPercent / 100;
    QuickClicks([handle] { return handle; }).Run(std::vector<QPoint>(std::size_t(row.clicks), at), gap);
    EXPECT_TRUE(Parked("CmdrtfPipeHclose"));
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(Text(B(13)), typed);
    EXPECT_NE(FocusName().toStdString(), "cmdCancel");
    // Space and Return go to the window. Neither may trigger Exit if it had taken the focus.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(handle, key);
        ASSERT_TRUE(window->isVisible()) << QKeySequence(key).toString().toStdString();
    }

    // Once the clicks are over, a click on Exit ends the program.
    ASSERT_EQ(window->childAt(overlap.center()), Find<QWidget>("cmdCancel"));
    // A single click after the run must still reach Exit and close the window, so the clicks are
    // not swallowed for good.
    QTest::mouseClick(handle, Qt::LeftButton, {}, overlap.center());
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CloseOverExitTest,
    ::testing::Values(QuickClicksRow{"DoubleClick", 2, 15}, QuickClicksRow{"ThreeQuickClicks", 3, 15},
                      QuickClicksRow{"FourQuickClicks", 4, 15},
                      // Each click comes within the interval of the one before, not of the first.
                      QuickClicksRow{"FourClicksEachJustInTime", 4, 75}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PipeFlowPanelTest, ClickingIntoTheDocumentKeepsItOpenUntilTheFocusMovesOn)
{
    auto* document = Find<QTextBrowser>("RtfPipeH");
    Click("Command1_2");
    QTest::mouseClick(document->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(FocusName(), "RtfPipeH");
    EXPECT_TRUE(ReferenceOpen());
    // Scrolled from the keyboard while it has the focus.
    QTest::keyClick(document, Qt::Key_PageDown);
    EXPECT_GT(document->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(ReferenceOpen());

    // Once the focus has been inside the document, moving it to another box parks both the
    // document and its Close button.
    Click(B(0));
    EXPECT_TRUE(Parked("RtfPipeH"));
    EXPECT_TRUE(Parked("CmdrtfPipeHclose"));

    // Close parks it while the document has the focus too.
    Click("Command1_2");
    QTest::mouseClick(document->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    Click("CmdrtfPipeHclose");
    EXPECT_FALSE(ReferenceOpen());
}

TEST_F(PipeFlowPanelTest, DocumentStaysOpenAcrossATabSwitch)
{
    Click("Command1_2");
    // Switching to another tab and back does not park an open document.
    ClickTab(7);
    EXPECT_TRUE(ReferenceOpen());
    EXPECT_TRUE(Find<QWidget>("RtfPipeH")->isVisible());
    ClickTab(1);
    EXPECT_TRUE(ReferenceOpen());
    ClickTab(6);
    Click("CmdrtfPipeHclose");
    EXPECT_FALSE(ReferenceOpen());
}

}  // namespace
}  // namespace zelvo::test
