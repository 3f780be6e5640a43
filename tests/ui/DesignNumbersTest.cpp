// The numbers the window writes by design (start texts, list items, the values tool tips name) are
// in the user's locale like any result, so the panels' worked examples run on them unchanged.
#include "support/GuiFixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zelvo::test {
namespace {

struct LocaleRow {
    const char* name;
    QLocale locale;
};

void PrintTo(const LocaleRow& row, std::ostream* out)
{
    *out << row.name;
}

class DesignNumbersTest : public GuiTest, public ::testing::WithParamInterface<LocaleRow> {
protected:
    DesignNumbersTest() { locale = GetParam().locale; }

    static bool EnUs() { return QLocale().name() == "en_US"; }

    // Qt's own way of writing value under the locale, ungrouped, with the decimals plain has.
    static QString LocaleForm(const QString& plain)
    {
        QLocale qt;
        qt.setNumberOptions(QLocale::OmitGroupSeparator);
        const qsizetype point = plain.indexOf('.');
        const int decimals = point < 0 ? 0 : static_cast<int>(plain.size() - point - 1);
        return qt.toString(ValueOf(plain), 'f', decimals);
    }
    // A value written the en_US way ("21,127"), as a double.
    static double ValueOf(QString plain) { return plain.remove(',').toDouble(); }
    // What Qt reads in a text under the locale; nothing for a text it refuses.
    static std::optional<double> Read(const QString& text)
    {
        bool ok = false;
        const double value = QLocale().toDouble(text, &ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    // Controls whose design text holds digits but names no value to type.
    static bool NamesNoValue(const QWidget* box)
    {
        return box->objectName() == "TxtPipevolNom" || box->objectName() == "txtConvLngthFrac";
    }
};

TEST_P(DesignNumbersTest, StartTextsAreTheDesignsNumbersInTheLocalesForm)
{
    VisitEveryPanel();
    struct Row {
        const char* box;
        const char* plain;
    };
    static const Row rows[] = {
        {"TxtPipevolWall", "9.53"}, {"TxtPipevolID", "304.8"},  {"TxtPipevolLngth", "1.00"},
        {"TxtPipevolLtrs", "73"},   {"TxtPipevolOD", "323.9"},  {"txtPipeHText_3", "0"},
        {"txtPipeHText_8", "0"},    {"txtPipeHText_11", "0"},   {"txtPipeHText_12", "0"},
        {"txtPipeHText_13", "0.15"}, {"txtPipeHText_14", "10"}, {"txtPipeHText_15", "840.0"},
        {"txtPipeHText_16", "1"},   {"TxtSurge_3", "1300"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.box);
        EXPECT_EQ(Text(row.box), LocaleForm(row.plain));
        EXPECT_EQ(Read(Text(row.box)), ValueOf(row.plain));
        if (EnUs()) {
            EXPECT_EQ(Text(row.box), row.plain);
        }
    }
    EXPECT_EQ(Text("txtConvLngthFrac"), "/" + LocaleForm("4"));

    const char* const bores[] = {"20.9",  "26.6",  "52.5",  "62.7",  "77.9",  "102.3", "154.1", "202.7",
                                 "254.5", "304.8", "336.6", "387.4", "438.2", "489.0", "590.6", "895.4"};
    for (int s = 0; s < 3; ++s) {
        auto* combo = Find<QComboBox>(QStringLiteral("ComPipeHText_%1").arg(s));
        ASSERT_EQ(combo->count(), 16);
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(combo->itemText(k), LocaleForm(bores[k])) << s << " " << k;
            EXPECT_EQ(Read(combo->itemText(k)), ValueOf(bores[k])) << s << " " << k;
        }
    }
}

// Whatever box a later change adds: a design text with digits in it is a number in the locale's
// own digits, and a tool tip that names a value names the one its box shows.
TEST_P(DesignNumbersTest, EveryBoxWithDigitsReadsBackAndItsTipAgrees)
{
    VisitEveryPanel();
    const bool asciiDigits = QLocale().zeroDigit() == QLatin1Char('0');
    int seen = 0;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // The pickers show dates and times, and a diameter box's edit field shows its invitation.
        if (qobject_cast<QAbstractSpinBox*>(box->parentWidget()) || qobject_cast<QComboBox*>(box->parentWidget()))
            continue;
        const QString text = box->text();
        if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) || NamesNoValue(box))
            continue;
        SCOPED_TRACE(box->objectName().toStdString() + " \"" + text.toStdString() + "\"");
        ++seen;
        EXPECT_TRUE(Read(text).has_value());
        if (!asciiDigits) {
            EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; }));
        }
        const QString tip = box->toolTip();
        if (std::any_of(tip.begin(), tip.end(), [](QChar c) { return c.isDigit(); })) {
            EXPECT_TRUE(tip.contains(text)) << tip.toStdString();
        }
    }
    EXPECT_GE(seen, 14);
}

struct Step {
    enum Kind { Type, Click, Pick } kind;
    const char* name;
    const char* plain = "";  // typed, in the locale's form
    int item = 0;            // picked from a list
};

struct Example {
    const char* name;
    int tab;
    std::vector<Step> steps;
    std::vector<std::pair<const char*, const char*>> results;  // box, value as en_US shows it
};

// Each panel's worked example from its start state: only what the example needs is typed, the
// rest is the design's.
const std::vector<Example> kExamples = {
    {"Volume", 1,
     {{Step::Type, "txtVCFDENSITY", "850"}, {Step::Type, "txtVCFTEMP", "15"}, {Step::Type, "TxtLitresObs", "1000"},
      {Step::Click, "btnVCFCALC"}},
     {{"txtVCFRESULT", "1.0000"}, {"TxtLitresSTD", "1,000"}}},
    {"Density", 2,
     {{Step::Type, "TxtT53Density", "850.3"}, {Step::Type, "TxtT53Temp", "30.0"}, {Step::Click, "btnT53Calc"}},
     {{"txtT53Result", "860.8"}}},
    {"StandardVolume", 3,
     {{Step::Type, "txtConvText_1", "850"}, {Step::Type, "txtConvText_2", "1000"}, {Step::Click, "cmdConvCalc"}},
     {{"txtConvText_0", "158.910"}}},
    {"Length", 3,
     {{Step::Click, "OptConvLngth"}, {Step::Type, "txtConvText_22", "5"}, {Step::Type, "txtConvText_23", "6"},
      {Step::Type, "txtConvText_24", "2"}, {Step::Click, "cmdConvCalc"}, {Step::Click, "optConvLngth8"}},
     {{"txtConvText_24", "4"}, {"txtConvText_25", "5.542"}, {"txtConvText_26", "66.50"},
      {"txtConvText_27", "1,689"}}},
    {"CapacityAsDesigned", 4, {{Step::Click, "CmdPipevol"}}, {{"TxtPipevolLtrs", "73"}}},
    {"CapacityPickedSize", 4, {{Step::Click, "OptPipevol_5"}},
     {{"TxtPipevolWall", "6.02"}, {"TxtPipevolID", "102.3"}, {"TxtPipevolOD", "114.3"},
      {"TxtPipevolLngth", "1"}, {"TxtPipevolLtrs", "8"}}},
    {"TimeSpan", 5, {{Step::Type, "TxtDate_5", "1.5"}, {Step::Click, "CmdDateTo"}},
     {{"TxtDate_4", "1.5000"}, {"TxtDate_5", "1.5"}, {"TxtDate_6", "0"}}},
    {"PipeFlow", 6,
     {{Step::Pick, "ComPipeHText_0", "", 5}, {Step::Type, "txtPipeHText_0", "1000"},
      {Step::Type, "txtPipeHText_18", "500"}, {Step::Click, "CmdPipeHCalc_0"}},
     {{"txtPipeHText_17", "60.7"}, {"txtPipeHText_18", "500"}, {"txtPipeHText_19", "2.07"},
      {"txtPipeHText_20", "61"}, {"txtPipeHText_21", "21,127"}, {"txtPipeHText_24", "14"}}},
    {"Surge", 7,
     {{Step::Type, "TxtSurge_0", "1000"}, {Step::Type, "TxtSurge_1", "304.8"}, {Step::Type, "TxtSurge_2", "850"},
      {Step::Click, "CmdSurgeCalc"}},
     {{"TxtSurge_4", "238"}}},
    {"Head", 8,
     {{Step::Type, "TxtHead_0", "12.5"}, {Step::Type, "TxtHead_1", "840"}, {Step::Click, "CmdHeadCalc"}},
     {{"TxtHead_2", "103"}}},
};

TEST_P(DesignNumbersTest, WorkedExamplesGiveTheEnUsValues)
{
    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.name);
        ClickTab(example.tab);
        for (const Step& step : example.steps) {
            switch (step.kind) {
            case Step::Type:
                Click(step.name);
                ReplaceText(step.name, LocaleForm(step.plain));
                break;
            case Step::Click:
                Click(step.name);
                break;
            case Step::Pick: {
                auto* combo = Find<QComboBox>(step.name);
                combo->setCurrentIndex(step.item);
                emit combo->activated(step.item);
                break;
            }
            }
        }
        for (const auto& [box, value] : example.results) {
            EXPECT_EQ(Read(Text(box)), ValueOf(value)) << box << " \"" << Text(box).toStdString() << "\"";
            if (EnUs()) {
                EXPECT_EQ(Text(box), value) << box;
            }
        }
    }
    EXPECT_TRUE(warnings.empty()) << (warnings.empty() ? "" : warnings[0].text.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Locales, DesignNumbersTest,
                         ::testing::Values(LocaleRow{"en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
                                           LocaleRow{"de_DE", QLocale(QLocale::German, QLocale::Germany)},
                                           LocaleRow{"ar_EG", QLocale(QLocale::Arabic, QLocale::Egypt)}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zelvo::test
