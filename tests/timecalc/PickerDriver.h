// Drives the time panel's date and time pickers by hand, with the detours real hands make, as
// input arrives at the window: keys and clicks go through its QWindow, so Qt moves the focus
// first, as it does for a user. Shared by the picker tests of every locale.
#pragma once

#include "support/GuiFixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

// Dates and times in failure messages, as people read them.
inline void PrintTo(const QDate& date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }
inline void PrintTo(const QTime& time, std::ostream* out) { *out << time.toString(Qt::ISODate).toStdString(); }

namespace zelvo::test {

using Section = QDateTimeEdit::Section;
inline constexpr Section kDay = QDateTimeEdit::DaySection;
inline constexpr Section kMonth = QDateTimeEdit::MonthSection;
inline constexpr Section kYear = QDateTimeEdit::YearSection;
inline constexpr Section kHour = QDateTimeEdit::HourSection;
inline constexpr Section kMinute = QDateTimeEdit::MinuteSection;

// One thing the user does in the picker.
struct Act {
    enum Kind {
        Keys, Literal, Key, Field, GoTo, Onward, Mark, Part, ShortYearDate, Away, Click, DoubleClick,
        QuickClicks, Wheel, Paste, Menu
    } kind;
    QString digits{};             // Keys, Field: digits typed, in the locale's own; Literal: typed as is
    int key = 0;                  // Key; Menu: the mnemonic of the context menu's item; Wheel: the turn
    Qt::KeyboardModifiers modifiers{};
    Section field = QDateTimeEdit::NoSection;  // Field, GoTo, Click, DoubleClick
    QDate date{};                 // Part, ShortYearDate, Paste
    QTime time{};                 // Paste into a time picker
    int from = 0;                 // Part: the fields from..to of the date as the picker shows it
    int to = 3;
};

inline Act Typed(const char* digits) { return {.kind = Act::Keys, .digits = digits}; }
// Keys as a keyboard types them, digits and separators in ASCII.
inline Act Literally(const char* text) { return {.kind = Act::Literal, .digits = text}; }
inline Act Press(int key, Qt::KeyboardModifiers modifiers = {})
{
    return {.kind = Act::Key, .key = key, .modifiers = modifiers};
}
// Goes to the field with the arrow keys and types the digits.
inline Act Into(Section field, const char* digits) { return {.kind = Act::Field, .digits = digits, .field = field}; }
inline Act GoTo(Section field) { return {.kind = Act::GoTo, .field = field}; }
// The arrow that points from the first field towards the second on the screen.
inline Act Onward() { return {.kind = Act::Onward}; }
// The first mark the locale writes between two fields.
inline Act Mark() { return {.kind = Act::Mark}; }
// The date typed as the picker shows it, its fields from..to, with the separators between.
inline Act Whole(QDate date, int from = 0, int to = 3) { return {.kind = Act::Part, .date = date, .from = from, .to = to}; }
inline Act WithShortYear(QDate date) { return {.kind = Act::ShortYearDate, .date = date}; }
inline Act Away() { return {.kind = Act::Away}; }
inline Act ClickOn(Section field) { return {.kind = Act::Click, .field = field}; }
inline Act DoubleClickOn(Section field) { return {.kind = Act::DoubleClick, .field = field}; }
inline Act WheelUp() { return {.kind = Act::Wheel, .key = 120}; }
inline Act WheelDown() { return {.kind = Act::Wheel, .key = -120}; }
inline Act PasteDate(QDate date) { return {.kind = Act::Paste, .date = date}; }
inline Act PasteTime(QTime time) { return {.kind = Act::Paste, .time = time}; }
// Four quick clicks on the field.
inline Act QuickClicksOn(Section field) { return {.kind = Act::QuickClicks, .field = field}; }
// A right click on the picker, then the item of the context menu with this mnemonic.
inline Act FromMenu(int mnemonic) { return {.kind = Act::Menu, .key = mnemonic}; }

enum class Leave { Tab, Enter, ClickElsewhere };

class PickerTest : public GuiTest, public ::testing::WithParamInterface<const char*> {
protected:
    PickerTest() { locale = QLocale(GetParam()); }

    QWindow* Window() const { return window->windowHandle(); }
    QDateTimeEdit* Picker() const { return Find<QDateTimeEdit>(picker_); }
    QLineEdit* Edit() const { return Picker()->findChild<QLineEdit*>(); }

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

    // The fields of the picker's format and the marks before each, in the order typed.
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

    int IndexOf(Section field) const
    {
        int index = 0;
        while (index < Picker()->sectionCount() && Picker()->sectionAt(index) != field)
            ++index;
        return index;
    }

    // The number a field of the picker shows, in any digits; -1 when it shows none.
    int Shown(Section field) const
    {
        const QString text = Picker()->sectionText(field);
        int value = text.isEmpty() ? -1 : 0;
        for (QChar c : text)
            value = c.isDigit() ? value * 10 + c.digitValue() : value;
        return value;
    }

    // The number a field of the picker holds.
    int Held(Section field) const
    {
        const QDate date = Picker()->date();
        const QTime time = Picker()->time();
        return field == kDay     ? date.day()
               : field == kMonth ? date.month()
               : field == kYear  ? date.year()
               : field == kHour  ? time.hour()
                                 : time.minute();
    }

    // Where a field of the picker lies in its text: its first position and its length.
    std::pair<int, int> Span(int field) const
    {
        QDateTimeEdit* picker = Picker();
        const QString text = Edit()->text();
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
        QLineEdit* edit = Edit();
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

    // A point of the window over the middle of the field's text.
    QPoint OverIndex(int index) const
    {
        const auto [start, size] = Span(index);
        return AtPosition(start + (size + 1) / 2);
    }
    QPoint Over(Section field) const { return OverIndex(IndexOf(field)); }

    // The field that lies next to the given one on the screen, to the left or the right; the
    // field itself where there is none.
    int Beside(int index, bool right) const
    {
        const int x = OverIndex(index).x();
        int beside = index, nearest = 1 << 20;
        for (int i = 0; i < Picker()->sectionCount(); ++i) {
            const int distance = (OverIndex(i).x() - x) * (right ? 1 : -1);
            if (distance > 0 && distance < nearest) {
                nearest = distance;
                beside = i;
            }
        }
        return beside;
    }
    // The arrow key towards the field on the screen.
    Qt::Key ArrowTowards(int from, int to) const
    {
        return OverIndex(to).x() > OverIndex(from).x() ? Qt::Key_Right : Qt::Key_Left;
    }

    // The arrow keys move between the fields, as a user finds one on the screen.
    void MoveTo(int field)
    {
        for (int presses = 0; presses < 6 && Picker()->currentSectionIndex() != field; ++presses)
            QTest::keyClick(Window(), ArrowTowards(Picker()->currentSectionIndex(), field));
        ASSERT_EQ(Picker()->currentSectionIndex(), field);
    }

    void ClickAt(const char* name)
    {
        auto* control = Find<QWidget>(name);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, control->mapTo(window.get(), control->rect().center()));
    }

    // Qt passes a wheel turn on to the picker from its text box only when it comes from the
    // system, so it goes to the picker itself.
    void Wheel(int delta)
    {
        const QPoint at = Picker()->rect().center();
        QWheelEvent wheel(at, Picker()->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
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

    // The menu runs its own event loop: its item is chosen from inside it, by its mnemonic.
    void ChooseFromMenu(int mnemonic)
    {
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                QTest::keyClick(menu, Qt::Key(mnemonic));
                if (menu->isVisible())
                    menu->close();
                chosen = true;
            }
        });
        QTest::mouseClick(Window(), Qt::RightButton, {}, OverIndex(0));
        EXPECT_TRUE(chosen) << "no context menu";
        // Offscreen, no window is active once the menu is gone; on a desktop this one is again.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Do(const Act& act)
    {
        switch (act.kind) {
        case Act::Keys: TypeKeys(Digits(act.digits)); break;
        case Act::Literal: TypeKeys(act.digits); break;
        case Act::Key: QTest::keyClick(Window(), Qt::Key(act.key), act.modifiers); break;
        case Act::Field:
            MoveTo(IndexOf(act.field));
            TypeKeys(Digits(act.digits));
            break;
        case Act::GoTo: MoveTo(IndexOf(act.field)); break;
        case Act::Onward: QTest::keyClick(Window(), ArrowTowards(0, 1)); break;
        case Act::Mark: TypeKeys(Unmarked(Pieces(Picker()->displayFormat())[1].marks).left(1)); break;
        case Act::Part: TypeKeys(DateText(act.date, act.from, act.to, false)); break;
        case Act::ShortYearDate: TypeKeys(DateText(act.date, 0, 3, true)); break;
        case Act::Away: GoAway(); break;
        case Act::Click: QTest::mouseClick(Window(), Qt::LeftButton, {}, Over(act.field)); break;
        case Act::DoubleClick: QTest::mouseDClick(Window(), Qt::LeftButton, {}, Over(act.field)); break;
        case Act::QuickClicks:
            for (int pair = 0; pair < 2; ++pair)
                QTest::mouseDClick(Window(), Qt::LeftButton, {}, Over(act.field));
            break;
        case Act::Wheel: Wheel(act.key); break;
        case Act::Paste:
            QGuiApplication::clipboard()->setText(act.date.isValid()
                                                      ? locale.toString(act.date, Picker()->displayFormat())
                                                      : locale.toString(act.time, Picker()->displayFormat()));
            QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Window(), Qt::Key_V, Qt::ControlModifier);
            break;
        case Act::Menu: ChooseFromMenu(act.key); break;
        }
    }

    // Only the picker of this name takes the acts.
    const char* picker_ = "DTPDate_0";
    // What the picker showed when the user left it last.
    QString shownOnLeaving;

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
        shownOnLeaving = Picker()->text();
        switch (leave) {
        case Leave::Tab: QTest::keyClick(Window(), Qt::Key_Tab); break;
        case Leave::Enter: QTest::keyClick(Window(), Qt::Key_Return); break;
        case Leave::ClickElsewhere: ClickAt("TxtDate_5"); break;
        }
    }
};

// The control so many places from a picker in the time panel's Tab order.
inline const char* InTabOrder(const char* picker, int places)
{
    static const char* const kOrder[] = {"tbsOptions", "DTPDate_0", "DTPDate_1", "DTPDate_2", "DTPDate_3", "TxtDate_5"};
    const auto* at = std::find_if(std::begin(kOrder), std::end(kOrder),
                                  [&](const char* name) { return std::strcmp(name, picker) == 0; });
    return at[places];
}
inline const char* Before(const char* picker) { return InTabOrder(picker, -1); }

}  // namespace zelvo::test
