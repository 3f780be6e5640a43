/*
 * Drives the pipeline surge panel through the GUI fixture. One test checks each control's
 * placement, caption, font, alignment, colour and tab stop. The others type into the four input
 * boxes, click Calculate and read the flow rate box. TxtSurge_0 to TxtSurge_3 are the inputs and
 * TxtSurge_4 is the read-only result. Warnings raised by a calculation collect in the fixture's
 * warnings list, which the tests read, or clear between rows.
 */
#include "ui/Messages.h"
#include "support/GuiFixture.h"

#include <QLabel>
#include <QTest>

namespace zelvo::test {
namespace {

class SurgePanelTest : public PanelTest {
protected:
    SurgePanelTest() : PanelTest(7) {}

    // Replaces the text of the four input boxes with inputs[0] to inputs[3], then clicks
    // Calculate. inputs needs at least four entries, and the result box TxtSurge_4 is never
    // written here.
    void Calculate(const QStringList& inputs)
    {
        for (int i = 0; i < 4; ++i)
            ReplaceText(QStringLiteral("TxtSurge_%1").arg(i), inputs[i]);
        Click("CmdSurgeCalc");
    }
};

TEST_F(SurgePanelTest, EveryControlIsAsDesigned)
{
    // Each row names a control, the container it sits in and the four layout numbers it must be
    // placed at.
    const Placement rows[] = {
        {"LblPressSurge", "picOptions_6", {360, 120, 3015, 495}},
        {"LblSurge_1", "picOptions_6", {120, 600, 6975, 615}},
        {"LblSurge_2", "picOptions_6", {1800, 1080, 1935, 375}},
        {"TxtSurge_0", "picOptions_6", {4200, 1080, 1335, 375}},
        {"LblSurge_0", "picOptions_6", {1800, 1560, 1935, 375}},
        {"TxtSurge_1", "picOptions_6", {4200, 1560, 1335, 375}},
        {"LblSurge_3", "picOptions_6", {1680, 2040, 1935, 375}},
        {"TxtSurge_2", "picOptions_6", {4200, 2040, 1335, 375}},
        {"LblSurge_5", "picOptions_6", {1680, 2520, 1935, 375}},
        {"TxtSurge_3", "picOptions_6", {4200, 2520, 1335, 375}},
        {"LblSurge_4", "picOptions_6", {1680, 3120, 1935, 375}},
        {"TxtSurge_4", "picOptions_6", {4200, 3120, 1335, 375}},
        {"CmdSurgeCalc", "picOptions_6", {4200, 3720, 1455, 375}},
    };
    ExpectPlaced(rows);

    const char* const captions[][2] = {
        {"LblPressSurge", "Pipeline Pressure Surge"},
        {"LblSurge_1", "Limitation of flow rate to avoid the risk of a damaging pressure surge, as a precaution "
                       "against inadvertent rapid valve closure. Reference: ISGOTT 4th Edition 21.4.2."},
        {"LblSurge_2", "Tolerable Surge Pressure (kPa)"},
        {"LblSurge_0", "Pipeline Internal Diameter (mm)"},
        {"LblSurge_3", "Liquid Density (kg/m3)"},
        {"LblSurge_5", "Sound Velocity in Liquid (m/s)"},
        {"LblSurge_4", "Maximum Tolerable Flow Rate (kl/hr)"},
        {"CmdSurgeCalc", "Calculate"},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(CaptionOf(c[0]), c[1]);
        EXPECT_FALSE(TabStop(c[0]));
        // qobject_cast gives null for a control that is not a QLabel, so the word-wrap check runs
        // only for labels.
        if (auto* label = qobject_cast<QLabel*>(Find<QWidget>(c[0]))) {
            EXPECT_TRUE(label->wordWrap());
        }
    }
    // The title LblPressSurge is left out, since only the six other labels must be centred.
    for (const char* centred : {"LblSurge_1", "LblSurge_2", "LblSurge_0", "LblSurge_3", "LblSurge_5", "LblSurge_4"})
        EXPECT_EQ(Find<QLabel>(centred)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << centred;
    const QFont title = Find<QLabel>("LblPressSurge")->font();
    EXPECT_TRUE(title.pointSizeF() == 12.0 && title.bold() && title.underline());

    // Only the sound velocity box starts filled, with the 1300 its tooltip names; the other four
    // start empty.
    const char* const texts[] = {"", "", "", "1300", ""};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QString name = QStringLiteral("TxtSurge_%1").arg(i);
        QLineEdit* box = Box(name);
        // Boxes 0 to 3 are editable yellow tab stops; box 4 is the read-only grey result that Tab
        // skips.
        const bool input = i < 4;
        EXPECT_EQ(box->text(), texts[i]);
        EXPECT_EQ(box->isReadOnly(), !input);
        EXPECT_EQ(TabStop(name), input);
        // 32767 is QLineEdit's default maximum length, so every box keeps Qt's own limit.
        EXPECT_EQ(box->maxLength(), 32767);
        EXPECT_EQ(box->palette().color(QPalette::Base), input ? kYellow : kResultGrey);
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    EXPECT_EQ(Box("TxtSurge_3")->toolTip(), "Sound velocity in petroleum = 1300 m/s");
}

TEST_F(SurgePanelTest, TabVisitsTheInputsInIndexOrder)
{
    // Clicking the first box gives it the focus, so each Tab press must move on by exactly one
    // index.
    Click("TxtSurge_0");
    for (const char* next : {"TxtSurge_1", "TxtSurge_2", "TxtSurge_3"}) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), next);
    }
}

TEST_F(SurgePanelTest, WorkedExamples)
{
    struct Row {
        QStringList inputs;
        const char* flow;
    };
    // The sign of the flow rate follows the pressure but not the diameter: -1000 kPa gives -238,
    // while -304.8 mm gives 238 just as +304.8 does.
    const Row rows[] = {
        {{"1000", "304.8", "850", "1300"}, "238"},
        {{"500", "202.7", "840", "1300"}, "53"},
        {{"0", "304.8", "850", "1300"}, "0"},
        {{"-1000", "304.8", "850", "1300"}, "-238"},
        {{"1000", "-304.8", "850", "1300"}, "238"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.inputs.join(' ').toStdString());
        Calculate(row.inputs);
        EXPECT_EQ(Text("TxtSurge_4"), row.flow);
    }
    // None of these rows, including the zero and negative ones, may raise a warning.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SurgePanelTest, TheFirstBadInputInIndexOrderIsReportedAndFocused)
{
    struct Row {
        QStringList inputs;
        const char* title;
        const char* text;
        const char* focus;
    };
    const Row rows[] = {
        {{"", "", "", "1300"}, "Input error", "Input must be numeric", "TxtSurge_0"},
        {{"1000", "304.8", "heavy", "1300"}, "Input error", "Input must be numeric", "TxtSurge_2"},
        {{"1000", "304.8", "850", ""}, "Input error", "Input must be numeric", "TxtSurge_3"},
        {{"1000", "304,8", "850", "1300"}, "Input error", "Input must be numeric", "TxtSurge_1"},
        {{"1000", "304.8", "0", "1300"}, "Input problem", "Liquid density must not be zero", "TxtSurge_2"},
        {{"1000", "304.8", "850", "0"}, "Input problem", "Sound velocity must not be zero", "TxtSurge_3"},
        {{"1E+300", "1E+200", "850", "1300"}, "Input problem", "The inputs are too large to give a result",
         "CmdSurgeCalc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.inputs.join(' ').toStdString());
        // Cleared on each row so that the single-warning check counts only this row's calculation.
        warnings.clear();
        Calculate(row.inputs);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].title, row.title);
        EXPECT_EQ(warnings[0].text, row.text);
        // The offending box takes the focus. The too-large row names no box, so the focus stays on
        // CmdSurgeCalc, where the Calculate click left it.
        EXPECT_EQ(FocusName(), row.focus);
        // A refused calculation leaves the result empty and every input exactly as it was typed.
        EXPECT_EQ(Text("TxtSurge_4"), "");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Text(QStringLiteral("TxtSurge_%1").arg(i)), row.inputs[i]);
    }
}

TEST_F(SurgePanelTest, AnyInputChangeEmptiesTheFlowRate)
{
    // Each pass first recalculates to 238, so an empty result after typing into box i shows that
    // this box alone cleared it.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Calculate({"1000", "304.8", "850", "1300"});
        ASSERT_EQ(Text("TxtSurge_4"), "238");
        Type(QStringLiteral("TxtSurge_%1").arg(i), "0");
        EXPECT_EQ(Text("TxtSurge_4"), "");
    }
    // Written by the program counts too.
    Calculate({"1000", "304.8", "850", "1300"});
    // Setting the same text is no change to the box, so the result must survive; only a real
    // change clears it.
    Box("TxtSurge_3")->setText("1300");
    EXPECT_EQ(Text("TxtSurge_4"), "238");  // no change of text, no change
    Box("TxtSurge_3")->setText("1200");
    EXPECT_EQ(Text("TxtSurge_4"), "");

    // The result box cannot be typed into, and its own changes touch nothing.
    Calculate({"1000", "304.8", "850", "1300"});
    Click("TxtSurge_4");
    // Keys typed into the read-only result box must leave 238 in place.
    QTest::keyClicks(Box("TxtSurge_4"), "9");
    EXPECT_EQ(Text("TxtSurge_4"), "238");
    // A program write to the result box must leave the inputs untouched.
    Box("TxtSurge_4")->setText("1");
    EXPECT_EQ(Text("TxtSurge_0"), "1000");
    EXPECT_EQ(Text("TxtSurge_3"), "1300");
}

}  // namespace
}  // namespace zelvo::test
