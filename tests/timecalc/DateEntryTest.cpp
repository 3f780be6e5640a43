// A date given to a picker by hand, with the detours real hands make, as input arrives at the
// window: keys and clicks go through its QWindow, so Qt moves the focus first, as it does for a
// user.
#include <gtest/gtest.h>
#include "support/GuiFixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <vector>

namespace zelvo::test {
namespace {

using Section = QDateTimeEdit::Section;
constexpr Section kDay = QDateTimeEdit::DaySection;
constexpr Section kMonth = QDateTimeEdit::MonthSection;
constexpr Section kYear = QDateTimeEdit::YearSection;
constexpr Section kHour = QDateTimeEdit::HourSection;
constexpr Section kMinute = QDateTimeEdit::MinuteSection;

// One thing the user does in the picker.
struct Act {
    enum Kind { Keys, Key, Field, GoTo, Part, ShortYearDate, Away, Click, DoubleClick, QuickClicks, Wheel, Paste } kind;
    QString digits{};             // Keys, Field: digits typed, in the locale's own
    int key = 0;                  // Key
    Qt::KeyboardModifiers modifiers{};
    Section field = QDateTimeEdit::NoSection;  // Field, GoTo, Click, DoubleClick
    QDate date{};                 // Part, ShortYearDate, Paste
    QTime time{};                 // Paste into a time picker
    int from = 0;                 // Part: the fields from..to of the date as the picker shows it
    int to = 3;
};

Act Typed(const char* digits) { return {.kind = Act::Keys, .digits = digits}; }
Act Press(int key, Qt::KeyboardModifiers modifiers = {})
{
    return {.kind = Act::Key, .key = key, .modifiers = modifiers};
}
// Goes to the field with the arrow keys and types the digits.
Act Into(Section field, const char* digits) { return {.kind = Act::Field, .digits = digits, .field = field}; }
Act GoTo(Section field) { return {.kind = Act::GoTo, .field = field}; }
// The date typed as the picker shows it, its fields from..to, with the separators between.
Act Whole(QDate date, int from = 0, int to = 3) { return {.kind = Act::Part, .date = date, .from = from, .to = to}; }
Act WithShortYear(QDate date) { return {.kind = Act::ShortYearDate, .date = date}; }
Act Away() { return {.kind = Act::Away}; }
Act ClickOn(Section field) { return {.kind = Act::Click, .field = field}; }
Act DoubleClickOn(Section field) { return {.kind = Act::DoubleClick, .field = field}; }
Act WheelUp() { return {.kind = Act::Wheel}; }
Act PasteDate(QDate date) { return {.kind = Act::Paste, .date = date}; }
Act PasteTime(QTime time) { return {.kind = Act::Paste, .time = time}; }
// Four quick clicks on the field.
Act QuickClicksOn(Section field) { return {.kind = Act::QuickClicks, .field = field}; }

enum class Leave { Tab, Enter, ClickElsewhere };

struct EntryRow {
    const char* name;
    QDate held;
    std::vector<Act> acts;
    QDate given;
    Leave leave = Leave::Tab;
};

class DateEntryTest : public GuiTest, public ::testing::WithParamInterface<const char*> {
protected:
    DateEntryTest() { locale = QLocale(GetParam()); }

    QWindow* Window() const { return window->windowHandle(); }
    QDateTimeEdit* Picker() const { return Find<QDateTimeEdit>(picker_); }

    // The value as the picker writes it, in the locale's digits.
    QString Digits(const QString& ascii) const
    {
        const QString zero = locale.zeroDigit();
        QString text;
        for (QChar c : ascii)
            text += c.isDigit() && zero.size() == 1 ? QChar(zero.front().unicode() + c.digitValue()) : c;
        return text;
    }

    // A keyboard types no direction marks.
    void TypeKeys(const QString& text) { WindowKeys(Unmarked(text)); }

    // The fields of the picker's format and the marks before each, in the order shown.
    struct Piece {
        QString marks;
        QString format;
    };
    std::vector<Piece> Pieces(const QString& format) const
    {
        std::vector<Piece> pieces(1);
        for (QChar c : format) {
            if (QStringLiteral("dMyHm").contains(c)) {
                if (!pieces.back().format.isEmpty() && pieces.back().format.back() != c)
                    pieces.emplace_back();
                pieces.back().format += c;
            } else {
                if (!pieces.back().format.isEmpty())
                    pieces.emplace_back();
                pieces.back().marks += c;
            }
        }
        return pieces;
    }

    QString DateText(const QDate& date, int from, int to, bool shortYear, const QTime& time = {}) const
    {
        const std::vector<Piece> pieces = Pieces(Picker()->displayFormat());
        QString text;
        for (int i = from; i < to && i < int(pieces.size()); ++i) {
            if (i > from || from > 0)
                text += pieces[i].marks;
            const QString format = shortYear && pieces[i].format.startsWith('y') ? "yy" : pieces[i].format;
            const bool ofTime = format.startsWith('H') || format.startsWith('m');
            text += ofTime ? locale.toString(time, format) : locale.toString(date, format);
        }
        return text;
    }

    // The arrow keys move between the fields, as a user finds one.
    void MoveTo(QDateTimeEdit* picker, int field)
    {
        for (int presses = 0; presses < 6 && picker->currentSectionIndex() != field; ++presses)
            QTest::keyClick(Window(), picker->currentSectionIndex() < field ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(picker->currentSectionIndex(), field);
    }
    void MoveTo(Section field)
    {
        int index = 0;
        while (index < Picker()->sectionCount() && Picker()->sectionAt(index) != field)
            ++index;
        MoveTo(Picker(), index);
    }

    void ClickAt(const char* name)
    {
        auto* control = Find<QWidget>(name);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, control->mapTo(window.get(), control->rect().center()));
    }

    // Where a field of the picker lies in its text: its first position and its length.
    std::pair<int, int> Span(int field) const
    {
        QDateTimeEdit* picker = Picker();
        const QString text = picker->findChild<QLineEdit*>()->text();
        for (int i = 0, at = 0; i < picker->sectionCount(); ++i) {
            const QString part = picker->sectionText(picker->sectionAt(i));
            at = int(text.indexOf(part, at));
            EXPECT_GE(at, 0);
            if (i == field)
                return {at, int(part.size())};
            at += int(part.size());
        }
        ADD_FAILURE() << "no field " << field;
        return {};
    }

    // A point of the window where a click puts the text cursor at the position, or as near to it
    // as the text allows (a direction mark takes no room).
    QPoint AtPosition(int position) const
    {
        auto* edit = Picker()->findChild<QLineEdit*>();
        const int y = edit->height() / 2;
        int bestX = 0, bestDistance = 1 << 20, run = 0;
        for (int x = 0; x < edit->width(); ++x) {
            const int distance = std::abs(edit->cursorPositionAt(QPoint(x, y)) - position);
            // The middle of the run of points that give the best position.
            if (distance < bestDistance) {
                bestDistance = distance;
                bestX = x;
                run = 1;
            } else if (distance == bestDistance && bestX + run == x) {
                ++run;
            }
        }
        return edit->mapTo(window.get(), QPoint(bestX + run / 2, y));
    }

    // A point of the window over the field's text.
    QPoint Over(Section field) const
    {
        int index = 0;
        while (index < Picker()->sectionCount() && Picker()->sectionAt(index) != field)
            ++index;
        const auto [start, size] = Span(index);
        return AtPosition(start + (size + 1) / 2);
    }

    // Qt passes a wheel turn on to the picker from its text box only when it comes from the
    // system, so it goes to the picker itself.
    void Wheel()
    {
        const QPoint at = Picker()->rect().center();
        QWheelEvent wheel(at, Picker()->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Picker(), &wheel);
    }

    // Another window comes to the front, then this one again.
    void GoAway()
    {
        QWidget other;
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Do(const Act& act)
    {
        switch (act.kind) {
        case Act::Keys: TypeKeys(Digits(act.digits)); break;
        case Act::Key: QTest::keyClick(Window(), Qt::Key(act.key), act.modifiers); break;
        case Act::Field:
            MoveTo(act.field);
            TypeKeys(Digits(act.digits));
            break;
        case Act::GoTo: MoveTo(act.field); break;
        case Act::Part: TypeKeys(DateText(act.date, act.from, act.to, false)); break;
        case Act::ShortYearDate: TypeKeys(DateText(act.date, 0, 3, true)); break;
        case Act::Away: GoAway(); break;
        case Act::Click: QTest::mouseClick(Window(), Qt::LeftButton, {}, Over(act.field)); break;
        case Act::DoubleClick: QTest::mouseDClick(Window(), Qt::LeftButton, {}, Over(act.field)); break;
        case Act::QuickClicks:
            for (int pair = 0; pair < 2; ++pair)
                QTest::mouseDClick(Window(), Qt::LeftButton, {}, Over(act.field));
            break;
        case Act::Wheel: Wheel(); break;
        case Act::Paste:
            QGuiApplication::clipboard()->setText(act.date.isValid()
                                                      ? locale.toString(act.date, Picker()->displayFormat())
                                                      : locale.toString(act.time, Picker()->displayFormat()));
            QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Window(), Qt::Key_V, Qt::ControlModifier);
            break;
        }
    }

    // Only the picker of this name takes the rows.
    const char* picker_ = "DTPDate_0";

    // From the control before the picker, the picker given its value and entered with Tab; the
    // acts; the picker left.
    void Play(const char* before, const std::function<void()>& hold, const std::vector<Act>& acts, Leave leave)
    {
        Find<QWidget>(before)->setFocus(Qt::OtherFocusReason);
        hold();
        QTest::keyClick(Window(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Picker());
        for (const Act& act : acts) {
            Do(act);
            if (HasFatalFailure())
                return;
        }
        LeaveBy(leave);
    }

    void LeaveBy(Leave leave)
    {
        switch (leave) {
        case Leave::Tab: QTest::keyClick(Window(), Qt::Key_Tab); break;
        case Leave::Enter: QTest::keyClick(Window(), Qt::Key_Return); break;
        case Leave::ClickElsewhere: ClickAt("TxtDate_5"); break;
        }
    }
};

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
        {"the wheel over the month shown for a day of 31", {2026, 2, 14},
         {Into(kDay, "31"), GoTo(kMonth), WheelUp()}, {2026, 4, 30}},
        {"the Up key on the month shown for a day of 31", {2026, 2, 14},
         {Into(kDay, "31"), GoTo(kMonth), Press(Qt::Key_Up)}, {2026, 4, 30}},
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
        QDateTimeEdit* picker = Find<QDateTimeEdit>(name);
        for (int field = 0; field < picker->sectionCount(); ++field) {
            SCOPED_TRACE(testing::Message() << name << " field " << field);
            ClickAt(name);
            ASSERT_EQ(QApplication::focusWidget(), picker);
            MoveTo(picker, field);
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
// be one the month held lacks.
TEST_P(DateEntryTest, WhileADayIsTypedNoMonthIsShownThatTheDayDoesNotNeed)
{
    struct Row {
        QDate held;
        const char* digits;
        QDate shown;
    };
    const Row rows[] = {
        {{2024, 4, 10}, "5", {2024, 4, 5}},
        {{2024, 4, 10}, "9", {2024, 4, 9}},
        {{2024, 4, 10}, "30", {2024, 4, 30}},
        {{2024, 4, 10}, "31", {2024, 5, 31}},
        {{2025, 2, 10}, "25", {2025, 2, 25}},
        {{2025, 2, 10}, "29", {2025, 3, 29}},
    };
    ClickTab(5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.digits);
        Find<QWidget>("tbsOptions")->setFocus(Qt::OtherFocusReason);
        Picker()->setDate(row.held);
        QTest::keyClick(Window(), Qt::Key_Tab);
        Do(Into(kDay, row.digits));
        EXPECT_EQ(Picker()->date(), row.shown) << Picker()->date().toString(Qt::ISODate).toStdString();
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

INSTANTIATE_TEST_SUITE_P(Locales, DateEntryTest, ::testing::Values("de_DE", "en_US", "en_GB", "sv_SE", "ar_EG"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

}  // namespace
}  // namespace zelvo::test
