#pragma once

#include "runtime/NumericInput.h"
#include "runtime/Outcome.h"

#include <optional>
#include <string>

namespace zelvo::timecalc {

// A calendar day of the proleptic Gregorian calendar, as a date picker holds it.
struct CalendarDay {
    int year = 1899;
    int month = 12;
    int day = 30;

    bool operator==(const CalendarDay&) const = default;
};

// A time of day, as a time picker holds it.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Whole days from 30 December 1899 to `day`; negative before it.
long long DaysFromZero(const CalendarDay& day);
CalendarDay DayAt(long long daysFromZero);

// A date-time as a day count: the whole days from 30 December 1899 plus the time of day as a
// fraction of a day. One continuous scale: 29 December 1899 at 18:00 is -0.25.
double DayCount(const CalendarDay& day, const TimeOfDay& time);

// What the result pickers take: the day (set at midnight), and the hour and minute of the
// date-time taken to the nearest second, whose seconds are then dropped.
struct PickerDateTime {
    CalendarDay day;
    int hour = 0;
    int minute = 0;

    bool operator==(const PickerDateTime&) const = default;
};

// The pickers' value for a day count, or nothing when the day count, to the nearest second,
// lies outside the pickers' range (1 January 1601 to 31 December 9999) or is not finite.
std::optional<PickerDateTime> ForPickers(double dayCount);

// The texts of the three span boxes as the user left them.
struct SpanTexts {
    std::string decimalHours;  // TxtDate_4
    std::string hours;         // TxtDate_5
    std::string minutes;       // TxtDate_6
};

// A date-time computed from a span: the texts and messages, and the end for the result pickers
// (absent when the calculation was refused).
struct SpanOutcome {
    runtime::Outcome outcome;
    std::optional<PickerDateTime> end;
};

inline constexpr const char* kInputProblemTitle = "Input problem";
inline constexpr const char* kInsufficientDataText = "Insufficient data for calculation";
inline constexpr const char* kOutOfRangeText = "The span gives a date outside the years 1601 to 9999";

// The span from `from` to `to` (day counts) as decimal hours, whole hours and minutes, and
// decimal days.
runtime::Outcome DateElapse(double from, double to, const runtime::NumberFormat& format);

// To = From + span, and From = To - span; the other end is the day count given.
SpanOutcome DateTo(double from, const SpanTexts& span, const runtime::NumberFormat& format);
SpanOutcome DateFrom(double to, const SpanTexts& span, const runtime::NumberFormat& format);

}  // namespace zelvo::timecalc
