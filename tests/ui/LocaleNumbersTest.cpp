// Our locale reader must agree with Qt's own reading of numbers, except that it refuses what is
// not a finite value; and what the program writes must read back under the same locale.
#include "runtime/Display.h"
#include "runtime/NumericInput.h"
#include "ui/LocaleNumbers.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using zelvo::runtime::AcceptedNumber;
using zelvo::runtime::ExactDecimal;
using zelvo::runtime::FormatDisplay;
using zelvo::runtime::NumberFormat;
using zelvo::runtime::ParseNumber;
using zelvo::ui::CurrentNumberFormat;

// Sets the program's locale for one test and puts the C locale back after it.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;
};

QList<QLocale> AllLocales()
{
    return QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
}

double DoubleOf(const ExactDecimal& d)
{
    const std::string text = (d.negative ? "-" : "") + (d.isZero() ? "0" : d.digits) + "e" +
                             std::to_string(d.exponent);
    return std::strtod(text.c_str(), nullptr);
}

bool SameDouble(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// Qt reads as zero a text with a digit other than zero in it: a number too small for a double,
// which some Qt versions take as zero and we refuse.
bool ZeroThoughNotZero(const QString& text, bool qtOk, double qtValue)
{
    if (!qtOk || qtValue != 0.0)
        return false;
    const auto codePoints = text.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](char32_t c) { return QChar::digitValue(c) > 0; });
}

// Written in the plain form: digits, "." point, "," group, "-"/"+" signs, "e" exponent. Each is
// tried as it stands and in the locale's own symbols and digits.
const char* const kTemplates[] = {
    "0",          "7",           "850",         "20.325",      "1234",        "12345",
    "123456",     "1234567.5",   "-0",          "-7.5",        "+3",          ".5",
    "-.5",        "5.",          "1,234",       "12,345",      "123,456.5",   "1,23,456.5",
    "12,34,567",  "1,234,567",   "1,234,567.25", "00,123",     "0,234",       "1,2345",
    "1,23",       "1234,567",    "1,,234",      ",123",        "1,234,",      "-1,234.5",
    "-,5",        "1,.5",        "1,234.5e3",   "1e5",         "1.5e-3",      "-2.5e+10",
    "1e-320",     "1e400",       "-1e309",      "1e",          "e5",          "--1",
    "+-1",        "5-",          "-",           ".",           "1.2.3",       "1.234,5",
    "7,3",        "1e-400",      "0e999999",    "1.7976931348623157e308",
    // More digits than a double holds: only the text itself gives this exact decimal
    "0.1000000000000000000001", "1,234.5000000000000000001", "-1.00000000000000000001e-3",
};

// Texts no template gives: other scripts' digits and symbols, words, blanks.
const char* const kLiterals[] = {
    "\u0668\u0665\u0660", "\u06F8\u06F5\u06F0", "\u0968\u096B\u0966", "1\u066C234\u066B5",
    "1 234,5",            "1\u00A0234,5",       "1\u202F234,5",       "1\u2019234.5",
    "1'234.5",            "\u22125",            "\u061C-12",          "\u200E-12",
    "\u200E\u22121",      "inf",                "-inf",               "nan",
    "NaN",                "infinity",           "",                   "   ",
    " 12.5 ",             "\u00A012",           "\u300012",           "\u200B12",
    "1E5",                "1E-400",             "0x10",               "12abc",
    "- 1",                "\uFF15",             "1e\u22125",
};

std::string InLocale(const std::string& plain, const QLocale& locale)
{
    QString out;
    for (char c : plain) {
        if (c >= '0' && c <= '9') {
            const char32_t digit = locale.zeroDigit().toUcs4().value(0) + static_cast<char32_t>(c - '0');
            out += QString::fromUcs4(&digit, 1);
        } else if (c == '.') {
            out += locale.decimalPoint();
        } else if (c == ',') {
            out += locale.groupSeparator();
        } else if (c == '-') {
            out += locale.negativeSign();
        } else if (c == '+') {
            out += locale.positiveSign();
        } else if (c == 'e') {
            out += locale.exponential();
        } else {
            out += QLatin1Char(c);
        }
    }
    return out.toStdString();
}

struct Text {
    std::string text;
    std::string plain;  // the template it came from, if any
};

std::vector<Text> Corpus(const QLocale& locale)
{
    std::vector<Text> corpus;
    for (const char* plain : kTemplates) {
        corpus.push_back({plain, plain});
        corpus.push_back({InLocale(plain, locale), plain});
    }
    for (const char* literal : kLiterals)
        corpus.push_back({literal, {}});
    for (double x : {0.0, 850.0, -1234.5, 1234567.25, -0.5, 1e-5, 6.02e23}) {
        for (char form : {'f', 'e', 'g'})
            corpus.push_back({locale.toString(x, form, 3).toStdString(), {}});
    }
    return corpus;
}

// Over every locale Qt knows and texts of every kind, our verdict and value are Qt's, and the
// exact decimal is the text's own (grid steps depend on it). Non-finite values are refused
// although Qt takes "inf" and "nan"; a number too small for a double may be refused even where
// a Qt version reads it as zero.
TEST(LocaleNumbers, ReadLikeQtUnderEveryLocale)
{
    const NumberFormat plainFormat;
    for (const QLocale& locale : AllLocales()) {
        const DefaultLocale pinned(locale);
        const NumberFormat format = CurrentNumberFormat();
        for (const Text& row : Corpus(locale)) {
            SCOPED_TRACE(locale.name().toStdString() + " \"" + row.text + "\"");
            bool qtOk = false;
            const double qtValue = locale.toDouble(QString::fromStdString(row.text), &qtOk);
            const auto ours = ParseNumber(row.text, format);
            const bool underflow = ZeroThoughNotZero(QString::fromStdString(row.text), qtOk, qtValue);
            if (!(underflow && !ours)) {
                ASSERT_EQ(ours.has_value(), qtOk && std::isfinite(qtValue));
            }
            if (!ours)
                continue;
            ASSERT_TRUE(SameDouble(ours->value, qtValue));
            EXPECT_EQ(DoubleOf(ours->exact), qtValue);
            if (!row.plain.empty()) {
                const auto typed = AcceptedNumber(row.plain, qtValue, plainFormat);
                ASSERT_TRUE(typed);
                EXPECT_EQ(ours->exact.negative, typed->exact.negative);
                EXPECT_EQ(ours->exact.digits, typed->exact.digits);
                EXPECT_EQ(ours->exact.exponent, typed->exact.exponent);
            }
        }
    }
}

// Every pattern the program writes with, under every locale: the text reads back, with Qt and
// with our reader, as the value the plain form shows; and it is grouped as QLocale groups.
TEST(LocaleNumbers, WhatTheProgramWritesReadsBackUnderEveryLocale)
{
    const char* const patterns[] = {"0.0000",         "###,###,##0", "###,###,###.000",
                                    "#,###,###,###",  "0",           "0,0",
                                    "###,###0.0000",  "######.0",    "000.0"};
    const double values[] = {0.0,      0.5,         -0.5,       1.0,        7.3,
                             850.0,    -17.8,       1234.0,     -1234.5,    12345.6789,
                             123456.5, 1234567.891, -98765432.1, 0.00049,   121876.99776,
                             1e15};
    const NumberFormat plainFormat;
    for (const QLocale& locale : AllLocales()) {
        const DefaultLocale pinned(locale);
        const NumberFormat format = CurrentNumberFormat();
        for (const char* pattern : patterns) {
            for (double value : values) {
                const std::string written = FormatDisplay(value, pattern, format);
                const std::string plain = FormatDisplay(value, pattern, plainFormat);
                SCOPED_TRACE(locale.name().toStdString() + " " + pattern + " \"" + written + "\"");
                if (plain.empty()) {  // "#" patterns show a zero as nothing
                    EXPECT_EQ(written, "");
                    continue;
                }
                const double shown = ParseNumber(plain, plainFormat)->value;
                bool qtOk = false;
                const double qtValue = locale.toDouble(QString::fromStdString(written), &qtOk);
                ASSERT_TRUE(qtOk);
                EXPECT_EQ(qtValue, shown);
                const auto ours = ParseNumber(written, format);
                ASSERT_TRUE(ours);
                EXPECT_EQ(ours->value, shown);
            }
        }
        for (double value : {1234.0, 12345.0, 123456.0, 1234567.0, 98765432109.0}) {
            SCOPED_TRACE(locale.name().toStdString() + " " + std::to_string(value));
            // Where Qt reads back what it writes, the program writes just that.
            const QString qtText = locale.toString(value, 'f', 0);
            bool qtReads = false;
            locale.toDouble(qtText, &qtReads);
            if (qtReads) {
                EXPECT_EQ(FormatDisplay(value, "###,###,##0", format), qtText.toStdString());
            }
        }
    }
}

// The cases that went wrong when grouping was one fixed size and digits only ASCII. What QLocale
// writes itself is a number; the verdict on the rest is Qt's (Qt 6.4 refuses the second and
// fourth rows).
TEST(LocaleNumbers, ReadIndianSpanishAndArabicNumbersAsQtDoes)
{
    struct Row {
        const char* locale;
        const char* text;
        bool writtenByQt;
    };
    const Row rows[] = {
        {"en_IN", "1,23,456.5", true},
        {"en_IN", "123,456.5", false},
        {"hi_IN", "1,23,456.5", true},
        {"es_ES", "1.234,5", false},
        {"es_ES", "12.345,5", true},
        {"es_ES", "1234,5", true},
        {"ar_EG", "\u0668\u0665\u0660", true},
        {"ar_EG", "\u0661\u066C\u0662\u0663\u0664\u066B\u0665", true},
        {"ar_EG", "850", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " \"" + row.text + "\"");
        const QLocale locale(QString::fromLatin1(row.locale));
        const DefaultLocale pinned(locale);
        const QString text = QString::fromUtf8(row.text);
        bool qtOk = false;
        const double qtValue = locale.toDouble(text, &qtOk);
        if (row.writtenByQt) {
            EXPECT_EQ(locale.toString(qtValue, 'f', text.contains(locale.decimalPoint()) ? 1 : 0), text);
        }
        const auto number = ParseNumber(row.text, CurrentNumberFormat());
        ASSERT_EQ(number.has_value(), qtOk);
        EXPECT_TRUE(!row.writtenByQt || number);
        if (number) {
            EXPECT_EQ(number->value, qtValue);
        }
    }
}

TEST(LocaleNumbers, WriteTheLocaleDigitsAndGroups)
{
    struct Row {
        const char* locale;
        double value;
        const char* pattern;
        const char* expected;
    };
    const Row rows[] = {
        {"en_IN", 123456, "###,###,##0", "1,23,456"},
        {"en_IN", 123456789, "###,###,##0", "12,34,56,789"},
        {"es_ES", 1234, "###,###,##0", "1234"},
        {"es_ES", 12345, "###,###,##0", "12.345"},
        {"es_ES", -12345.5, "###,###,###.000", "-12.345,500"},
        {"ar_EG", 850, "000.0", "\u0668\u0665\u0660\u066B\u0660"},
        {"de_DE", 1234.5, "###,###,###0.00", "1.234,50"},
        {"en_US", 1234567, "#,###,###,###", "1,234,567"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " " + row.pattern);
        const DefaultLocale pinned{QLocale(QString::fromLatin1(row.locale))};
        EXPECT_EQ(FormatDisplay(row.value, row.pattern, CurrentNumberFormat()), row.expected);
    }
}

QLocale WithOptions(QLocale locale, QLocale::NumberOptions options)
{
    locale.setNumberOptions(options);
    return locale;
}

// Qt decides whatever number options the locale carries, for plain texts as for any other.
TEST(LocaleNumbers, AgreeWithQtLocaleReading)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale locales[] = {us, de, WithOptions(us, QLocale::RejectTrailingZeroesAfterDot),
                               WithOptions(de, QLocale::RejectTrailingZeroesAfterDot),
                               WithOptions(us, QLocale::RejectGroupSeparator | QLocale::RejectLeadingZeroInExponent)};
    const char* texts[] = {
        "1,234.5", "7,3",  "1,23",   " 12.5 ", "+3",     "-0.5",        ".5",    "5.",
        "1E+30",   "1e-5", "12abc",  "1.2.3",  "--1",    "",            "  ",    "1,234,567.25",
        "12,34",   "1,,234", ",123", "1,234.5e3", "1e",  "e5",          "0x10",  "1 234",
        "1.234,5", "7.3",  "-,5",    "1,234,5678", "0",  "-0",          "007",   "1.5E-3",
        "1,5e2",   "12.345.678", "+.5e+2", "- 5", "5-", "1e+",
        "1.50",    "850.0", "1,50",  " 1.50",  "850,0",  "-2.500",      "1e05",  "1,234",
    };
    for (const QLocale& locale : locales) {
        const DefaultLocale pinned(locale);
        const auto format = CurrentNumberFormat();
        for (const char* text : texts) {
            SCOPED_TRACE(locale.name().toStdString() + " options " + std::to_string(locale.numberOptions().toInt()) +
                         " \"" + text + "\"");
            bool qtOk = false;
            const double qtValue = locale.toDouble(QString::fromLatin1(text), &qtOk);
            const auto ours = ParseNumber(text, format);
            ASSERT_EQ(ours.has_value(), qtOk);
            if (qtOk) {
                EXPECT_EQ(ours->value, qtValue);
            }
        }
    }
}

TEST(LocaleNumbers, RefuseWhatIsNotAFiniteValue)
{
    const DefaultLocale pinned{QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const char* text : {"inf", "-inf", "nan", "NaN", "1E+400", "-1e309", "infinity"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseNumber(text, {}));
        EXPECT_FALSE(ParseNumber(text, CurrentNumberFormat()));
    }
}

}  // namespace
