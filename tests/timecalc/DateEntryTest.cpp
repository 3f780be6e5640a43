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

#include <vector>

namespace zelvo::test {
namespace {

using Section = QDateTimeEdit::Section;
constexpr Section kDay = QDateTimeEdit::DaySection;
constexpr Section kMonth = QDateTimeEdit::MonthSection;
constexpr Section kYear = QDateTimeEdit::YearSection;

// One thing the user does in the picker.
struct Act {
    enum Kind { Keys, Key, Field, GoTo, Part, ShortYearDate, Away, Click, DoubleClick, Wheel, Paste } kind;
    QString digits{};             // Keys, Field: digits typed, in the locale's own
    int key = 0;                  // Key
    Qt::KeyboardModifiers modifiers{};
    Section field = QDateTimeEdit::NoSection;  // Field, GoTo, Click, DoubleClick
    QDate date{};                 // Part, ShortYearDate, Paste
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
    QDateTimeEdit* Picker() const { return Find<QDateTimeEdit>("DTPDate_0"); }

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
            if (QStringLiteral("dMy").contains(c)) {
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

    QString DateText(const QDate& date, int from, int to, bool shortYear) const
    {
        const std::vector<Piece> pieces = Pieces(Picker()->displayFormat());
        QString text;
        for (int i = from; i < to && i < int(pieces.size()); ++i) {
            if (i > from || from > 0)
                text += pieces[i].marks;
            const QString format = shortYear && pieces[i].format.startsWith('y') ? "yy" : pieces[i].format;
            text += locale.toString(date, format);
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

    // A point of the window over the field's text, found as the text box places its cursor.
    QPoint Over(Section field) const
    {
        QDateTimeEdit* picker = Picker();
        auto* edit = picker->findChild<QLineEdit*>();
        const QString text = edit->text();
        const QString shown = picker->sectionText(field);
        // The field's place in the text: the fields before it and their marks.
        int index = -1;
        for (int i = 0, at = 0; i < picker->sectionCount(); ++i) {
            const QString part = picker->sectionText(picker->sectionAt(i));
            at = text.indexOf(part, at);
            if (picker->sectionAt(i) == field) {
                index = at;
                break;
            }
            at += part.size();
        }
        EXPECT_GE(index, 0);
        const int y = edit->height() / 2;
        for (int x = 0; x < edit->width(); ++x) {
            const int position = edit->cursorPositionAt(QPoint(x, y));
            if (position > index && position <= index + shown.size())
                return edit->mapTo(window.get(), QPoint(x + 1, y));
        }
        ADD_FAILURE() << "no place over the field";
        return {};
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
        case Act::Wheel: Wheel(); break;
        case Act::Paste:
            QGuiApplication::clipboard()->setText(locale.toString(act.date, Picker()->displayFormat()));
            QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Window(), Qt::Key_V, Qt::ControlModifier);
            break;
        }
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
        // Two-digit years, from a 29 February.
        {"a two-digit year alone", {2024, 2, 29}, {Into(kYear, "25")}, {2025, 2, 28}},
        {"a date with a two-digit year", {2024, 2, 29}, {WithShortYear({2025, 3, 15})}, {2025, 3, 15}},
        {"a two-digit year of the last century", {2024, 2, 29}, {Into(kYear, "69")}, {1969, 2, 28}},
    };
    ClickTab(5);
    for (const EntryRow& row : rows) {
        SCOPED_TRACE(row.name);
        Find<QWidget>("tbsOptions")->setFocus(Qt::OtherFocusReason);
        Picker()->setDate(row.held);
        QTest::keyClick(Window(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Picker());
        for (const Act& act : row.acts) {
            Do(act);
            if (HasFatalFailure())
                return;
        }
        LeaveBy(row.leave);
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

INSTANTIATE_TEST_SUITE_P(Locales, DateEntryTest, ::testing::Values("de_DE", "en_US", "en_GB", "sv_SE", "ar_EG"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

}  // namespace
}  // namespace zelvo::test
