/*
 * Drives the head pressure panel as a user would, by typing into its boxes and clicking its
 * button. It checks the panel's designed layout, captions, colours and fonts, its Tab order, and
 * its worked pressures and warnings. It also checks that editing an input empties the result. The
 * fixture collects each warning shown in `warnings`. A German subclass builds the same panel under
 * a German locale.
 */
#include "ui/Messages.h"
#include "support/GuiFixture.h"

#include <QLabel>
#include <QTest>

namespace zelvo::test {
namespace {

class HeadPanelTest : public PanelTest {
protected:
    HeadPanelTest() : PanelTest(8) {}

    // Each call replaces the whole text of both inputs, so no earlier row leaks into the next
    // calculation.
    void Calculate(const QString& height, const QString& density)
    {
        ReplaceText("TxtHead_0", height);
        ReplaceText("TxtHead_1", density);
        Click("CmdHeadCalc");
    }
};

TEST_F(HeadPanelTest, EveryControlIsAsDesigned)
{
    // Each row gives a control's name, the container it must sit in, and its designed rectangle.
    const Placement rows[] = {
        {"lblHead_0", "picOptions_7", {240, 120, 1935, 375}},
        {"lblHead_1", "picOptions_7", {960, 840, 2175, 255}},
        {"TxtHead_0", "picOptions_7", {3480, 720, 1695, 375}},
        {"lblHead_2", "picOptions_7", {960, 1560, 1695, 255}},
        {"TxtHead_1", "picOptions_7", {3480, 1440, 1695, 375}},
        {"lblHead_3", "picOptions_7", {960, 2400, 1815, 255}},
        {"TxtHead_2", "picOptions_7", {3480, 2280, 1695, 375}},
        {"CmdHeadCalc", "picOptions_7", {3240, 3240, 2295, 615}},
    };
    ExpectPlaced(rows);

    // None of the labels, nor the button, takes the focus from Tab.
    const char* const captions[][2] = {
        {"lblHead_0", "Head Pressure"},
        {"lblHead_1", "Height of Liquid Column (m)"},
        {"lblHead_2", "Liquid Density (kg/m3)"},
        {"lblHead_3", "Head Pressure (kPa)"},
        {"CmdHeadCalc", "Calculate Head Pressure"},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(CaptionOf(c[0]), c[1]);
        EXPECT_FALSE(TabStop(c[0]));
    }
    const QFont title = Find<QLabel>("lblHead_0")->font();
    EXPECT_TRUE(title.pointSizeF() == 12.0 && title.bold() && title.underline());
    for (const char* label : {"lblHead_1", "lblHead_2", "lblHead_3"})
        EXPECT_EQ(Find<QWidget>(label)->palette().color(QPalette::Window), kGrey) << label;
    auto* button = Find<QWidget>("CmdHeadCalc");
    EXPECT_EQ(button->palette().color(QPalette::Button), kBlue);

    // Inputs take 15 typed characters; the result is never cut.
    const int maxLengths[] = {15, 15, 32767};
    // Boxes 0 and 1 are the yellow inputs. Box 2 is the grey, bold, read-only result.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QLineEdit* box = Box(QStringLiteral("TxtHead_%1").arg(i));
        const bool input = i < 2;
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(box->isReadOnly(), !input);
        EXPECT_EQ(box->maxLength(), maxLengths[i]);
        EXPECT_EQ(box->palette().color(QPalette::Base), input ? kYellow : kGrey);
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(box->font().family(), DesignFamily("MS Sans Serif"));
        EXPECT_EQ(box->font().pointSizeF(), input ? 9.75 : 12.0);
        EXPECT_EQ(box->font().bold(), !input);
    }
    // Twenty typed characters are cut at the 15-character limit, which keeps "1234567890.1234".
    Type("TxtHead_0", "1234567890.123456789");
    EXPECT_EQ(Text("TxtHead_0"), "1234567890.1234");
}

TEST_F(HeadPanelTest, TabVisitsBothInputsThenThePressure)
{
    // The read-only result still takes a Tab stop, after both inputs.
    Click("TxtHead_0");
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "TxtHead_1");
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "TxtHead_2");
}

TEST_F(HeadPanelTest, WorkedExamplesAndChecks)
{
    struct Row {
        const char* height;
        const char* density;
        const char* pressure;
        const char* warning;  // "" for none
        const char* focus;
    };
    // Worked example: 10 m × 1000 kg/m³ gives 98.0665 kPa, shown as 98. On a warning the typed
    // inputs stay as they are. The too-large case leaves the focus on the button that was clicked.
    const Row rows[] = {
        {"10", "1000", "98", "", nullptr},
        {"25", "850", "208", "", nullptr},
        {"12.5", "840", "103", "", nullptr},
        {"-10", "1000", "-98", "", nullptr},
        {"0", "850", "0", "", nullptr},
        {"", "", "", "Input must be numeric", "TxtHead_0"},
        {"10", "", "", "Input must be numeric", "TxtHead_1"},
        {"1E+300", "1E+300", "", "The inputs are too large to give a result", "CmdHeadCalc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.height) + " m at " + row.density);
        // Warnings pile up across calls, so they are cleared before each row.
        warnings.clear();
        Calculate(row.height, row.density);
        EXPECT_EQ(Text("TxtHead_2"), row.pressure);
        // An empty warning text in a row means the calculation must succeed silently.
        if (*row.warning) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].text, row.warning);
            EXPECT_EQ(FocusName(), row.focus);
            EXPECT_EQ(Text("TxtHead_0"), row.height);
            EXPECT_EQ(Text("TxtHead_1"), row.density);
        } else {
            EXPECT_TRUE(warnings.empty());
        }
    }
}

TEST_F(HeadPanelTest, AnyInputChangeEmptiesThePressure)
{
    // Deleting one character in either input must empty the pressure the previous calculation
    // wrote.
    for (const char* box : {"TxtHead_0", "TxtHead_1"}) {
        SCOPED_TRACE(box);
        Calculate("10", "1000");
        ASSERT_EQ(Text("TxtHead_2"), "98");
        Box(box)->setFocus();
        Key(Qt::Key_Backspace);
        EXPECT_EQ(Text("TxtHead_2"), "");
    }
    Calculate("10", "1000");
    // Writing into the result itself changes neither input, and nothing recalculates over it.
    Box("TxtHead_2")->setText("99");
    EXPECT_EQ(Text("TxtHead_0"), "10");
    EXPECT_EQ(Text("TxtHead_1"), "1000");
    EXPECT_EQ(Text("TxtHead_2"), "99");
}

class HeadPanelGermanTest : public HeadPanelTest {
protected:
    // The locale is set in the constructor, so it is in place before gtest calls SetUp to build
    // the panel.
    HeadPanelGermanTest() { locale = QLocale(QLocale::German, QLocale::Germany); }
};

TEST_F(HeadPanelGermanTest, ReadsTheDecimalComma)
{
    Calculate("12,5", "840");
    EXPECT_EQ(Text("TxtHead_2"), "103");
    // Under German a full stop is not a decimal separator, so the height is refused and takes the
    // focus.
    Calculate("12.5", "840");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(FocusName(), "TxtHead_0");
}

}  // namespace
}  // namespace zelvo::test
