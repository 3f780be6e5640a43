/*
 * Tests the date arithmetic behind three buttons: elapsed time between two moments, a moment plus
 * a span, and a moment minus a span. DayCount puts a day and a time of day on one scale of days
 * from 1899-12-30. DaysFromZero and DayAt convert whole days both ways across 1601 to 9999, and
 * ForPickers turns a count back into a minute-precise picker value or nullopt. The parameterised
 * rows model four text boxes: DateElapse, DateTo or DateFrom returns box texts and messages, which
 * are applied to the boxes as they stood before the click. DateTo and DateFrom also return the
 * picked end moment.
 */
#include "timecalc/DateCalc.h"

#include "support/NumberFormats.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zelvo::timecalc {

// Lets gtest print a PickerDateTime as year-month-day hour:minute in failure messages.
void PrintTo(const PickerDateTime& p, std::ostream* os)
{
    *os << p.day.year << "-" << p.day.month << "-" << p.day.day << " " << p.hour << ":" << p.minute;
}

namespace {

using runtime::Message;
using runtime::NumberFormat;
using runtime::Then;

using test::kDeDe;
using test::kEnUs;

// The whole part counts days from 1899-12-30, and the time adds its fraction of 86400 seconds. For
// 1900-03-01, two days to 1900-01-01, plus 31 for January and 28 for February, gives 61.
TEST(DayCountTest, CountsDaysAndTheTimeOfDayOnOneScale)
{
    struct Row {
        CalendarDay day;
        TimeOfDay time;
        double expected;
    };
    const Row rows[] = {
        {{1899, 12, 30}, {0, 0, 0}, 0.0},
        {{1899, 12, 31}, {12, 0, 0}, 1.5},
        {{1900, 1, 1}, {0, 0, 0}, 2.0},
        {{1900, 3, 1}, {0, 0, 0}, 61.0},  // 1900 is no leap year
        {{2002, 8, 28}, {0, 0, 0}, 37496.0},
        {{2002, 8, 28}, {18, 0, 0}, 37496.75},
        {{1970, 1, 1}, {0, 0, 0}, 25569.0},
        // Before the zero day the count runs on: no sign of its own for the time of day.
        {{1899, 12, 29}, {18, 0, 0}, -0.25},
        {{1899, 12, 29}, {0, 0, 0}, -1.0},
        {{1601, 1, 1}, {0, 0, 0}, -109205.0},
        {{9999, 12, 31}, {0, 0, 0}, 2958465.0},
        {{2000, 2, 29}, {6, 0, 0}, 36585.25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.day.year << "-" << row.day.month << "-" << row.day.day);
        EXPECT_EQ(DayCount(row.day, row.time), row.expected);
    }
    // 9:10:30 is 33030 s, so the fraction is 33030 / 86400.
    EXPECT_EQ(DayCount({2002, 8, 28}, {9, 10, 30}), 37496.0 + (9 * 3600 + 10 * 60 + 30) / 86400.0);
}

// Every day of the pickers' range, counted one by one with the calendar's own rules.
TEST(DayCountTest, EveryDayFrom1601To9999HasTheNextCount)
{
    // The Gregorian leap rule is written here so the sweep does not trust the calendar code it
    // checks.
    auto daysIn = [](int year, int month) {
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return kDays[month - 1] + (month == 2 && leap);
    };
    CalendarDay day{1601, 1, 1};
    // 1601-01-01 is 109205 days before the zero day.
    long long count = DaysFromZero(day);
    ASSERT_EQ(count, -109205);
    for (;;) {
        // Every day is checked in both directions, so DaysFromZero and DayAt must invert each
        // other over the whole range.
        ASSERT_EQ(DaysFromZero(day), count) << day.year << "-" << day.month << "-" << day.day;
        ASSERT_EQ(DayAt(count), day) << count;
        if (day == CalendarDay{9999, 12, 31})
            break;
        // Steps to the next day, carrying into the month and then the year.
        if (++day.day > daysIn(day.year, day.month)) {
            day.day = 1;
            if (++day.month > 12) {
                day.month = 1;
                ++day.year;
            }
        }
        ++count;
    }
    // 9999-12-31 is day 2958465, the far end of the pickers' range.
    EXPECT_EQ(count, 2958465);
}

TEST(ForPickersTest, TakesTheNearestSecondThenDropsTheSeconds)
{
    // Builds a count from a day plus seconds, which may be negative or past a full day.
    auto at = [](CalendarDay day, double seconds) { return DaysFromZero(day) + seconds / 86400.0; };
    struct Row {
        const char* name;
        double dayCount;
        std::optional<PickerDateTime> expected;
    };
    // Rounding to the nearest second comes first, and seconds are dropped only after that. 86399.6
    // s becomes 86400 s, which is the next midnight, and −0.4 s becomes the first second of 1601,
    // while −0.6 s falls outside. Infinite, NaN and huge counts give nullopt.
    const Row rows[] = {
        {"zero day", 0.0, PickerDateTime{{1899, 12, 30}, 0, 0}},
        {"before the zero day", -0.25, PickerDateTime{{1899, 12, 29}, 18, 0}},
        {"59.88 s is the next minute", at({2002, 8, 28}, 10 * 3600 + 58 * 60 + 59.88),
         PickerDateTime{{2002, 8, 28}, 10, 59}},
        {"30 s stays in its minute", at({2002, 8, 28}, 10 * 3600 + 22 * 60 + 30),
         PickerDateTime{{2002, 8, 28}, 10, 22}},
        {"59.5 s of the last minute is the next day", at({2002, 12, 31}, 86399.6),
         PickerDateTime{{2003, 1, 1}, 0, 0}},
        {"first second", at({1601, 1, 1}, 0), PickerDateTime{{1601, 1, 1}, 0, 0}},
        {"just before 1601 rounds into it", at({1601, 1, 1}, -0.4), PickerDateTime{{1601, 1, 1}, 0, 0}},
        {"a second before 1601", at({1601, 1, 1}, -0.6), std::nullopt},
        {"last second", at({9999, 12, 31}, 86399.4), PickerDateTime{{9999, 12, 31}, 23, 59}},
        {"rounds to year 10000", at({9999, 12, 31}, 86399.6), std::nullopt},
        {"huge", 1e300, std::nullopt},
        {"huge negative", -1e300, std::nullopt},
        {"infinite", std::numeric_limits<double>::infinity(), std::nullopt},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ForPickers(row.dayCount), row.expected);
    }
}

// ---- The three buttons, as the user sees them: the boxes and the result pickers after a click.

enum class Button { Elapse, To, From };

// A wall-clock moment to the minute; Count gives it zero seconds.
struct Moment {
    CalendarDay day;
    int hour = 0;
    int minute = 0;

    double Count() const { return DayCount(day, {hour, minute, 0}); }
};

// The boxes in the order TxtDate_4, TxtDate_5, TxtDate_6, TxtDate_0.
using Boxes = std::array<std::string, 4>;
// By the rows, box 4 holds decimal hours, box 5 whole hours, box 6 minutes and box 0 days to two
// places. When the span has decimal hours, they win over the other two boxes.
constexpr std::array<const char*, 4> kBoxNames = {"TxtDate_4", "TxtDate_5", "TxtDate_6", "TxtDate_0"};

// Given when none of the three span boxes holds a number. Focus goes to the decimal-hours box.
const Message kNoSpan{"Input problem", "Insufficient data for calculation", "TxtDate_4", Then::Focus};
// The box to focus differs by row: it follows whichever span box the refused value came from.
Message OutOfRange(const char* box)
{
    return {"Input problem", "The span gives a date outside the years 1601 to 9999", box, Then::Focus};
}

// before and after list the four boxes in kBoxNames order. end stays empty for Elapse, and format
// defaults to the en-US number rules.
struct Row {
    const char* name;
    Button button;
    Moment from;  // read by Elapse and To
    Moment to;    // read by Elapse and From
    Boxes before;
    Boxes after;
    std::optional<PickerDateTime> end = {};  // the picked result of To or From
    std::vector<Message> messages = {};
    const NumberFormat* format = &kEnUs;
};

// Prints only the row name, so failure output stays short.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

const Moment k2808At10{{2002, 8, 28}, 10, 0};
// The result box holds a stale value before every click.
constexpr const char* kOld = "9.99";

const std::vector<Row> kRows = {
    // The worked examples.
    {"ElapseOverADay", Button::Elapse, {{2002, 8, 28}, 9, 10}, {{2002, 8, 29}, 17, 45},
     {"7", "8", "9", kOld}, {"32.5833", "32", "35", "1.36"}},
    {"ElapseUnderADay", Button::Elapse, {{2002, 8, 28}, 9, 10}, {{2002, 8, 28}, 17, 45},
     {"", "", "", kOld}, {"8.5833", "8", "35", ".36"}},
    {"ElapseBackwards", Button::Elapse, k2808At10, {{2002, 8, 28}, 8, 30},
     {"", "", "", kOld}, {"-1.5000", "-2", "30", "-.06"}},
    {"ToAcrossTheYearEnd", Button::To, {{2002, 12, 31}, 23, 30}, {},
     {"", "1", "45", kOld}, {"1.7500", "1", "45", ".07"}, PickerDateTime{{2003, 1, 1}, 1, 15}},
    {"To59MinutesIsTakenToTheSecond", Button::To, k2808At10, {},
     {"", "", "59", kOld}, {"0.9833", "0", "59", ".04"}, PickerDateTime{{2002, 8, 28}, 10, 59}},
    {"From59Minutes", Button::From, {}, k2808At10,
     {"", "", "59", kOld}, {"0.9833", "0", "59", ".04"}, PickerDateTime{{2002, 8, 28}, 9, 1}},
    {"ToHalfMinuteDropped", Button::To, k2808At10, {},
     {"0.375", "3", "4", kOld}, {"0.375", "0", "22", ".02"}, PickerDateTime{{2002, 8, 28}, 10, 22}},
    {"FromGroupedDecimalHours", Button::From, {}, k2808At10,
     {"1,234.5", "3", "4", kOld}, {"1,234.5", "1234", "30", "51.44"}, PickerDateTime{{2002, 7, 7}, 23, 30}},
    {"To60Minutes", Button::To, k2808At10, {},
     {"2.9999", "", "", kOld}, {"2.9999", "2", "60", ".12"}, PickerDateTime{{2002, 8, 28}, 13, 0}},
    {"ToHoursNotANumber", Button::To, k2808At10, {},
     {"", "abc", "30", kOld}, {"0.5000", "0", "30", ".02"}, PickerDateTime{{2002, 8, 28}, 10, 30}},

    // Edges.
    {"ElapseNone", Button::Elapse, k2808At10, k2808At10,
     {"5", "6", "7", kOld}, {"0.0000", "0", "0", ".00"}},
    {"ElapseGroupsThousands", Button::Elapse, {{2002, 1, 1}, 0, 0}, {{2002, 3, 1}, 0, 0},
     {"", "", "", kOld}, {"1,416.0000", "1416", "0", "59.00"}},
    {"ElapseGroupsThousandsBackwards", Button::Elapse, {{2002, 3, 1}, 0, 0}, {{2002, 1, 1}, 0, 0},
     {"", "", "", kOld}, {"-1,416.0000", "-1416", "0", "-59.00"}},
    {"ElapseWholeRange", Button::Elapse, {{1601, 1, 1}, 0, 0}, {{9999, 12, 31}, 23, 59},
     {"", "", "", kOld}, {"73,624,103.9833", "73624103", "59", "3,067,671.00"}},
    {"ElapseAcrossTheZeroDay", Button::Elapse, {{1899, 12, 29}, 18, 0}, {{1899, 12, 30}, 6, 0},
     {"", "", "", kOld}, {"12.0000", "12", "0", ".50"}},
    {"FromBeforeTheZeroDay", Button::From, {}, {{1899, 12, 30}, 6, 0},
     {"12", "", "", kOld}, {"12", "12", "0", ".50"}, PickerDateTime{{1899, 12, 29}, 18, 0}},
    {"ToNegativeSpan", Button::To, k2808At10, {},
     {"-2", "", "", kOld}, {"-2", "-2", "0", "-.08"}, PickerDateTime{{2002, 8, 28}, 8, 0}},
    {"FromNegativeSpanMovesLater", Button::From, {}, k2808At10,
     {"-1.5", "", "", kOld}, {"-1.5", "-2", "30", "-.06"}, PickerDateTime{{2002, 8, 28}, 11, 30}},
    {"ToFractionalHoursAlone", Button::To, k2808At10, {},
     {"", "1.5", "", kOld}, {"1.5000", "1.5", "0", ".06"}, PickerDateTime{{2002, 8, 28}, 11, 30}},
    {"ToMinutesAlone", Button::To, k2808At10, {},
     {"", "", "90", kOld}, {"1.5000", "0", "90", ".06"}, PickerDateTime{{2002, 8, 28}, 11, 30}},
    {"ToNegativeMinutes", Button::To, k2808At10, {},
     {"", "1", "-15", kOld}, {"0.7500", "1", "-15", ".03"}, PickerDateTime{{2002, 8, 28}, 10, 45}},
    {"DecimalHoursWinOverHoursAndMinutes", Button::To, k2808At10, {},
     {"1", "5", "10", kOld}, {"1", "1", "0", ".04"}, PickerDateTime{{2002, 8, 28}, 11, 0}},
    {"DecimalHoursNotANumberAreOverwritten", Button::To, k2808At10, {},
     {"x", "2", "", kOld}, {"2.0000", "2", "0", ".08"}, PickerDateTime{{2002, 8, 28}, 12, 0}},
    {"HoursAndMinutesToFourDecimals", Button::To, k2808At10, {},
     {"", "0", "0.01", kOld}, {"0.0002", "0", "0.01", ".00"}, PickerDateTime{{2002, 8, 28}, 10, 0}},
    {"ToIntoTheNewYearWhateverTheLocale", Button::To, {{2029, 12, 31}, 23, 30}, {},
     {"1", "", "", kOld}, {"1", "1", "0", ".04"}, PickerDateTime{{2030, 1, 1}, 0, 30}},
    {"ToOntoTheLeapDay", Button::To, {{2000, 2, 28}, 23, 0}, {},
     {"2", "", "", kOld}, {"2", "2", "0", ".08"}, PickerDateTime{{2000, 2, 29}, 1, 0}},
    {"ToTheLastMinute", Button::To, {{9999, 12, 31}, 23, 0}, {},
     {"0.9998", "", "", kOld}, {"0.9998", "0", "60", ".04"}, PickerDateTime{{9999, 12, 31}, 23, 59}},
    {"FromTheFirstMinute", Button::From, {}, {{1601, 1, 1}, 0, 30},
     {"", "0", "30", kOld}, {"0.5000", "0", "30", ".02"}, PickerDateTime{{1601, 1, 1}, 0, 0}},
    {"DecimalCommaElapse", Button::Elapse, {{2002, 8, 28}, 9, 10}, {{2002, 8, 29}, 17, 45},
     {"", "", "", kOld}, {"32,5833", "32", "35", "1,36"}, {}, {}, &kDeDe},
    {"DecimalCommaGrouped", Button::From, {}, k2808At10,
     {"1.234,5", "", "", kOld}, {"1.234,5", "1234", "30", "51,44"}, PickerDateTime{{2002, 7, 7}, 23, 30}, {}, &kDeDe},
    {"DecimalCommaHoursAndMinutes", Button::To, k2808At10, {},
     {"", "1,5", "", kOld}, {"1,5000", "1,5", "0", ",06"}, PickerDateTime{{2002, 8, 28}, 11, 30}, {}, &kDeDe},
    // Under a decimal comma "1.5" is no number: the minutes alone count.
    {"DecimalPointUnderDecimalComma", Button::To, k2808At10, {},
     {"", "1.5", "30", kOld}, {"0,5000", "0", "30", ",02"}, PickerDateTime{{2002, 8, 28}, 10, 30}, {}, &kDeDe},

    // Daylight-saving change days count wall-clock hours: no zone enters the arithmetic.
    {"ElapseOverASpringChange", Button::Elapse, {{2026, 3, 29}, 1, 0}, {{2026, 3, 29}, 3, 0},
     {"", "", "", kOld}, {"2.0000", "2", "0", ".08"}},
    {"ElapseOverAnAutumnChange", Button::Elapse, {{2026, 10, 25}, 1, 30}, {{2026, 10, 25}, 3, 30},
     {"", "", "", kOld}, {"2.0000", "2", "0", ".08"}},
    {"ToIntoADayWithoutAMidnight", Button::To, {{2026, 9, 5}, 23, 30}, {},
     {"1", "", "", kOld}, {"1", "1", "0", ".04"}, PickerDateTime{{2026, 9, 6}, 0, 30}},
    {"FromOutOfADayWithoutAMidnight", Button::From, {}, {{2026, 3, 29}, 1, 0},
     {"", "1", "30", kOld}, {"1.5000", "1", "30", ".06"}, PickerDateTime{{2026, 3, 28}, 23, 30}},
    {"ToOverAHalfHourChange", Button::To, {{2026, 10, 4}, 1, 45}, {},
     {"1", "", "", kOld}, {"1", "1", "0", ".04"}, PickerDateTime{{2026, 10, 4}, 2, 45}},

    // Refusals change nothing.
    {"ToWithNoSpan", Button::To, k2808At10, {},
     {"", "", "", kOld}, {"", "", "", kOld}, {}, {kNoSpan}},
    {"FromWithNoNumberAnywhere", Button::From, {}, k2808At10,
     {"abc", " ", "-", kOld}, {"abc", " ", "-", kOld}, {}, {kNoSpan}},
    {"ToPastYear9999", Button::To, {{9999, 12, 31}, 23, 0}, {},
     {"1", "", "", kOld}, {"1", "", "", kOld}, {}, {OutOfRange("TxtDate_4")}},
    // 23:59:59.96 is judged to the nearest second, which is year 10000.
    {"ToRoundsIntoYear10000", Button::To, {{9999, 12, 31}, 23, 0}, {},
     {"0.99999", "", "", kOld}, {"0.99999", "", "", kOld}, {}, {OutOfRange("TxtDate_4")}},
    {"FromBefore1601NoZeroFilled", Button::From, {}, {{1601, 1, 1}, 0, 30},
     {"", "", "31", kOld}, {"", "", "31", kOld}, {}, {OutOfRange("TxtDate_6")}},
    {"FromBefore1601ByHours", Button::From, {}, {{1601, 1, 1}, 0, 30},
     {"", "1", "abc", kOld}, {"", "1", "abc", kOld}, {}, {OutOfRange("TxtDate_5")}},
    {"HugeDecimalHours", Button::To, k2808At10, {},
     {"1E+300", "", "", kOld}, {"1E+300", "", "", kOld}, {}, {OutOfRange("TxtDate_4")}},
    {"HoursAndMinutesBeyondTheDoubleRange", Button::From, {}, k2808At10,
     {"", "1.79E+308", "1.79E+308", kOld}, {"", "1.79E+308", "1.79E+308", kOld}, {},
     {OutOfRange("TxtDate_5")}},
};

// Each row of kRows becomes one instance of the test below.
class DateCalcTest : public ::testing::TestWithParam<Row> {};

TEST_P(DateCalcTest, WritesTheBoxesAndThePickers)
{
    const Row& row = GetParam();
    // Only the first three boxes form the span; the days box is written, never read.
    const SpanTexts span{row.before[0], row.before[1], row.before[2]};
    SpanOutcome result;
    switch (row.button) {
    // Elapse yields no picked end, so result.end keeps its empty default.
    case Button::Elapse: result.outcome = DateElapse(row.from.Count(), row.to.Count(), *row.format); break;
    case Button::To: result = DateTo(row.from.Count(), span, *row.format); break;
    case Button::From: result = DateFrom(row.to.Count(), span, *row.format); break;
    }

    // The boxes start as before, and each returned text overwrites its box. The ASSERT rejects any
    // write to a box outside the four names.
    std::map<std::string, std::string> boxes;
    for (std::size_t i = 0; i < kBoxNames.size(); ++i)
        boxes[kBoxNames[i]] = row.before[i];
    for (const runtime::BoxText& t : result.outcome.texts) {
        ASSERT_TRUE(boxes.contains(t.box)) << t.box;
        boxes[t.box] = t.text;
    }
    for (std::size_t i = 0; i < kBoxNames.size(); ++i)
        EXPECT_EQ(boxes[kBoxNames[i]], row.after[i]) << kBoxNames[i];
    EXPECT_EQ(result.end, row.end);
    EXPECT_EQ(result.outcome.messages, row.messages);
    // A refusal must write no box at all.
    if (!row.messages.empty()) {
        EXPECT_TRUE(result.outcome.texts.empty());
    }
}

// Row names become test names, so each must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Examples, DateCalcTest, ::testing::ValuesIn(kRows),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zelvo::timecalc
