// Our locale reader must agree with Qt's own reading of numbers, except that it refuses what is
// not a finite value.
#include "runtime/NumericInput.h"
#include "ui/LocaleNumbers.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using zelvo::runtime::ParseNumber;

TEST(LocaleNumbers, AgreeWithQtLocaleReading)
{
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany)};
    const char* texts[] = {
        "1,234.5", "7,3",  "1,23",   " 12.5 ", "+3",     "-0.5",        ".5",    "5.",
        "1E+30",   "1e-5", "12abc",  "1.2.3",  "--1",    "",            "  ",    "1,234,567.25",
        "12,34",   "1,,234", ",123", "1,234.5e3", "1e",  "e5",          "0x10",  "1 234",
        "1.234,5", "7.3",  "-,5",    "1,234,5678", "0",  "-0",          "007",   "1.5E-3",
        "1,5e2",   "12.345.678", "+.5e+2", "- 5", "5-", "1e+",
    };
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        const auto format = zelvo::ui::CurrentNumberFormat();
        for (const char* text : texts) {
            SCOPED_TRACE(locale.name().toStdString() + " \"" + text + "\"");
            bool qtOk = false;
            const double qtValue = locale.toDouble(QString::fromLatin1(text), &qtOk);
            const auto ours = ParseNumber(text, format);
            ASSERT_EQ(ours.has_value(), qtOk);
            if (qtOk) {
                EXPECT_EQ(ours->value, qtValue);
            }
        }
    }
    QLocale::setDefault(QLocale::c());
}

TEST(LocaleNumbers, RefuseWhatIsNotAFiniteValue)
{
    for (const char* text : {"inf", "-inf", "nan", "NaN", "1E+400", "-1e309", "infinity"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseNumber(text, {}));
    }
}

}  // namespace
