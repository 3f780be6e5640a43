// Checks of the time calculations from picker values and box texts.

#include "fuzz/Checks.h"
#include "fuzz/Support.h"
#include "timecalc/DateCalc.h"

#include <string>

namespace zelvo::fuzz {

namespace {

// A date-time the pickers can hold: 1601 to 9999, to the second.
double PickerDayCount(Input& input)
{
    // Two choices make a number from 0 to 65535, which is folded into the 8399 years of the range.
    // Bytes 1 and 2 give 258, which is year 1859.
    const int year = 1601 + static_cast<int>(input.Choose(256) * 256 + input.Choose(256)) % (9999 - 1601 + 1);
    // Days stop at 28, so the chosen day exists in every month, February included.
    const timecalc::CalendarDay day{year, 1 + static_cast<int>(input.Choose(12)), 1 + static_cast<int>(input.Choose(28))};
    const timecalc::TimeOfDay time{static_cast<int>(input.Choose(24)), static_cast<int>(input.Choose(60)),
                                   static_cast<int>(input.Choose(60))};
    return timecalc::DayCount(day, time);
}

}  // namespace

// Input: the format, the button (elapsed, To, From), the one or two date-times, then the decimal
// hours, hours and minutes, one a line.
void CheckDateCalc(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const runtime::NumberFormat& format = ChooseFormat(input);
    // 0 is elapsed, 1 is DateTo and 2 is DateFrom. Both date-times and the span lines are read for
    // every button, so the byte layout does not depend on the choice.
    const unsigned button = input.Choose(3);
    const double start = PickerDayCount(input);
    const double other = PickerDayCount(input);
    // A braced initializer evaluates left to right, so the three ShortLine calls take decimal
    // hours, hours and minutes in that order.
    const timecalc::SpanTexts span{ShortLine(input), ShortLine(input), ShortLine(input)};
    std::string where = std::string(button == 0 ? "DateElapse" : button == 1 ? "DateTo" : "DateFrom") + " " +
                        std::to_string(start) + " " + std::to_string(other) + " " + Quoted(span.decimalHours) + " " +
                        Quoted(span.hours) + " " + Quoted(span.minutes) + " under " + FormatName(format);
    if (button == 0) {
        const runtime::Outcome outcome = timecalc::DateElapse(start, other, format);
        if (outcome.texts.empty() || !outcome.messages.empty())
            Fail("two dates did not give the span alone", {where});
        CheckWritten(outcome, format, where);
        return;
    }
    const timecalc::SpanOutcome result =
        button == 1 ? timecalc::DateTo(start, span, format) : timecalc::DateFrom(start, span, format);
    // A refusal is demanded only when none of the three texts is a number; any other mix is left
    // to the checks below.
    const bool anyNumber =
        IsNumber(span.decimalHours, format) || IsNumber(span.hours, format) || IsNumber(span.minutes, format);
    if (!anyNumber)
        RefusedWithoutResult(result.outcome, "a span with no number was not refused", where);
    // Fails when both or neither hold. An end date and a message must never come together, and one
    // of the two must always come.
    if (result.end.has_value() == !result.outcome.messages.empty())
        Fail("an end date goes with no refusal, and a refusal with no end date", {where});
    if (!result.end && !result.outcome.texts.empty())
        Fail("a refused span wrote a box", {where});
    // The end is rebuilt with zero seconds, and its day count must fall inside what the pickers
    // can hold.
    if (result.end && !timecalc::ForPickers(timecalc::DayCount(result.end->day, {result.end->hour, result.end->minute, 0})))
        Fail("an end date the pickers cannot hold", {where});
    CheckWritten(result.outcome, format, where);
}

}  // namespace zelvo::fuzz
