#include "timecalc/DateCalc.h"

#include "runtime/Display.h"
#include "runtime/Rounding.h"

namespace zelvo::timecalc {

using runtime::FormatDisplay;
using runtime::NumberFormat;
using runtime::Outcome;
using runtime::ParseNumber;
using runtime::Then;

namespace {

constexpr const char* kDecimalHours = "TxtDate_4";
constexpr const char* kHours = "TxtDate_5";
constexpr const char* kMinutes = "TxtDate_6";
constexpr const char* kDecimalDays = "TxtDate_0";

constexpr const char* kHoursPattern = "###,###0.0000";
constexpr const char* kDaysPattern = "###,###.00";
constexpr const char* kWholePattern = "0";

constexpr long long kSecondsPerDay = 86400;
// 1 March of year 0 to 30 December 1899, in the civil-day arithmetic below.
constexpr long long kZeroDay = 693899;

long long FloorDiv(long long a, long long b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Hours and minutes of the span whose decimal hours are `hours`: the whole hours toward minus
// infinity and the rest in whole minutes, so -1.5 is -2 and 30, and 2.9999 is 2 and 60.
void WriteHoursAndMinutes(Outcome& outcome, double hours, const NumberFormat& format)
{
    const double whole = runtime::WholeFloor(hours);
    const double minutes = runtime::RoundHalfEven((hours - whole) * 60.0, 0);
    outcome.Write(kHours, FormatDisplay(whole, kWholePattern, format));
    outcome.Write(kMinutes, FormatDisplay(minutes, kWholePattern, format));
}

void WriteDecimalDays(Outcome& outcome, double hours, const NumberFormat& format)
{
    outcome.Write(kDecimalDays, FormatDisplay(hours / 24.0, kDaysPattern, format));
}

// Shared by To and From: `direction` is +1 from From to To and -1 back.
SpanOutcome AcrossSpan(double start, int direction, const SpanTexts& span, const NumberFormat& format)
{
    const auto decimalHours = ParseNumber(span.decimalHours, format);
    const auto hours = ParseNumber(span.hours, format);
    const auto minutes = ParseNumber(span.minutes, format);
    if (!decimalHours && !hours && !minutes)
        return {Outcome::Refuse(kInputProblemTitle, kInsufficientDataText, kDecimalHours, Then::Focus), {}};

    // A refused span changes no box, so the texts are only collected until the end is known.
    Outcome outcome;
    std::optional<runtime::Number> spanHours = decimalHours;
    if (!decimalHours) {
        if (!hours)
            outcome.Write(kHours, runtime::FormatDesignNumber("0", format));
        if (!minutes)
            outcome.Write(kMinutes, runtime::FormatDesignNumber("0", format));
        const double sum = (minutes ? minutes->value : 0.0) / 60.0 + (hours ? hours->value : 0.0);
        std::string text = FormatDisplay(sum, kHoursPattern, format);
        // The span is what the box shows, to 0.0001 hour; a sum beyond the double range shows
        // nothing and reads back as no number.
        spanHours = ParseNumber(text, format);
        outcome.Write(kDecimalHours, std::move(text));
    }

    std::optional<PickerDateTime> end;
    if (spanHours)
        end = ForPickers(start + direction * (spanHours->value / 24.0));
    if (!end) {
        const char* box = decimalHours ? kDecimalHours : hours ? kHours : kMinutes;
        return {Outcome::Refuse(kInputProblemTitle, kOutOfRangeText, box, Then::Focus), {}};
    }

    // Decimal hours typed by the user win over hours and minutes, and keep their text.
    if (decimalHours)
        WriteHoursAndMinutes(outcome, decimalHours->value, format);
    WriteDecimalDays(outcome, spanHours->value, format);
    return {std::move(outcome), end};
}

}  // namespace

long long DaysFromZero(const CalendarDay& day)
{
    // Days from civil (H. Hinnant): years counted from March, so the leap day ends a year.
    const long long year = day.year - (day.month <= 2);
    const long long era = FloorDiv(year, 400);
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (day.month > 2 ? day.month - 3 : day.month + 9) + 2) / 5 + day.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - kZeroDay;
}

CalendarDay DayAt(long long daysFromZero)
{
    const long long days = daysFromZero + kZeroDay;
    const long long era = FloorDiv(days, 146097);
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

double DayCount(const CalendarDay& day, const TimeOfDay& time)
{
    const int seconds = time.hour * 3600 + time.minute * 60 + time.second;
    return static_cast<double>(DaysFromZero(day)) + seconds / static_cast<double>(kSecondsPerDay);
}

std::optional<PickerDateTime> ForPickers(double dayCount)
{
    static const double kFirst = static_cast<double>(DaysFromZero({1601, 1, 1}) * kSecondsPerDay);
    static const double kLast = static_cast<double>((DaysFromZero({9999, 12, 31}) + 1) * kSecondsPerDay - 1);

    const double seconds = runtime::RoundHalfEven(dayCount * kSecondsPerDay, 0);
    if (!(seconds >= kFirst && seconds <= kLast))  // also refuses NaN
        return std::nullopt;
    const auto whole = static_cast<long long>(seconds);
    const long long days = FloorDiv(whole, kSecondsPerDay);
    const long long ofDay = whole - days * kSecondsPerDay;
    return PickerDateTime{DayAt(days), static_cast<int>(ofDay / 3600), static_cast<int>(ofDay % 3600 / 60)};
}

Outcome DateElapse(double from, double to, const NumberFormat& format)
{
    Outcome outcome;
    const double hours = (to - from) * 24.0;
    std::string text = FormatDisplay(hours, kHoursPattern, format);
    // Everything else follows from the four-decimal text, not from the exact difference.
    const auto shown = ParseNumber(text, format);
    const double shownHours = shown ? shown->value : hours;
    outcome.Write(kDecimalHours, std::move(text));
    WriteHoursAndMinutes(outcome, shownHours, format);
    WriteDecimalDays(outcome, shownHours, format);
    return outcome;
}

SpanOutcome DateTo(double from, const SpanTexts& span, const NumberFormat& format)
{
    return AcrossSpan(from, +1, span, format);
}

SpanOutcome DateFrom(double to, const SpanTexts& span, const NumberFormat& format)
{
    return AcrossSpan(to, -1, span, format);
}

}  // namespace zelvo::timecalc
