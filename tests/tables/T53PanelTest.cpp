/*
 * Widget tests for the density correction panel on tab 2, whose controls sit in picOptions_1. They
 * cover its layout in twips, starting captions, fonts and colours, tab order and input limits.
 * They also cover conversions under each table and hydrometer choice, and the warnings for
 * out-of-range results, refused inputs and non-numbers. Convert drives one full press of the
 * button, and the GuiTest hook records each warning, with duringWarning reading the boxes while a
 * warning is up. Derived fixtures set a German or an Arabic (Egypt) locale in their constructors,
 * before SetUp applies it.
 */
#include "ui/Messages.h"
#include "ui/Twips.h"
#include "support/GuiFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace zelvo::test {
namespace {

using ui::Twips;


class T53PanelTest : public PanelTest {
protected:
    T53PanelTest() : PanelTest(2) {}

    // One press of "Convert Density" with the given choices and typed inputs.
    void Convert(const QString& table, bool hydrometer, const QString& density, const QString& temperature)
    {
        Click(table);
        // Clicks only when the box differs from the wanted state, since each click toggles it.
        if (Find<QCheckBox>("ChkT53Hydrometer")->isChecked() != hydrometer)
            Click("ChkT53Hydrometer");
        // Both inputs are cleared before typing, so an earlier row leaves nothing behind.
        ReplaceText("TxtT53Density", density);
        ReplaceText("TxtT53Temp", temperature);
        Click("btnT53Calc");
    }

    // The result's label, whose text names the selected table.
    QString Caption() const { return Find<QLabel>("lblT53Result")->text(); }
};

TEST_F(T53PanelTest, EveryControlSitsInItsContainerAtItsDesignedPlace)
{
    // Each rectangle gives left, top, width and height in twips within the named container.
    const Placement rows[] = {
        {"lblT53FORM1", "picOptions_1", {360, 120, 3975, 615}},
        {"lblT53FORM2", "picOptions_1", {360, 480, 3735, 375}},
        {"FrmT53TABLE", "picOptions_1", {360, 840, 5895, 1095}},
        {"OptT53TableA", "FrmT53TABLE", {240, 240, 1455, 195}},
        {"OptT53TableB", "FrmT53TABLE", {240, 480, 2295, 195}},
        {"OptT53TableD", "FrmT53TABLE", {240, 720, 1455, 195}},
        {"ChkT53Hydrometer", "picOptions_1", {3360, 1200, 2775, 315}},
        {"LblT53Density", "picOptions_1", {360, 2160, 2415, 255}},
        {"TxtT53Density", "picOptions_1", {360, 2520, 1695, 375}},
        {"lblT53Temp", "picOptions_1", {360, 3120, 1455, 255}},
        {"TxtT53Temp", "picOptions_1", {360, 3480, 1695, 375}},
        {"btnT53Calc", "picOptions_1", {3960, 2280, 2295, 615}},
        {"lblT53Result", "picOptions_1", {3600, 3120, 3255, 255}},
        {"txtT53Result", "picOptions_1", {3960, 3480, 2295, 375}},
    };
    ExpectPlaced(rows);

    // The check box lies over the frame's right-hand part and is what the user sees and clicks there.
    QWidget* panel = Find<QWidget>("picOptions_1");
    QWidget* check = Find<QWidget>("ChkT53Hydrometer");
    // The check box and the frame share the panel as parent, so containment is tested in the
    // panel's coordinates. childAt returning the box at its centre shows that it is stacked above
    // the frame.
    EXPECT_TRUE(Find<QWidget>("FrmT53TABLE")->geometry().contains(check->geometry()));
    EXPECT_EQ(panel->childAt(check->geometry().center()), check);
}

TEST_F(T53PanelTest, StartsInItsDesignedStateWithItsCaptionsFontsAndColours)
{
    struct Caption {
        const char* name;
        const char* text;
    };
    const Caption captions[] = {
        {"lblT53FORM1", "Density Correction"},
        {"lblT53FORM2", "Observed density to density at 15ºC"},
        {"FrmT53TABLE", "Density Table?"},
        {"OptT53TableA", "53A - Crude Oils"},
        {"OptT53TableB", "53B - Generalised Products"},
        {"OptT53TableD", "53D - Lube Oils"},
        {"ChkT53Hydrometer", "Incorporate hydrometer correction"},
        {"LblT53Density", "Observed Density (kg/m³)?"},
        {"lblT53Temp", "Temperature (ºC)?"},
        {"btnT53Calc", "Convert Density"},
        {"lblT53Result", "Density @ 15ºC (kg/m³) - ASTM Table 53B"},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.name);
        QWidget* w = Find<QWidget>(c.name);
        EXPECT_EQ(CaptionOf(c.name), QString::fromUtf8(c.text));
        // The two titles are see-through; everything else has the panel's grey or the button's blue.
        const bool title = QByteArray(c.name).startsWith("lblT53FORM");
        EXPECT_EQ(w->autoFillBackground(), !title);
        if (!title) {
            EXPECT_EQ(w->palette().color(w->backgroundRole()), QByteArray(c.name) == "btnT53Calc" ? kBlue : kGrey);
        }
        // None of the captioned controls, the button included, is reached by Tab.
        EXPECT_FALSE(TabStop(c.name));
    }

    struct FontRow {
        const char* name;
        qreal points;
        bool bold;
        bool underline;
        bool wraps;
    };
    // Sizes are the design's fractional points, compared exactly through pointSizeF.
    const FontRow fonts[] = {
        {"lblT53FORM1", 12, true, true, true},
        {"lblT53FORM2", 9.75, true, false, true},
        {"LblT53Density", 8.25, false, false, false},
        {"lblT53Result", 8.25, false, false, false},
    };
    for (const FontRow& f : fonts) {
        SCOPED_TRACE(f.name);
        const QLabel* label = Find<QLabel>(f.name);
        EXPECT_EQ(label->font().family(), DesignFamily("MS Sans Serif"));
        EXPECT_EQ(label->font().pointSizeF(), f.points);
        EXPECT_EQ(label->font().bold(), f.bold);
        EXPECT_EQ(label->font().underline(), f.underline);
        EXPECT_EQ(label->wordWrap(), f.wraps);
    }
    // Only the horizontal part of the alignment is compared.
    EXPECT_EQ(Find<QLabel>("lblT53Result")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Inputs: typed into, tab stops, typing limited; the result: written only, never cut.
    struct BoxRow {
        const char* name;
        bool input;
        int maxLength;
    };
    // 32767 is QLineEdit's default limit, so the result box is never cut, while the inputs stop at
    // 6.
    const BoxRow boxes[] = {{"TxtT53Density", true, 6}, {"TxtT53Temp", true, 6}, {"txtT53Result", false, 32767}};
    for (const BoxRow& b : boxes) {
        SCOPED_TRACE(b.name);
        QLineEdit* box = Box(b.name);
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(box->maxLength(), b.maxLength);
        EXPECT_EQ(box->isReadOnly(), !b.input);
        EXPECT_EQ(TabStop(b.name), b.input);
        EXPECT_EQ(box->palette().color(QPalette::Base), b.input ? kYellow : kResultGrey);
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(box->font().family(), DesignFamily("MS Sans Serif"));
        EXPECT_EQ(box->font().pointSizeF(), 9.75);
        // The read-only result is bold; the inputs are not.
        EXPECT_EQ(box->font().bold(), !b.input);
    }

    // Table B and the hydrometer correction are selected at the start.
    EXPECT_TRUE(Find<QRadioButton>("OptT53TableB")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>("OptT53TableA")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>("OptT53TableD")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("ChkT53Hydrometer")->isChecked());
    EXPECT_TRUE(warnings.empty());
}

// The two inputs are neighbours in the tab order, in both directions.
TEST_F(T53PanelTest, TabMovesBetweenDensityAndTemperatureInThatOrder)
{
    Click("TxtT53Density");
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "TxtT53Temp");
    Key(Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), "TxtT53Density");
}

TEST_F(T53PanelTest, TypingStopsAtSixCharacters)
{
    // Seven characters go into each box and the seventh is dropped, so 850.123 shows as 850.12.
    Type("TxtT53Density", "850.123");
    Type("TxtT53Temp", "-17.999");
    EXPECT_EQ(Text("TxtT53Density"), "850.12");
    EXPECT_EQ(Text("TxtT53Temp"), "-17.99");
}

TEST_F(T53PanelTest, ConvertsWithTheSelectedTableAndHydrometerChoice)
{
    struct Row {
        const char* table;
        bool hydrometer;
        const char* density;
        const char* temperature;
        const char* result;
    };
    // The first three rows differ only in the table, so each table's result for the same input is
    // pinned. The last row leaves the values that are checked after the tab visit below.
    const Row rows[] = {
        {"OptT53TableB", true, "850.3", "30.0", "860.8"},
        {"OptT53TableA", true, "850.3", "30.0", "860.9"},
        {"OptT53TableD", true, "850.3", "30.0", "859.6"},
        {"OptT53TableB", false, "835.5", "25", "842.6"},
        {"OptT53TableB", true, "900", "-5.37", "886.3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.table) + " " + row.density + " at " + row.temperature);
        // The inputs stay as typed after a conversion.
        Convert(row.table, row.hydrometer, row.density, row.temperature);
        EXPECT_EQ(Text("txtT53Result"), row.result);
        EXPECT_EQ(Text("TxtT53Density"), row.density);
        EXPECT_EQ(Text("TxtT53Temp"), row.temperature);
    }
    EXPECT_TRUE(warnings.empty());

    // The result stays with its panel across a visit to another tab.
    ClickTab(1);
    ClickTab(2);
    EXPECT_EQ(Text("txtT53Result"), "886.3");
    EXPECT_EQ(Text("TxtT53Temp"), "-5.37");
}

TEST_F(T53PanelTest, AResultOutsideTheStandardStaysShownAndTheFocusGoesWhereItsWarningSays)
{
    struct Row {
        const char* table;
        const char* density;
        const char* temperature;
        const char* result;
        const char* title;
        const char* text;
        const char* focus;
    };
    // In the first row the temperature fails for the result, so the focus goes to the temperature
    // box. In the others the result itself is out of range, and the focus goes to the result box.
    const Row rows[] = {
        {"OptT53TableA", "550", "150", "675.1", "Temperature is outside the range of the ASTM Standard for this density result",
         "Temperature must be less than 95.0ºC", "TxtT53Temp"},
        // At 15 °C nothing expands: the result is the observed density itself.
        {"OptT53TableA", "550", "15", "550.0", "Density result is outside the range of the ASTM Standard",
         "Density result must be greater than 610.5 kg/m³", "txtT53Result"},
        {"OptT53TableB", "1500", "15", "1500.0", "Density result is outside the range of the ASTM Standard",
         "Density result must be less than 1075.0 kg/m³", "txtT53Result"},
    };
    QString resultDuringWarning;
    // Captures the result while the warning is up, which shows that the result is written before
    // the warning rather than after it is dismissed.
    duringWarning = [&] { resultDuringWarning = Text("txtT53Result"); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        warnings.clear();
        Convert(row.table, true, row.density, row.temperature);
        // ASSERT ends the test on a wrong count, so warnings[0] is never read from an empty list.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].title, QString::fromUtf8(row.title));
        EXPECT_EQ(warnings[0].text, QString::fromUtf8(row.text));
        EXPECT_EQ(resultDuringWarning, row.result);
        EXPECT_EQ(Text("txtT53Result"), row.result);
        EXPECT_EQ(FocusName(), row.focus);
        EXPECT_EQ(Text("TxtT53Density"), row.density);
        EXPECT_EQ(Text("TxtT53Temp"), row.temperature);
    }
}

TEST_F(T53PanelTest, RefusalWarnsFirstThenEmptiesAndFocusesTheRefusedBox)
{
    struct Row {
        const char* density;
        const char* temperature;
        const char* title;
        const char* text;
        const char* box;
        const char* kept;
    };
    // Each row lies just past a limit: a density below or above the accepted input range, or a
    // temperature beyond the limits the warnings name.
    const Row rows[] = {
        {"549.9", "20", "Input problem", "Input density appears to be too low", "TxtT53Density", "TxtT53Temp"},
        {"1500.1", "20", "Input problem", "Input density appears to be too high", "TxtT53Density", "TxtT53Temp"},
        {"850", "-18.01", "Input fails the criteria of the ASTM Standard", "Temperature must be greater than -18.0ºC",
         "TxtT53Temp", "TxtT53Density"},
        {"850", "150.01", "Input fails the criteria of the ASTM Standard", "Temperature must be less than 150.0ºC",
         "TxtT53Temp", "TxtT53Density"},
    };
    // Points at the row under test so the hook knows which box to read.
    const Row* current = nullptr;
    QString boxTextDuringWarning;
    duringWarning = [&] { boxTextDuringWarning = Text(current->box); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        current = &row;
        warnings.clear();
        ReplaceText("TxtT53Density", row.density);
        ReplaceText("TxtT53Temp", row.temperature);
        const QString kept = Text(row.kept);
        // A stale result standing beside the inputs: the refusal's emptying must clear it.
        Box("txtT53Result")->setText("999.9");
        Click("btnT53Calc");

        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].title, QString::fromUtf8(row.title));
        EXPECT_EQ(warnings[0].text, QString::fromUtf8(row.text));
        // While the warning is up, the refused box still holds what was typed; it is emptied only
        // afterwards.
        EXPECT_EQ(boxTextDuringWarning, row.box == QByteArray("TxtT53Density") ? row.density : row.temperature);
        EXPECT_EQ(Text(row.box), "");
        EXPECT_EQ(FocusName(), row.box);
        // The other input is left untouched.
        EXPECT_EQ(Text(row.kept), kept);
        EXPECT_EQ(Text("txtT53Result"), "");
    }
}

TEST_F(T53PanelTest, TextThatIsNoNumberGivesOneMessageAndEmptiesNothing)
{
    struct Row {
        const char* density;
        const char* temperature;
    };
    const Row rows[] = {
        {"abc", "30"},
        {"850", "x"},
        {"abc", "x"},  // both bad: still one message
        {"", "30"},
        {"8,50", "30"},  // a grouping the locale does not put there
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.density) + " / " + row.temperature);
        warnings.clear();
        ReplaceText("TxtT53Density", row.density);
        ReplaceText("TxtT53Temp", row.temperature);
        Click("btnT53Calc");

        // Even with both inputs bad, only one message comes.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].title, "Input error");
        EXPECT_EQ(warnings[0].text, "Input must be numeric");
        EXPECT_EQ(Text("TxtT53Density"), row.density);
        EXPECT_EQ(Text("TxtT53Temp"), row.temperature);
        // The focus afterwards is the control that had it while the message was up, so the message
        // moves the focus nowhere.
        EXPECT_EQ(FocusName(), warnings[0].focus);
        EXPECT_EQ(Text("txtT53Result"), "");
    }
}

TEST_F(T53PanelTest, EditsAndNewChoicesEmptyTheResult)
{
    struct Row {
        const char* name;
        const char* from;  // table selected for the conversion
        std::function<void()> act;
        const char* caption;
    };
    const Row rows[] = {
        // A character that leaves the value as it was still counts as an edit.
        {"a trailing zero in the density", "OptT53TableB", [&] { Type("TxtT53Density", "0"); },
         "Density @ 15ºC (kg/m³) - ASTM Table 53B"},
        {"a trailing zero in the temperature", "OptT53TableB", [&] { Type("TxtT53Temp", "0"); },
         "Density @ 15ºC (kg/m³) - ASTM Table 53B"},
        {"deleting in the temperature", "OptT53TableB",
         [&] {
             Box("TxtT53Temp")->setFocus();
             Key(Qt::Key_Backspace);
         },
         "Density @ 15ºC (kg/m³) - ASTM Table 53B"},
        {"53A", "OptT53TableB", [&] { Click("OptT53TableA"); }, "Density @ 15ºC (kg/m³) - ASTM Table 53A"},
        {"53B", "OptT53TableD", [&] { Click("OptT53TableB"); }, "Density @ 15ºC (kg/m³) - ASTM Table 53B"},
        {"53D", "OptT53TableA", [&] { Click("OptT53TableD"); }, "Density @ 15ºC (kg/m³) - ASTM Table 53D"},
        {"a table chosen with the arrow keys", "OptT53TableB",
         [&] {
             // Up from Table B selects Table A, the option above it, as the caption shows.
             Find<QWidget>("OptT53TableB")->setFocus();
             Key(Qt::Key_Up);
         },
         "Density @ 15ºC (kg/m³) - ASTM Table 53A"},
        {"hydrometer correction cleared", "OptT53TableA", [&] { Click("ChkT53Hydrometer"); },
         "Density @ 15ºC (kg/m³) - ASTM Table 53A"},
        {"hydrometer correction toggled with the space bar", "OptT53TableD",
         [&] {
             // Space on the focused check box toggles it, as a click does.
             Find<QWidget>("ChkT53Hydrometer")->setFocus();
             Key(Qt::Key_Space);
         },
         "Density @ 15ºC (kg/m³) - ASTM Table 53D"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row first converts with its from table so there is a result to empty; the act then
        // changes a choice or an input.
        Convert(row.from, true, "850.3", "30.0");
        ASSERT_NE(Text("txtT53Result"), "");
        row.act();
        EXPECT_EQ(Text("txtT53Result"), "");
        EXPECT_EQ(Caption(), QString::fromUtf8(row.caption));
    }
    // The last row's space bar leaves the check box cleared, after Convert had set it.
    EXPECT_FALSE(Find<QCheckBox>("ChkT53Hydrometer")->isChecked());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(T53PanelTest, ChoosingATableRelabelsAndEmptiesEvenBeforeAnyConversion)
{
    struct Row {
        const char* option;
        const char* caption;
    };
    // Starting from Table B, the order D, A, B makes every click a change of selection.
    const Row rows[] = {
        {"OptT53TableD", "Density @ 15ºC (kg/m³) - ASTM Table 53D"},
        {"OptT53TableA", "Density @ 15ºC (kg/m³) - ASTM Table 53A"},
        {"OptT53TableB", "Density @ 15ºC (kg/m³) - ASTM Table 53B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        // A result set directly, with no conversion, must still be emptied by the table click.
        Box("txtT53Result")->setText("stale");
        Click(row.option);
        EXPECT_EQ(Caption(), QString::fromUtf8(row.caption));
        EXPECT_EQ(Text("txtT53Result"), "");
    }
    EXPECT_TRUE(warnings.empty());
}

class T53PanelGermanTest : public T53PanelTest {
protected:
    // Set in the constructor so that GuiTest::SetUp makes it the default locale before the window
    // opens.
    T53PanelGermanTest() { locale = QLocale(QLocale::German, QLocale::Germany); }
};

TEST_F(T53PanelGermanTest, ReadsAndShowsTheDecimalComma)
{
    // The same Table B input as in the English test, which gives 860,8 with a comma.
    Convert("OptT53TableB", true, "850,3", "30,0");
    EXPECT_EQ(Text("txtT53Result"), "860,8");
    EXPECT_TRUE(warnings.empty());
}

// A density typed in the locale's own digits is a number, and the result comes in them too.
class T53PanelArabicTest : public T53PanelTest {
protected:
    T53PanelArabicTest() { locale = QLocale(QLocale::Arabic, QLocale::Egypt); }
};

TEST_F(T53PanelArabicTest, ReadsAndShowsTheLocaleDigits)
{
    Click("OptT53TableB");
    ReplaceText("TxtT53Density", "\u0668\u0665\u0660\u066B\u0663");  // 850.3
    ReplaceText("TxtT53Temp", "\u0663\u0660");
    // The locale's digits and decimal separator stay in the box as typed, not converted.
    EXPECT_EQ(Text("TxtT53Density"), "\u0668\u0665\u0660\u066B\u0663");
    Click("btnT53Calc");
    EXPECT_EQ(Text("txtT53Result"), "\u0668\u0666\u0660\u066B\u0668");  // 860.8
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace zelvo::test
