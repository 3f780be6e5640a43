// A date or time given to a picker by hand, as the user's locale writes it, however the picker
// was entered, with the detours real hands make.
#include "timecalc/PickerDriver.h"

namespace zelvo::test {
namespace {

struct EntryRow {
    const char* name;
    QDate held;
    std::vector<Act> acts;
    QDate given;
    Leave leave = Leave::Tab;
};

class DateEntryTest : public PickerTest {};

// Each row is given in every locale the table runs under; the fields are found and typed as the
// locale's picker shows them.
TEST_P(DateEntryTest, TheDateHeldIsTheOneEnteredWithEveryFieldTheUserGave)
{
    const std::vector<EntryRow> rows = {
        // Typed straight through, as the locale writes it.
        {"plain", {2026, 3, 14}, {Whole({2002, 8, 28})}, {2002, 8, 28}},
        {"plain, a 29 February typed in February", {2026, 2, 14}, {Whole({2004, 2, 29})}, {2004, 2, 29}},
        {"plain, a 31st typed in April", {2026, 4, 14}, {Whole({1999, 12, 31})}, {1999, 12, 31}},
        {"plain, left by Enter", {2026, 2, 14}, {Whole({2026, 3, 31})}, {2026, 3, 31}, Leave::Enter},
        {"plain, left by a click elsewhere", {2026, 2, 14}, {Whole({2026, 3, 31})}, {2026, 3, 31},
         Leave::ClickElsewhere},
        {"a day alone, cut to the month held", {2026, 2, 14}, {Into(kDay, "31")}, {2026, 2, 28}},
        // Another window in between.
        {"another window after the first field", {2026, 3, 14},
         {Whole({2026, 8, 28}, 0, 1), Away(), Whole({2026, 8, 28}, 1, 3)}, {2026, 8, 28}},
        {"another window after a day of 31", {2026, 2, 14},
         {Into(kDay, "31"), Away(), Into(kMonth, "03")}, {2026, 3, 31}},
        // Clicks into the picker itself.
        {"click and double-click the month of February", {2026, 2, 14},
         {Into(kDay, "31"), ClickOn(kMonth), DoubleClickOn(kMonth), Typed("03"), DoubleClickOn(kYear), Typed("2026")},
         {2026, 3, 31}},
        {"click and double-click the month", {2026, 11, 14},
         {Into(kDay, "31"), ClickOn(kMonth), DoubleClickOn(kMonth), Typed("10"), DoubleClickOn(kYear), Typed("2026")},
         {2026, 10, 31}},
        {"double-click the year", {2026, 2, 14}, {Into(kDay, "29"), DoubleClickOn(kYear), Typed("2024")},
         {2024, 2, 29}},
        // A field cleared first.
        {"Delete, then the whole date", {2026, 4, 14}, {Press(Qt::Key_Delete), Whole({2026, 5, 31})},
         {2026, 5, 31}},
        {"a field cleared and not given again", {2026, 4, 14},
         {Into(kMonth, "1"), Press(Qt::Key_Backspace), Into(kDay, "20")}, {2026, 4, 20}},
        // Corrections after the day.
        {"Backspace in the month, then another day", {2026, 4, 14},
         {Into(kDay, "31"), GoTo(kMonth), Press(Qt::Key_Backspace), Into(kDay, "13")}, {2026, 4, 13}},
        {"Home after the day", {2026, 2, 14}, {Into(kDay, "31"), Press(Qt::Key_Home)}, {2026, 2, 28}},
        {"End after the day", {2026, 2, 14}, {Into(kDay, "31"), Press(Qt::Key_End)}, {2026, 2, 28}},
        // Steps: the value then shown.
        {"the wheel over the month held, after a day of 31", {2026, 2, 14},
         {Into(kDay, "31"), GoTo(kMonth), WheelUp()}, {2026, 3, 31}},
        {"the Up key on the month held, after a day of 31", {2026, 2, 14},
         {Into(kDay, "31"), GoTo(kMonth), Press(Qt::Key_Up)}, {2026, 3, 31}},
        {"the Down key on the year", {2024, 2, 29}, {GoTo(kYear), Press(Qt::Key_Down)}, {2023, 2, 28}},
        // A paste of a whole date.
        {"paste over a day begun", {2026, 2, 14}, {Into(kDay, "3"), PasteDate({2026, 6, 15})}, {2026, 6, 15}},
        {"quick clicks on the year", {2026, 4, 14}, {QuickClicksOn(kYear), Typed("2025")}, {2025, 4, 14}},
        // Two-digit years, from a 29 February.
        {"a two-digit year alone", {2024, 2, 29}, {Into(kYear, "25")}, {2025, 2, 28}},
        {"a date with a two-digit year", {2024, 2, 29}, {WithShortYear({2025, 3, 15})}, {2025, 3, 15}},
        {"a two-digit year of the last century", {2024, 2, 29}, {Into(kYear, "69")}, {1969, 2, 28}},
    };
    ClickTab(5);
    for (const EntryRow& row : rows) {
        SCOPED_TRACE(row.name);
        Play("tbsOptions", [&] { Picker()->setDate(row.held); }, row.acts, row.leave);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Picker()->date(), row.given) << Picker()->date().toString(Qt::ISODate).toStdString();
    }
    EXPECT_TRUE(warnings.empty());
}

// However many digits are typed into a field, the picker holds a date or time it can show, and
// counting them overflows nothing (the sanitized build checks).
TEST_P(DateEntryTest, ALongRunOfDigitsInAnyFieldOfAnyPicker)
{
    ClickTab(5);
    for (const char* name : {"DTPDate_0", "DTPDate_1", "DTPDate_2", "DTPDate_3"}) {
        picker_ = name;
        QDateTimeEdit* picker = Picker();
        for (int field = 0; field < picker->sectionCount(); ++field) {
            SCOPED_TRACE(testing::Message() << name << " field " << field);
            ClickAt(name);
            ASSERT_EQ(QApplication::focusWidget(), picker);
            MoveTo(field);
            TypeKeys(Digits("12345678901234"));
            QTest::keyClick(Window(), Qt::Key_Tab);
            EXPECT_TRUE(picker->dateTime().isValid());
            EXPECT_EQ(picker->text(), locale.toString(picker->dateTime(), picker->displayFormat()));
        }
    }
}

// The window is destroyed with the focus in a date picker begun, or on a calendar button once
// used: nothing may run on a picker that is going (the sanitized build checks).
TEST_P(DateEntryTest, TheWindowGoesWithTheFocusInADatePicker)
{
    ClickTab(5);
    ClickAt("DTPDate_0");
    TypeKeys(Digits("3"));
    window.reset();
}

TEST_P(DateEntryTest, TheWindowGoesWithTheFocusOnACalendarButton)
{
    ClickTab(5);
    ClickAt("DTPDateSet2");
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Return);
    ClickTab(2);
    ClickTab(5);
    ClickAt("DTPDateSet2");
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    ClickAt("CmdAbout");
    ClickAt("cmdCancel");
    EXPECT_FALSE(window->isVisible());
    window.reset();
}

// ---- A field is typed whole, however the user came into the picker.

enum class Way { Tab, ShiftTab, ClickAtStart, ClickInside, ClickAtEnd, TripleClick };
enum class Selecting { None, CtrlA, HomeShiftEnd };

struct FieldRow {
    const char* picker;
    const char* before;  // the controls before and after it in the Tab order
    const char* after;
    QDate heldDate;  // for a date picker
    QTime heldTime;  // for a time picker
    QDate date;      // what is typed
    QTime time;
};

// Every way into each picker, with and without a selection over the whole text, then the fields
// typed as the locale writes them, from the field selected on: the value held on leaving is the
// one held on entering with exactly those fields.
TEST_P(DateEntryTest, AFieldIsTypedWholeHoweverThePickerWasEntered)
{
    const FieldRow rows[] = {
        {"DTPDate_0", "tbsOptions", "DTPDate_1", {2026, 4, 14}, {}, {2025, 8, 28}, {}},
        {"DTPDate_1", "DTPDate_0", "DTPDate_2", {}, {10, 21}, {}, {4, 30}},
        {"DTPDate_2", "DTPDate_1", "DTPDate_3", {2024, 4, 10}, {}, {2023, 11, 5}, {}},
        {"DTPDate_3", "DTPDate_2", "TxtDate_5", {}, {17, 48}, {}, {23, 5}},
    };
    const Way ways[] = {Way::Tab, Way::ShiftTab, Way::ClickAtStart, Way::ClickInside, Way::ClickAtEnd,
                        Way::TripleClick};
    ClickTab(5);
    for (const FieldRow& row : rows) {
        picker_ = row.picker;
        const bool ofDate = row.heldDate.isValid();
        const int fields = Picker()->sectionCount();
        for (const Way way : ways)
            for (int clicked = 0; clicked < fields; ++clicked)
                for (const Selecting selecting : {Selecting::None, Selecting::CtrlA, Selecting::HomeShiftEnd}) {
                    const bool click = way == Way::ClickAtStart || way == Way::ClickInside || way == Way::ClickAtEnd;
                    if (!click && clicked > 0)
                        continue;
                    const int from = click && selecting == Selecting::None ? clicked : 0;
                    SCOPED_TRACE(testing::Message() << row.picker << " way " << int(way) << " field " << clicked
                                                    << " selecting " << int(selecting));
                    Find<QWidget>("tbsOptions")->setFocus(Qt::OtherFocusReason);
                    if (ofDate)
                        Picker()->setDate(row.heldDate);
                    else
                        Picker()->setTime(row.heldTime);
                    const auto [start, size] = Span(clicked);
                    switch (way) {
                    case Way::Tab:
                        Find<QWidget>(row.before)->setFocus(Qt::OtherFocusReason);
                        QTest::keyClick(Window(), Qt::Key_Tab);
                        break;
                    case Way::ShiftTab:
                        Find<QWidget>(row.after)->setFocus(Qt::OtherFocusReason);
                        QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
                        break;
                    case Way::ClickAtStart: QTest::mouseClick(Window(), Qt::LeftButton, {}, AtPosition(start)); break;
                    case Way::ClickInside:
                        QTest::mouseClick(Window(), Qt::LeftButton, {}, AtPosition(start + (size + 1) / 2));
                        break;
                    case Way::ClickAtEnd:
                        QTest::mouseClick(Window(), Qt::LeftButton, {}, AtPosition(start + size));
                        break;
                    case Way::TripleClick: {
                        const auto [middle, length] = Span(1);
                        const QPoint at = AtPosition(middle + length / 2);
                        QTest::mouseDClick(Window(), Qt::LeftButton, {}, at);
                        QTest::mouseClick(Window(), Qt::LeftButton, {}, at);
                        break;
                    }
                    }
                    ASSERT_EQ(QApplication::focusWidget(), Picker());
                    if (selecting == Selecting::CtrlA)
                        QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
                    if (selecting == Selecting::HomeShiftEnd) {
                        QTest::keyClick(Window(), Qt::Key_Home);
                        QTest::keyClick(Window(), Qt::Key_End, Qt::ShiftModifier);
                    }
                    QString typed = DateText(row.date, from, fields, false, row.time);
                    if (from > 0)
                        typed.remove(0, Pieces(Picker()->displayFormat())[from].marks.size());
                    TypeKeys(typed);
                    QTest::keyClick(Window(), Qt::Key_Tab);

                    // The fields from the one typed on are the ones given.
                    QDate day = row.heldDate;
                    QTime time = row.heldTime;
                    for (int field = from; field < fields; ++field) {
                        const Section section = Picker()->sectionAt(field);
                        if (section == kDay)
                            day.setDate(day.year(), day.month(), row.date.day());
                        else if (section == kMonth)
                            day.setDate(day.year(), row.date.month(), day.day());
                        else if (section == kYear)
                            day.setDate(row.date.year(), day.month(), day.day());
                        else if (section == kHour)
                            time.setHMS(row.time.hour(), time.minute(), 0);
                        else
                            time.setHMS(time.hour(), row.time.minute(), 0);
                    }
                    if (ofDate)
                        EXPECT_EQ(Picker()->date(), day) << Picker()->date().toString(Qt::ISODate).toStdString();
                    else
                        EXPECT_EQ(Picker()->time(), time) << Picker()->time().toString(Qt::ISODate).toStdString();
                }
    }
    EXPECT_TRUE(warnings.empty());
}

// While a day is typed, the picker shows no month that nobody typed unless the day begun could
// be one the month held lacks; once the day is whole, the month shown is the one held.
TEST_P(DateEntryTest, WhileADayIsTypedNoMonthIsShownThatTheDayDoesNotNeed)
{
    struct Row {
        QDate held;
        const char* digits;
        int month;  // shown
    };
    const Row rows[] = {
        {{2024, 4, 10}, "5", 4},  {{2024, 4, 10}, "9", 4},  {{2024, 4, 10}, "3", 5},  {{2025, 2, 10}, "2", 3},
        {{2024, 4, 10}, "30", 4}, {{2024, 4, 10}, "31", 4}, {{2025, 2, 10}, "25", 2}, {{2025, 2, 10}, "29", 2},
    };
    ClickTab(5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.digits);
        Find<QWidget>("tbsOptions")->setFocus(Qt::OtherFocusReason);
        Picker()->setDate(row.held);
        QTest::keyClick(Window(), Qt::Key_Tab);
        Do(Into(kDay, row.digits));
        EXPECT_EQ(Shown(kMonth), row.month);
    }
}

// The time pickers keep the same rule as the date pickers: another window, a click into the
// picker and the steps are part of the entry.
TEST_P(DateEntryTest, TheTimeHeldIsTheOneEnteredWithEveryFieldTheUserGave)
{
    struct TimeRow {
        const char* name;
        QTime held;
        std::vector<Act> acts;
        QTime given;
        Leave leave = Leave::Tab;
    };
    const std::vector<TimeRow> rows = {
        {"an hour alone", {10, 21}, {Into(kHour, "4")}, {4, 21}},
        // Shift alone, as a keyboard sends it before a separator such as ":".
        {"a separator typed with Shift", {10, 21}, {Into(kHour, "1"), Press(Qt::Key_Shift), Typed(":30")}, {1, 30}},
        {"another window after the hour", {10, 21}, {Into(kHour, "4"), Away(), Into(kMinute, "30")}, {4, 30}},
        {"a click on the minute", {10, 21}, {Into(kHour, "1"), ClickOn(kMinute), Typed("30")}, {1, 30}},
        {"a double-click on the hour", {10, 21}, {Into(kMinute, "05"), DoubleClickOn(kHour), Typed("23")}, {23, 5}},
        {"the minute cleared and not given again", {10, 21},
         {Into(kMinute, "4"), Press(Qt::Key_Backspace), Into(kHour, "7")}, {7, 21}},
        {"the Up key on the hour", {10, 21}, {Press(Qt::Key_Up)}, {11, 21}},
        {"the wheel on the minute", {10, 21}, {GoTo(kMinute), WheelUp()}, {10, 22}},
        {"a paste of a whole time over an hour begun", {10, 21}, {Into(kHour, "1"), PasteTime({7, 5})}, {7, 5}},
        {"quick clicks on the minute", {10, 21}, {Into(kHour, "4"), QuickClicksOn(kMinute), Typed("30")}, {4, 30}},
        {"left by Enter", {10, 21}, {Into(kHour, "6"), Into(kMinute, "45")}, {6, 45}, Leave::Enter},
        {"left by a click elsewhere", {10, 21}, {Into(kHour, "6")}, {6, 21}, Leave::ClickElsewhere},
    };
    picker_ = "DTPDate_1";
    ClickTab(5);
    for (const TimeRow& row : rows) {
        SCOPED_TRACE(row.name);
        Play("DTPDate_0", [&] { Picker()->setTime(row.held); }, row.acts, row.leave);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Picker()->time(), row.given) << Picker()->time().toString(Qt::ISODate).toStdString();
    }
}

// ---- Whenever no field is being typed, what the picker shows is what it holds when left.

struct ShownRow {
    const char* name;
    const char* in;  // the locales the row is for, or every locale
    const char* picker;
    QDate heldDate;  // for a date picker
    QTime heldTime;  // for a time picker
    std::vector<Act> acts;
    QDate date{};  // held on leaving
    QTime time{};
};

TEST_P(DateEntryTest, WhatThePickerShowsIsWhatItHoldsOnLeaving)
{
    const auto Ctrl = Qt::ControlModifier;
    const std::vector<ShownRow> rows = {
        // A month lent while a day is typed goes as soon as the day is whole.
        {"an arrow after a day begun, then Up on the month", nullptr, "DTPDate_2", {2026, 2, 10}, {},
         {ClickOn(kDay), Typed("3"), GoTo(kMonth), Press(Qt::Key_Up)}, {2026, 3, 3}},
        {"a day of 31, then Up on the month held", nullptr, "DTPDate_2", {2026, 2, 10}, {},
         {ClickOn(kDay), Typed("31"), GoTo(kMonth), Press(Qt::Key_Up)}, {2026, 3, 31}},
        {"an arrow after a day begun", nullptr, "DTPDate_2", {2026, 2, 10}, {},
         {ClickOn(kDay), Typed("3"), GoTo(kMonth)}, {2026, 2, 3}},
        {"a separator after a day begun", nullptr, "DTPDate_2", {2026, 2, 10}, {},
         {ClickOn(kDay), Typed("3"), Mark()}, {2026, 2, 3}},
        {"a click after a day begun", nullptr, "DTPDate_2", {2026, 2, 10}, {},
         {ClickOn(kDay), Typed("3"), ClickOn(kYear)}, {2026, 2, 3}},
        {"a wheel turn that cannot step, after a day begun", nullptr, "DTPDate_2", {1988, 9, 1}, {},
         {ClickOn(kDay), Typed("0"), WheelDown()}, {1988, 9, 1}},
        // An arrow moves one field from the field selected, also after a field typed in full.
        {"an arrow after a day typed in full", "de_DE ar_EG", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kDay), Typed("28"), Onward(), Typed("2030")}, {2030, 12, 28}},
        {"an arrow after a month typed in full", "en_US", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kMonth), Typed("08"), Onward(), Typed("2030")}, {2030, 8, 14}},
        // The arrows follow the screen, in a right-to-left date too.
        {"Left from the day", "ar_EG fa_IR en_US", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kDay), Press(Qt::Key_Left), Typed("08")}, {2026, 8, 14}},
        {"Left from the day", "de_DE", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kDay), Press(Qt::Key_Left), Typed("08")}, {2026, 12, 8}},
        {"Right from the day", "ar_EG fa_IR", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kDay), Press(Qt::Key_Right), Typed("08")}, {2026, 12, 8}},
        {"Right from the day", "en_US", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kDay), Press(Qt::Key_Right), Typed("2030")}, {2030, 12, 14}},
        {"Right from the day", "de_DE", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kDay), Press(Qt::Key_Right), Typed("08")}, {2026, 8, 14}},
        // A separator on a field with no digit typed yet moves to the next field...
        {"a separator on an hour not typed", nullptr, "DTPDate_1", {}, {14, 11},
         {ClickOn(kHour), Mark(), Typed("45")}, {}, {14, 45}},
        {"a separator on a day not typed", "de_DE ar_EG", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kDay), Mark(), Typed("08")}, {2026, 8, 14}},
        {"a separator on a month not typed", "en_US", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kMonth), Mark(), Typed("20")}, {2026, 12, 20}},
        {"a separator on a year not typed", "ko_KR", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kYear), Mark(), Typed("08")}, {2026, 8, 14}},
        // ...but not after a field that moved on by itself, after another mark, or on the last.
        {"a date as written", "de_DE", "DTPDate_0", {2026, 12, 14}, {}, {Literally("28.08.2026")}, {2026, 8, 28}},
        {"a date with short fields", "de_DE", "DTPDate_0", {2026, 12, 14}, {}, {Literally("1.8.2026")}, {2026, 8, 1}},
        {"a date as written", "en_US", "DTPDate_0", {2026, 12, 14}, {}, {Literally("8/28/2026")}, {2026, 8, 28}},
        {"a date as written", "ko_KR", "DTPDate_0", {2026, 12, 14}, {}, {Literally("2025. 7. 15.")}, {2025, 7, 15}},
        {"doubled separators", "de_DE", "DTPDate_0", {2026, 12, 14}, {}, {Literally("28..08..2026")}, {2026, 8, 28}},
        {"a separator on the last field", "de_DE en_US ar_EG", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kYear), Mark(), Typed("2030")}, {2030, 12, 14}},
        {"a separator on the minute", nullptr, "DTPDate_1", {}, {14, 11}, {ClickOn(kMinute), Mark(), Typed("30")}, {},
         {14, 30}},
        // The window's own tidying on the way to another window fills no field cleared.
        {"a field cleared, then another window", nullptr, "DTPDate_1", {}, {18, 20},
         {ClickOn(kMinute), Press(Qt::Key_Delete), Away()}, {}, {18, 20}},
        // An undone edit is not brought back on leaving.
        {"Ctrl+Z", nullptr, "DTPDate_1", {}, {4, 5}, {ClickOn(kMinute), Typed("33"), Press(Qt::Key_Z, Ctrl)}, {},
         {4, 5}},
        {"Ctrl+Z, then Ctrl+Shift+Z", nullptr, "DTPDate_1", {}, {4, 5},
         {ClickOn(kMinute), Typed("33"), Press(Qt::Key_Z, Ctrl), Press(Qt::Key_Z, Ctrl | Qt::ShiftModifier)}, {},
         {4, 33}},
        {"Ctrl+Z, then Ctrl+Y", nullptr, "DTPDate_1", {}, {4, 5},
         {ClickOn(kMinute), Typed("33"), Press(Qt::Key_Z, Ctrl), Press(Qt::Key_Y, Ctrl)}, {}, {4, 33}},
        {"Undo from the context menu", nullptr, "DTPDate_1", {}, {4, 5},
         {ClickOn(kMinute), Typed("33"), FromMenu(Qt::Key_U)}, {}, {4, 5}},
        {"Undo, then Redo from the context menu", nullptr, "DTPDate_1", {}, {4, 5},
         {ClickOn(kMinute), Typed("33"), FromMenu(Qt::Key_U), FromMenu(Qt::Key_R)}, {}, {4, 33}},
        {"Ctrl+Z on a date", "de_DE en_GB sv_SE", "DTPDate_0", {2026, 12, 14}, {},
         {ClickOn(kMonth), Typed("05"), Press(Qt::Key_Z, Ctrl)}, {2026, 12, 14}},
        // A click selects the field under the pointer when the button went down, however the
        // text moves when the field typed before ends.
        {"a click after a year begun", nullptr, "DTPDate_2", {2026, 2, 16}, {},
         {ClickOn(kYear), Literally("34"), ClickOn(kMonth), Typed("08")}, {2034, 8, 16}},
    };
    ClickTab(5);
    for (const ShownRow& row : rows) {
        if (row.in && !QString::fromLatin1(row.in).split(' ').contains(GetParam()))
            continue;
        SCOPED_TRACE(row.name);
        picker_ = row.picker;
        const bool ofDate = row.heldDate.isValid();
        Play(
            Before(row.picker),
            [&] { ofDate ? Picker()->setDate(row.heldDate) : Picker()->setTime(row.heldTime); }, row.acts,
            Leave::Tab);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Picker()->text().toStdString(), shownOnLeaving.toStdString());
        if (ofDate)
            EXPECT_EQ(Picker()->date(), row.date);
        else
            EXPECT_EQ(Picker()->time(), row.time);
    }
    EXPECT_TRUE(warnings.empty());
}

// The arrow keys go to the field that lies beside the selected one on the screen, in scripts
// written from the left and from the right alike.
TEST_P(DateEntryTest, TheArrowsMoveAsTheScreenShowsTheFields)
{
    ClickTab(5);
    for (const char* name : {"DTPDate_0", "DTPDate_1"}) {
        picker_ = name;
        for (int field = 0; field < Picker()->sectionCount(); ++field)
            for (const bool right : {false, true}) {
                SCOPED_TRACE(testing::Message() << name << " field " << field << (right ? " Right" : " Left"));
                Find<QWidget>(Before(name))->setFocus(Qt::OtherFocusReason);
                QTest::mouseClick(Window(), Qt::LeftButton, {}, OverIndex(field));
                ASSERT_EQ(QApplication::focusWidget(), Picker());
                const int beside = Beside(field, right);
                QTest::keyClick(Window(), right ? Qt::Key_Right : Qt::Key_Left);
                EXPECT_EQ(Picker()->currentSectionIndex(), beside);
            }
    }
}

// After a day is picked in a calendar, what is typed goes into the date picker that shows it.
TEST_P(DateEntryTest, AfterACalendarPickTheKeysGoToTheDateShown)
{
    ClickTab(5);
    picker_ = "DTPDate_2";
    ClickAt("DTPDateSet");
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup->windowHandle(), Qt::Key_Right);
    QTest::keyClick(popup->windowHandle(), Qt::Key_Return);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    const QDate picked = Picker()->date();
    EXPECT_EQ(picked, now.date.addDays(1));
    EXPECT_EQ(QApplication::focusWidget(), Picker());
    TypeKeys(Digits("05"));
    QTest::keyClick(Window(), Qt::Key_Tab);
    const Section first = Picker()->sectionAt(0);
    const QDate expected = first == kDay     ? QDate(picked.year(), picked.month(), 5)
                           : first == kMonth ? QDate(picked.year(), 5, std::min(picked.day(), 31))
                                             : QDate(2005, picked.month(), picked.day());
    EXPECT_EQ(Picker()->date(), expected) << Picker()->date().toString(Qt::ISODate).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, DateEntryTest,
                         ::testing::Values("de_DE", "en_US", "en_GB", "sv_SE", "ar_EG", "fa_IR", "ko_KR"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

}  // namespace
}  // namespace zelvo::test
