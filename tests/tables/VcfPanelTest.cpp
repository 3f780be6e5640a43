/*
 * Drives the volume correction factor panel through GuiTest's helpers, which find widgets by
 * object name, click, type, read text and record every warning shown. The tests check the designed
 * layout and look, the focus and Tab order, the typing limits, and the factor and standard litres
 * for each table and number of decimal places. They also check refusals, non-numeric input, the
 * clearing of stale results after any edit or new choice, litres whose product leaves the double
 * range, and locale formatting. Each looping test calls warnings.clear() at the start of a row
 * where it counts messages. The two locale subclasses set the fixture's locale in their
 * constructors.
 */
#include "ui/Messages.h"
#include "ui/Twips.h"
#include "support/GuiFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace zelvo::test {
namespace {

using ui::Twips;


// Adds a full calculation step and two small readers to GuiTest. Each test reaches every widget by
// its object name.
class VcfPanelTest : public GuiTest {
protected:
    // One press of the button with the given choices and typed inputs.
    void Calculate(const QString& table, const QString& decimals, const QString& density,
                   const QString& temperature, const QString& litres)
    {
        // Every choice and input is set before the button is pressed. Any edit or new choice
        // empties both results, as EditsAndNewChoicesEmptyBothResults shows, so the press must be
        // the last step.
        Click(table);
        Click(decimals);
        ReplaceText("TxtLitresObs", litres);
        // ReplaceText puts the whole value in place of whatever the box held. This lets one row
        // follow another without leftover characters.
        ReplaceText("txtVCFDENSITY", density);
        ReplaceText("txtVCFTEMP", temperature);
        Click("btnVCFCALC");
    }

    // Reads the checked state of the named option. It is used to confirm the default and the final
    // selected table.
    bool Selected(const QString& option) const { return Find<QRadioButton>(option)->isChecked(); }
    // The result label names the selected table. EditsAndNewChoicesEmptyBothResults uses this to
    // follow table changes.
    QString Caption() const { return Find<QLabel>("lblVCFRESULT")->text(); }
};

TEST_F(VcfPanelTest, EveryControlSitsInItsContainerAtItsDesignedPlace)
{
    // Each row gives a control, the container it must sit in, and the four numbers of its designed
    // geometry. For example, OptVCFTableB sits at 240, 480 inside FrmVCFTABLE.
    const Placement rows[] = {
        {"lblVCFFORM1", "picOptions_0", {360, 0, 3975, 615}},
        {"lblVCFFORM2", "picOptions_0", {360, 360, 3735, 375}},
        {"FrmVCFTABLE", "picOptions_0", {360, 600, 4095, 1335}},
        {"OptVCFTableA", "FrmVCFTABLE", {240, 240, 1455, 195}},
        {"OptVCFTableB", "FrmVCFTABLE", {240, 480, 2295, 195}},
        {"OptVCFTableD", "FrmVCFTABLE", {240, 720, 1455, 195}},
        {"OptDin51", "FrmVCFTABLE", {240, 960, 3735, 195}},
        {"frmVCFDecimals", "picOptions_0", {4680, 840, 2295, 975}},
        {"OptVCFDecimals4", "frmVCFDecimals", {360, 240, 1575, 255}},
        {"OptVCFDecimals5", "frmVCFDecimals", {360, 600, 1575, 255}},
        {"LblLitresObs", "picOptions_0", {360, 2040, 2535, 255}},
        {"TxtLitresObs", "picOptions_0", {360, 2280, 1695, 375}},
        {"btnVCFCALC", "picOptions_0", {4680, 2040, 2295, 615}},
        {"lblVCFDENSITY", "picOptions_0", {360, 2760, 2415, 255}},
        {"txtVCFDENSITY", "picOptions_0", {360, 3000, 1695, 375}},
        {"lblVCFRESULT", "picOptions_0", {4680, 2760, 2295, 255}},
        {"txtVCFRESULT", "picOptions_0", {4680, 3000, 2295, 375}},
        {"lblVCFTEMP", "picOptions_0", {360, 3480, 1455, 255}},
        {"txtVCFTEMP", "picOptions_0", {360, 3720, 1695, 375}},
        {"LblLitresSTD", "picOptions_0", {4680, 3480, 2295, 255}},
        {"TxtLitresSTD", "picOptions_0", {4680, 3720, 2295, 375}},
    };
    // ExpectPlaced checks every row against the live widgets.
    ExpectPlaced(rows);
}

TEST_F(VcfPanelTest, CaptionsFontsAndColoursAreAsDesigned)
{
    struct Caption {
        const char* name;
        const char* text;
    };
    const Caption captions[] = {
        {"lblVCFFORM1", "Volume Correction Factor"},
        {"lblVCFFORM2", "Observed volume to volume at 15ºC"},
        {"FrmVCFTABLE", "VCF Table?"},
        {"OptVCFTableA", "54A - Crude Oils"},
        {"OptVCFTableB", "54B - Generalised Products"},
        {"OptVCFTableD", "54D - Lube Oils"},
        {"OptDin51", "DIN 51 757B/G - General Light Products (LPG)"},
        {"frmVCFDecimals", "VCF Decimal Places?"},
        {"OptVCFDecimals4", "4 decimal places"},
        {"OptVCFDecimals5", "5 decimal places"},
        {"LblLitresObs", "Litres Observed (optional input)"},
        {"btnVCFCALC", "Calculate VCF and Litres"},
        {"lblVCFDENSITY", "Density @ 15ºC (kg/m³)?"},
        {"lblVCFRESULT", "VCF Result - ASTM Table 54B"},
        {"lblVCFTEMP", "Temperature (ºC)?"},
        {"LblLitresSTD", "Litres @ 15°C"},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.name);
        QWidget* w = Find<QWidget>(c.name);
        // The expected texts are decoded from UTF-8 because several captions contain º and ³.
        EXPECT_EQ(CaptionOf(c.name), QString::fromUtf8(c.text));
        // Everything but the two titles has the panel's grey behind it; the titles are see-through.
        const bool title = QByteArray(c.name).startsWith("lblVCFFORM");
        const bool button = QByteArray(c.name) == "btnVCFCALC";
        EXPECT_EQ(w->autoFillBackground(), !title);
        if (!title) {
            // Only the calculate button is blue; every other filled control shows the panel grey.
            EXPECT_EQ(w->palette().color(w->backgroundRole()), button ? kBlue : kGrey);
        }
        // None of these captioned controls takes Tab focus. Only the three inputs do, as checked
        // below.
        EXPECT_FALSE(TabStop(c.name));
    }

    const QFont form1 = Find<QLabel>("lblVCFFORM1")->font();
    // DesignFamily maps the designed family name to what the fixture expects. The test therefore
    // compares against that, not the raw name.
    EXPECT_EQ(form1.family(), DesignFamily("MS Sans Serif"));
    EXPECT_EQ(form1.pointSizeF(), 12.0);
    EXPECT_TRUE(form1.bold() && form1.underline());
    const QFont form2 = Find<QLabel>("lblVCFFORM2")->font();
    EXPECT_EQ(form2.pointSizeF(), 9.75);
    EXPECT_TRUE(form2.bold() && !form2.underline());
    // Only the factor label and the standard litres label are centred.
    for (const char* centred : {"lblVCFRESULT", "LblLitresSTD"})
        EXPECT_EQ(Find<QLabel>(centred)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << centred;

    // Input boxes: typed into, tab stops, limited typing; result boxes: written only, never cut.
    struct BoxRow {
        const char* name;
        bool input;
        int maxLength;
    };
    // Input lengths are 15, 6 and 6. The result boxes keep 32767, which is QLineEdit's default, so
    // an output such as 123,456,789,012,345 is never truncated.
    const BoxRow boxes[] = {
        {"TxtLitresObs", true, 15}, {"txtVCFDENSITY", true, 6}, {"txtVCFTEMP", true, 6},
        {"txtVCFRESULT", false, 32767}, {"TxtLitresSTD", false, 32767},
    };
    for (const BoxRow& b : boxes) {
        SCOPED_TRACE(b.name);
        QLineEdit* box = Box(b.name);
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(box->maxLength(), b.maxLength);
        // Read-only exactly when the box is not an input.
        EXPECT_EQ(box->isReadOnly(), !b.input);
        EXPECT_EQ(TabStop(b.name), b.input);
        // The background colour separates typed boxes (yellow) from written ones.
        EXPECT_EQ(box->palette().color(QPalette::Base), b.input ? kYellow : kResultGrey);
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(box->font().family(), DesignFamily("MS Sans Serif"));
        EXPECT_EQ(box->font().pointSizeF(), 9.75);
        // Results are bold; inputs are not.
        EXPECT_EQ(box->font().bold(), !b.input);
    }

    // The panel opens on table 54B with 4 decimal places. This matches the initial caption "VCF
    // Result - ASTM Table 54B".
    EXPECT_TRUE(Selected("OptVCFTableB"));
    EXPECT_TRUE(Selected("OptVCFDecimals4"));
    for (const char* other : {"OptVCFTableA", "OptVCFTableD", "OptDin51", "OptVCFDecimals5"})
        EXPECT_FALSE(Selected(other)) << other;
    // Building the panel must show no message.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(VcfPanelTest, WindowOpensInTheDensityAndTabVisitsTheThreeInputsInOrder)
{
    // Focus starts in the density box even though the litres box comes before it in the Tab chain.
    EXPECT_EQ(FocusName(), "txtVCFDENSITY");
    Click("TxtLitresObs");
    EXPECT_EQ(FocusName(), "TxtLitresObs");
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "txtVCFDENSITY");
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "txtVCFTEMP");
    Key(Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), "txtVCFDENSITY");
}

// An option the user has clicked stays out of the Tab order, however the toolkit treats the
// focused button of a group.
TEST_F(VcfPanelTest, ClickedOptionsStayOutOfTheTabOrder)
{
    ClickTab(2);
    ClickTab(1);
    for (const char* option : {"OptVCFTableA", "OptVCFTableB", "OptVCFDecimals5"}) {
        SCOPED_TRACE(option);
        // Clicking an option gives it focus. The Tab from the temperature box then shows whether
        // that option rejoined the Tab order.
        Click(option);
        EXPECT_FALSE(TabStop(option));
        Click("txtVCFTEMP");
        Key(Qt::Key_Tab);
        EXPECT_NE(FocusName(), option);
    }
}

TEST_F(VcfPanelTest, TypingIsLimitedToEachInputsLength)
{
    // Each input takes only as many characters as its length allows. So the 20 digits keep their
    // first 15, and "850.1234" becomes "850.12".
    Type("TxtLitresObs", "12345678901234567890");
    Type("txtVCFDENSITY", "850.1234");
    Type("txtVCFTEMP", "-17.999");
    EXPECT_EQ(Text("TxtLitresObs"), "123456789012345");
    EXPECT_EQ(Text("txtVCFDENSITY"), "850.12");
    EXPECT_EQ(Text("txtVCFTEMP"), "-17.99");
}

TEST_F(VcfPanelTest, CalculatesTheFactorOfTheSelectedTableAndTheLitresFromItAsShown)
{
    struct Row {
        const char* name;
        const char* table;
        const char* decimals;
        const char* density;
        const char* temperature;
        const char* litres;
        const char* factor;
        const char* litresStd;
    };
    // Standard litres come from the factor as shown, not the exact one. 123456 × 0.9872 =
    // 121,875.8 gives 121,876, while × 0.98721 = 121,877.0 gives 121,877. Halves go to the even
    // whole number: 2.5 gives 2 and 3.5 gives 4. Empty or non-numeric litres still give a factor
    // but leave the litres box empty. The DIN factor can fall below zero, here −1.49795 at 400 ºC.
    const Row rows[] = {
        {"54A, 4 places", "OptVCFTableA", "OptVCFDecimals4", "850", "30", "10000", "0.9872", "9,872"},
        {"54A, 5 places", "OptVCFTableA", "OptVCFDecimals5", "850", "30", "10000", "0.98721", "9,872"},
        {"litres from the 4-place factor", "OptVCFTableA", "OptVCFDecimals4", "850", "30", "123456", "0.9872", "121,876"},
        {"litres from the 5-place factor", "OptVCFTableA", "OptVCFDecimals5", "850", "30", "123456", "0.98721", "121,877"},
        {"negative litres", "OptVCFTableA", "OptVCFDecimals5", "850", "30", "-1000", "0.98721", "-987"},
        {"half to the even 2", "OptVCFTableB", "OptVCFDecimals4", "850", "15", "2.5", "1.0000", "2"},
        {"half to the even 4", "OptVCFTableB", "OptVCFDecimals4", "850", "15", "3.5", "1.0000", "4"},
        {"no litres typed", "OptVCFTableB", "OptVCFDecimals4", "750", "30", "", "0.9819", ""},
        {"litres not a number", "OptVCFTableB", "OptVCFDecimals4", "750", "30", "12a", "0.9819", ""},
        {"a long result is not cut", "OptVCFTableB", "OptVCFDecimals4", "850", "15", "123456789012345", "1.0000",
         "123,456,789,012,345"},
        {"54D", "OptVCFTableD", "OptVCFDecimals5", "900", "40", "", "0.98247", ""},
        {"DIN", "OptDin51", "OptVCFDecimals5", "508", "30", "1000", "0.95337", "953"},
        {"DIN, factor below zero", "OptDin51", "OptVCFDecimals5", "508", "400", "1000", "-1.49795", "-1,498"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row sets every input again, so no row depends on the one before it.
        Calculate(row.table, row.decimals, row.density, row.temperature, row.litres);
        EXPECT_EQ(Text("txtVCFRESULT"), row.factor);
        EXPECT_EQ(Text("TxtLitresSTD"), row.litresStd);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(VcfPanelTest, RefusalWarnsFirstThenEmptiesAndFocusesTheRefusedBox)
{
    struct Row {
        const char* table;
        const char* density;
        const char* temperature;
        const char* title;
        const char* text;
        const char* box;
        const char* kept;
    };
    const Row rows[] = {
        {"OptVCFTableB", "610.4", "20", "Input fails the criteria of the ASTM Standard",
         "Density must be greater than 610.5 kg/m³", "txtVCFDENSITY", "txtVCFTEMP"},
        {"OptVCFTableA", "700", "96", "Input fails the criteria of the ASTM Standard",
         "Temperature must be less than 95.0ºC", "txtVCFTEMP", "txtVCFDENSITY"},
        {"OptDin51", "700", "20", "Input is outside the the range of DIN 51 757 A/B",
         "Density must be less than 650.0 kg/m³", "txtVCFDENSITY", "txtVCFTEMP"},
    };
    // What the user sees while the message is open.
    const Row* current = nullptr;
    QString boxTextDuringWarning;
    // duringWarning runs while the message is open. It captures the refused box so the test can
    // prove the box still holds the typed text until the warning closes.
    duringWarning = [&] { boxTextDuringWarning = Text(current->box); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // current must point at the row before the click, because the hook reads current->box.
        current = &row;
        warnings.clear();
        // The table choice sets which limits apply: ASTM limits for 54A and 54B, DIN limits for
        // OptDin51.
        Click(row.table);
        ReplaceText("TxtLitresObs", "1000");
        ReplaceText("txtVCFDENSITY", row.density);
        ReplaceText("txtVCFTEMP", row.temperature);
        // The refused and kept texts are captured before the click, so they can be compared with
        // what remains afterwards.
        const QString typed = Text(row.box);
        const QString kept = Text(row.kept);
        // Stale results standing beside the inputs: the refusal's emptying must clear them.
        Box("txtVCFRESULT")->setText("0.9999");
        Box("TxtLitresSTD")->setText("999");
        Click("btnVCFCALC");

        // A refusal shows exactly one message.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].title, QString::fromUtf8(row.title));
        EXPECT_EQ(warnings[0].text, QString::fromUtf8(row.text));
        EXPECT_EQ(boxTextDuringWarning, typed);
        // After the warning, only the refused box is emptied and focused. The other input and the
        // observed litres keep their text.
        EXPECT_EQ(Text(row.box), "");
        EXPECT_EQ(FocusName(), row.box);
        EXPECT_EQ(Text(row.kept), kept);
        EXPECT_EQ(Text("TxtLitresObs"), "1000");
        EXPECT_EQ(Text("txtVCFRESULT"), "");
        EXPECT_EQ(Text("TxtLitresSTD"), "");
    }
}

TEST_F(VcfPanelTest, TextThatIsNoNumberGivesOneMessageAndEmptiesNothing)
{
    struct Row {
        const char* table;
        const char* density;
        const char* temperature;
    };
    // The rows include a bad density, a bad temperature, and both bad (still one message). They
    // also include a comma where en-US grouping does not put one, an empty density, and a dangling
    // exponent.
    const Row rows[] = {
        {"OptVCFTableB", "abc", "30"},
        {"OptVCFTableA", "850", "x"},
        {"OptVCFTableD", "abc", "x"},   // both bad: still one message
        {"OptVCFTableB", "7,3", "30"},  // a grouping the locale does not put there
        {"OptDin51", "", "30"},
        {"OptDin51", "508", "1e"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.density) + " / " + row.temperature);
        warnings.clear();
        Click(row.table);
        ReplaceText("TxtLitresObs", "1000");
        ReplaceText("txtVCFDENSITY", row.density);
        ReplaceText("txtVCFTEMP", row.temperature);
        Click("btnVCFCALC");

        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].title, "Input error");
        EXPECT_EQ(warnings[0].text, "Input must be numeric");
        // Unlike a range refusal, non-numeric input empties no input box.
        EXPECT_EQ(Text("txtVCFDENSITY"), row.density);
        EXPECT_EQ(Text("txtVCFTEMP"), row.temperature);
        EXPECT_EQ(Text("TxtLitresObs"), "1000");
        // Focus lands on whichever box the warning names.
        EXPECT_EQ(FocusName(), warnings[0].focus);
        EXPECT_EQ(Text("txtVCFRESULT"), "");
        EXPECT_EQ(Text("TxtLitresSTD"), "");
    }
}

TEST_F(VcfPanelTest, EditsAndNewChoicesEmptyBothResults)
{
    struct Row {
        const char* name;
        const char* from;  // table selected for the calculation
        std::function<void()> act;
        const char* caption;
    };
    // In each row, a calculation under from fills both results, then act changes something. The
    // caption must follow the selected table afterwards, for example "VCF Result - DIN 51 757"
    // after OptDin51. A change of decimal places alone keeps the table in the caption.
    const Row rows[] = {
        {"typing observed litres", "OptVCFTableB", [&] { Type("TxtLitresObs", "0"); }, "VCF Result - ASTM Table 54B"},
        {"typing a density", "OptVCFTableB", [&] { Type("txtVCFDENSITY", "1"); }, "VCF Result - ASTM Table 54B"},
        {"deleting in the temperature", "OptVCFTableB",
         [&] {
             Box("txtVCFTEMP")->setFocus();
             Key(Qt::Key_Backspace);
         },
         "VCF Result - ASTM Table 54B"},
        {"54A", "OptVCFTableB", [&] { Click("OptVCFTableA"); }, "VCF Result - ASTM Table 54A"},
        {"54B", "OptVCFTableD", [&] { Click("OptVCFTableB"); }, "VCF Result - ASTM Table 54B"},
        {"54D", "OptVCFTableB", [&] { Click("OptVCFTableD"); }, "VCF Result - ASTM Table 54D"},
        {"DIN", "OptVCFTableB", [&] { Click("OptDin51"); }, "VCF Result - DIN 51 757"},
        {"5 decimals", "OptVCFTableD", [&] { Click("OptVCFDecimals5"); }, "VCF Result - ASTM Table 54D"},
        {"a table chosen with the arrow keys", "OptVCFTableB",
         [&] {
             Find<QWidget>("OptVCFTableB")->setFocus();
             // Up from 54B selects the option above it, so the caption expects 54A.
             Key(Qt::Key_Up);
         },
         "VCF Result - ASTM Table 54A"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // ASSERT_NE on both results proves there was something to empty before the action.
        Calculate(row.from, "OptVCFDecimals4", "850", "30", "10000");
        ASSERT_NE(Text("txtVCFRESULT"), "");
        ASSERT_NE(Text("TxtLitresSTD"), "");
        row.act();
        EXPECT_EQ(Text("txtVCFRESULT"), "");
        EXPECT_EQ(Text("TxtLitresSTD"), "");
        EXPECT_EQ(Caption(), row.caption);
    }
    // The arrow-key row is last, so 54A stays selected.
    EXPECT_TRUE(Selected("OptVCFTableA"));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(VcfPanelTest, LitresBeyondTheDoubleRangeAreRefusedAndTheFactorStays)
{
    struct Row {
        const char* litres;
        bool refused;
    };
    // With factor 1.0083, 1.79E+308 × 1.0083 ≈ 1.805E+308 is past the largest double (about
    // 1.798E+308). 1.78E+308 × 1.0083 ≈ 1.7948E+308 stays inside it.
    const Row rows[] = {{"1.79E+308", true}, {"-1.79E+308", true}, {"1.78E+308", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.litres);
        warnings.clear();
        Calculate("OptVCFTableB", "OptVCFDecimals4", "850", "5", row.litres);
        // The factor is written even when the litres are refused.
        EXPECT_EQ(Text("txtVCFRESULT"), "1.0083");
        const QString litres = Text("TxtLitresSTD");
        // Neither infinity nor NaN text may ever reach the box.
        EXPECT_FALSE(litres.contains("inf", Qt::CaseInsensitive) || litres.contains("nan", Qt::CaseInsensitive));
        if (row.refused) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].title, "Input problem");
            EXPECT_EQ(litres, "");
        } else {
            EXPECT_TRUE(warnings.empty());
            // The full product is written out with digit grouping, starting 179,477,400,…
            EXPECT_TRUE(litres.startsWith("179,477,400,000,000,000,")) << litres.toStdString();
        }
    }
}

class VcfPanelGermanTest : public VcfPanelTest {
protected:
    // Under German rules the comma is the decimal mark and the period groups digits.
    VcfPanelGermanTest() { locale = QLocale(QLocale::German, QLocale::Germany); }
};

TEST_F(VcfPanelGermanTest, ReadsAndWritesTheDecimalComma)
{
    Calculate("OptVCFTableB", "OptVCFDecimals5", "812,3", "20,37", "123456,5");
    EXPECT_EQ(Text("txtVCFRESULT"), "0,99517");
    // 123456.5 × 0.99517 ≈ 122,860.2 rounds to 122.860 in German grouping.
    EXPECT_EQ(Text("TxtLitresSTD"), "122.860");
    EXPECT_TRUE(warnings.empty());
}

// Under Indian grouping the litres are typed and shown in lakhs, as the locale writes them.
class VcfPanelIndianTest : public VcfPanelTest {
protected:
    // English (India) groups in twos above the thousands, as in 1,23,456.5.
    VcfPanelIndianTest() { locale = QLocale(QLocale::English, QLocale::India); }
};

TEST_F(VcfPanelIndianTest, ReadsAndWritesIndianGroups)
{
    Calculate("OptVCFTableB", "OptVCFDecimals5", "812.3", "20.37", "1,23,456.5");
    EXPECT_EQ(Text("txtVCFRESULT"), "0.99517");
    // The same product as in the German test, written as 1,22,860.
    EXPECT_EQ(Text("TxtLitresSTD"), "1,22,860");
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace zelvo::test
