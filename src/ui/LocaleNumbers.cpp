#include "ui/LocaleNumbers.h"

#include "runtime/Display.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string_view>

namespace zelvo::ui {

namespace {

int CodePoints(const QString& text)
{
    return static_cast<int>(text.toUcs4().size());
}

// Qt 6.4 names no group sizes, so they are read off what QLocale itself writes: the last two
// groups of a long number, and the shortest whole number it groups at all. A locale that writes
// no separator (QLocale::c(), OmitGroupSeparator) is not grouped.
void ProbeGrouping(const QLocale& locale, runtime::NumberFormat& format)
{
    const QString separator = locale.groupSeparator();
    const QStringList groups =
        separator.isEmpty() ? QStringList() : locale.toString(123456789012.0, 'f', 0).split(separator);
    if (groups.size() < 3) {
        format.groupSize = 0;
        return;
    }
    format.groupSize = CodePoints(groups.back());
    format.higherGroupSize = CodePoints(groups[groups.size() - 2]);
    format.minimumGroupingDigits = 1;
    for (int extra = 1; extra <= 4; ++extra) {
        const double smallest = std::pow(10.0, format.groupSize + extra - 1);
        if (locale.toString(smallest, 'f', 0).contains(separator)) {
            format.minimumGroupingDigits = extra;
            break;
        }
    }
    // One digit before a second separator: "1.234.567" or, keeping the minimum, "1234.567".
    const double oneDigitAhead = std::pow(10.0, format.groupSize + format.higherGroupSize);
    format.minimumAtEverySeparator =
        locale.toString(oneDigitAhead, 'f', 0).count(separator) < 2;
}

// The locale's own minus sign unless its reader refuses it: Qt 6.4 writes the Arabic and Persian
// signs with a bidi mark before them ("\u061C-", "\u200E\u2212") yet reads a negative only
// without the mark. The sign written is then one the same locale reads back.
QString ReadableMinusSign(const QLocale& locale)
{
    const QString own = locale.negativeSign();
    QString bare = own;
    bare.remove(QChar(0x061C)).remove(QChar(0x200E)).remove(QChar(0x200F));
    const QString magnitude = locale.toString(1.5, 'f', 1);
    for (const QString& sign : {own, bare, QStringLiteral("-")}) {
        bool ok = false;
        if (locale.toDouble(sign + magnitude, &ok) == -1.5 && ok)
            return sign;
    }
    return own;
}

// What a locale writes it does not always read: Qt 6.8 writes sq_AL's 1234568 as "1 234 568"
// yet reads only "1234 568" (its minimum grouping kept at every separator). The grouping kept is
// one that the locale reads back; failing both, digits are written ungrouped, which every
// locale reads.
void KeepReadableGrouping(const QLocale& locale, runtime::NumberFormat& format)
{
    auto readsBack = [&] {
        for (double value : {1234.0, 12345.0, 1234567.0, 12345678.0, 123456789012.0}) {
            bool ok = false;
            const std::string text = runtime::FormatDisplay(value, "###,###,##0", format);
            if (locale.toDouble(QString::fromStdString(text), &ok) != value || !ok)
                return false;
        }
        return true;
    };
    if (format.groupSize == 0 || readsBack())
        return;
    format.minimumAtEverySeparator = !format.minimumAtEverySeparator;
    if (readsBack())
        return;
    format.groupSize = 0;
}

// An optional "-", digits and an optional decimal part in the locale's separator, ASCII only:
// what is typed nearly every time. A whole part of several digits begins with 1 to 9.
bool IsPlainNumber(std::string_view text, std::string_view decimalPoint)
{
    constexpr std::size_t kLongest = 32;  // far from any limit of a double
    if (text.size() > kLongest)
        return false;
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    const auto digits = [&text] {
        std::size_t n = 0;
        while (n < text.size() && text[n] >= '0' && text[n] <= '9')
            ++n;
        text.remove_prefix(n);
        return n;
    };
    const char first = text.empty() ? '\0' : text.front();
    const std::size_t whole = digits();
    if (whole == 0 || (whole > 1 && first == '0'))
        return false;
    if (text.empty())
        return true;
    if (decimalPoint.empty() || text.substr(0, decimalPoint.size()) != decimalPoint)
        return false;
    text.remove_prefix(decimalPoint.size());
    return digits() > 0 && text.empty();
}

// Whether QLocale::toDouble reads plain numbers under this locale as our own reader does: the
// same verdict and the same double. Where it does, such a text is read without a round trip
// through Qt; any other text is still read by Qt alone.
bool QtReadsPlainNumbersAsWe(const QLocale& locale, const runtime::NumberFormat& symbols)
{
    for (const char* plain : {"0", "-0", "7", "850", "1234567", "-7.25", "0.001", "20.325",
                              "12345678901234567890.5", "0.30000000000000004441"}) {
        std::string text = plain;
        if (const auto point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, symbols.decimalPoint);
        if (!IsPlainNumber(text, symbols.decimalPoint))
            return false;
        bool ok = false;
        const double value = locale.toDouble(QString::fromStdString(text), &ok);
        const auto ours = runtime::ReadByFormat(text, symbols);
        if (!ok || !ours || ours->value != value || std::signbit(ours->value) != std::signbit(value))
            return false;
    }
    return true;
}

runtime::NumberFormat ProbeNumberFormat(const QLocale& locale)
{
    runtime::NumberFormat format;
    format.decimalPoint = ToStd(locale.decimalPoint());
    format.groupSeparator = ToStd(locale.groupSeparator());
    format.zeroDigit = ToStd(locale.zeroDigit());
    format.plusSign = ToStd(locale.positiveSign());
    format.exponent = ToStd(locale.exponential());
    ProbeGrouping(locale, format);
    KeepReadableGrouping(locale, format);

    // Mapping a text Qt accepted back to its exact decimal must know the locale's own signs too.
    runtime::NumberFormat symbols = format;
    symbols.minusSign = ToStd(locale.negativeSign());
    format.minusSign = ToStd(ReadableMinusSign(locale));

    // Qt alone decides what is a number, so typed texts read the same under every Qt version.
    // Plain numbers are the exception only where Qt has just been seen to read them as we do,
    // and only under Qt's default reading: an option such as RejectTrailingZeroesAfterDot
    // refuses plain texts that our reader takes.
    constexpr QLocale::NumberOptions kReadingOptions = QLocale::RejectGroupSeparator |
                                                       QLocale::RejectLeadingZeroInExponent |
                                                       QLocale::RejectTrailingZeroesAfterDot;
    const bool readPlain =
        !(locale.numberOptions() & kReadingOptions) && QtReadsPlainNumbersAsWe(locale, symbols);
    format.reader = [locale, symbols, readPlain](std::string_view text) -> std::optional<runtime::Number> {
        if (readPlain && IsPlainNumber(text, symbols.decimalPoint))
            return runtime::ReadByFormat(text, symbols);
        bool ok = false;
        const double value =
            locale.toDouble(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), &ok);
        if (!ok)
            return std::nullopt;
        return runtime::AcceptedNumber(text, value, symbols);
    };
    return format;
}

}  // namespace

const runtime::NumberFormat& CurrentNumberFormat()
{
    // Probing takes a few dozen microseconds, so each locale is probed once. Entries are never
    // dropped: a reference handed out stays valid when the locale changes under it.
    struct Entry {
        QLocale locale;
        runtime::NumberFormat format;
    };
    static std::deque<Entry> known;
    static const Entry* last = nullptr;
    const QLocale locale;
    if (last && last->locale == locale)
        return last->format;
    const auto found = std::find_if(known.begin(), known.end(),
                                    [&locale](const Entry& e) { return e.locale == locale; });
    last = found != known.end() ? &*found : &known.emplace_back(Entry{locale, ProbeNumberFormat(locale)});
    return last->format;
}

QString DesignNumber(std::string_view plain, const runtime::NumberFormat& format)
{
    return ToQt(runtime::FormatDesignNumber(plain, format));
}

QString WithDesignNumber(const char* text, std::string_view plain, const runtime::NumberFormat& format)
{
    const QString design = QString::fromUtf8(text);
    return design.contains(QLatin1String("%1")) ? design.arg(DesignNumber(plain, format)) : design;
}

}  // namespace zelvo::ui
