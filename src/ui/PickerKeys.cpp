#include "ui/PickerKeys.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimeEdit>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zelvo::ui {

namespace {

using Section = QDateTimeEdit::Section;

// A key that types the mark between two fields: neither a letter nor a digit, so a space and
// the invisible direction marks of a right-to-left date count too.
bool TypesSeparator(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers typing = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    if (key->text().size() != 1 || (key->modifiers() & ~typing))
        return false;
    const QChar mark = key->text().front();
    return !mark.isLetterOrNumber() && (mark.isPrint() || mark.category() == QChar::Other_Format);
}

// The digit a key types, in the locale's digits or in ASCII.
std::optional<int> TypedDigit(const QKeyEvent* key)
{
    if (key->text().size() != 1 || !key->text().front().isDigit())
        return std::nullopt;
    return key->text().front().digitValue();
}

constexpr Section kDay = QDateTimeEdit::DaySection, kMonth = QDateTimeEdit::MonthSection,
                  kYear = QDateTimeEdit::YearSection, kHour = QDateTimeEdit::HourSection;

int FieldOf(const QDate& date, const QTime& time, Section field)
{
    return field == kDay     ? date.day()
           : field == kMonth ? date.month()
           : field == kYear  ? date.year()
           : field == kHour  ? time.hour()
                             : time.minute();
}

// The digits typed over one field, counted from the first: a field is always typed whole.
struct Run {
    int index;  // of the field in the picker
    Section field;
    int digits = 0;
    int value = 0;

    // A year is a run of four digits; every other field ends at its largest value.
    int Largest() const { return field == kDay ? 31 : field == kMonth ? 12 : field == kHour ? 23 : 59; }
    bool IsYear() const { return field == kYear; }
    // No digit could follow: the picker goes on to the next field.
    bool Full() const { return IsYear() ? digits == 4 : digits == 2 || value * 10 > Largest(); }
    bool Takes(int digit) const { return !Full() && (IsYear() || value * 10 + digit <= Largest()); }
};

// What the user gave a picker since entering it. Every path that changes a field (keys, the
// wheel, the spin buttons, a click, a paste, the focus) goes through here, and one function
// settles the value when the user leaves.
class Entry {
public:
    Entry(QDateTimeEdit* picker, QLineEdit* edit) : picker_(picker), edit_(edit) {}

    // Marks the value changes made while it lives as the user's field edits or ours.
    [[nodiscard]] QScopedValueRollback<bool> Own(bool own = true) { return QScopedValueRollback(own_, own); }

    // Another window in between, or a popup of the picker's own, neither enters nor leaves. A
    // click selects the field under it; every other way in selects the first field.
    void FocusIn(Qt::FocusReason reason)
    {
        if (open_ && Detour(reason))
            return;
        Begin();
        if (reason != Qt::MouseFocusReason)
            Select(0);
    }
    void FocusOut(Qt::FocusReason reason)
    {
        if (!Detour(reason))
            Leave();
        else if (!run_ || run_->digits == 0)
            Show();  // the picker's own tidying on the way out would fill a field cleared otherwise
    }

    // Before the picker sees a key; true when the key is taken here.
    bool KeyBefore(const QKeyEvent* key)
    {
        const int code = key->key();
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool arrow = plain && (code == Qt::Key_Left || code == Qt::Key_Right);
        // Shift and the other modifiers alone type nothing: a digit or separator may follow.
        if ((code >= Qt::Key_Shift && code <= Qt::Key_ScrollLock) || code == Qt::Key_AltGr)
            return false;
        if (const std::optional<int> digit = TypedDigit(key)) {
            TypeDigit(*digit);
        } else if (arrow || TypesSeparator(key)) {
            // The fields of a right-to-left text lie from right to left on the screen.
            const bool onward = !arrow || (code == Qt::Key_Left) == edit_->text().isRightToLeft();
            Move(onward ? 1 : -1, !arrow);
            return true;
        } else if (plain && (code == Qt::Key_Backspace || code == Qt::Key_Delete)) {
            return Clear();
        } else if (code == Qt::Key_Return || code == Qt::Key_Enter) {
            Leave();
            Begin();
        } else {
            EndField();
        }
        return false;
    }
    // After the picker has typed a digit: a field typed in full shows the value given and moves on
    // to the next field (the last stays selected, so a digit more starts it again).
    void KeyAfter(const QKeyEvent* key)
    {
        if (!run_ || !TypedDigit(key))
            return;
        if (run_->Full()) {
            Select(run_->index);
            Move(1, true);
        } else if (picker_->currentSectionIndex() != run_->index || edit_->hasSelectedText()) {
            const auto [start, size] = Spans()[run_->index];
            picker_->setCurrentSectionIndex(run_->index);
            edit_->setCursorPosition(start + size);
        }
    }

    // A step (keys, wheel, spin buttons) goes to the selected field and gives it as then shown.
    void Stepping()
    {
        EndField();
        Select(Selected());
    }
    void Stepped()
    {
        const Section field = picker_->currentSection();
        Give(field, FieldOf(picker_->date(), picker_->time(), field));
        Show();
    }

    // A field is left: the picker shows what it would hold if left now, a year of two digits in
    // full and no month lent.
    void EndField()
    {
        run_.reset();
        if (open_)
            Show();
    }
    // Ending the field typed can move the text: the field clicked is the one under the press. The
    // button up selects it, unless the user selected across fields (a drag, a triple click).
    void Pressed(const QPoint& at)
    {
        pressed_ = FieldAt(edit_->cursorPositionAt(at));
        EndField();
    }
    void Released()
    {
        if (!FirstOfMany())
            Select(pressed_);
    }

    // A text or value set from elsewhere (a paste, an undo, the program) is a whole value given.
    void Changed()
    {
        if (!own_ && open_)
            Begin();
    }

private:
    static bool Detour(Qt::FocusReason reason)
    {
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }

    void Begin()
    {
        open_ = true;
        enteredDate_ = picker_->date();
        enteredTime_ = picker_->time();
        given_.clear();
        run_.reset();
    }

    // The user leaves: the value held on entering, with every field they gave.
    void Leave()
    {
        EndField();
        open_ = false;
    }

    // A field of the value entered with the fields given.
    int Field(Section field) const
    {
        const auto given = given_.find(field);
        return given != given_.end() ? given->second : FieldOf(enteredDate_, enteredTime_, field);
    }

    // The picker takes a day only up to the length of the month it shows: in February a "3" is a
    // whole day and the "1" after it goes to the month. While the day begun could be one the month
    // lacks, the next month of 31 days is shown; never over a month the user gave.
    QDate Month() const
    {
        QDate month(Field(kYear), Field(kMonth), 1);
        const bool lend = run_ && run_->field == kDay && !run_->Full() && !given_.count(kMonth);
        while (lend && std::min(run_->value * 10 + 9, 31) > month.daysInMonth())
            month = month.addMonths(1);
        return month;
    }

    void Show()
    {
        const auto own = Own();
        const QDate month = Month();
        if (picker_->displayedSections() & QDateTimeEdit::DateSections_Mask)
            picker_->setDate(month.addDays(std::min(Field(kDay), month.daysInMonth()) - 1));
        else
            picker_->setTime(QTime(Field(kHour), Field(QDateTimeEdit::MinuteSection)));
    }

    void Give(Section field, std::optional<int> value)
    {
        if (open_ && value && field != QDateTimeEdit::NoSection)
            given_[field] = *value;
        else if (!value)
            given_.erase(field);
    }

    // The value a run of digits gives, if any. A year of two digits is the one ending in them
    // from 1969 to 2068, as POSIX reads such a year.
    std::optional<int> Value(const Run& run) const
    {
        if (run.IsYear() && run.digits == 2)
            return 1969 + (run.value + 31) % 100;
        const bool counted = run.field == kDay || run.field == kMonth;  // no day or month 0
        const int least = run.IsYear() ? picker_->minimumDate().year() : counted ? 1 : 0;
        const int most = run.IsYear() ? picker_->maximumDate().year() : run.Largest();
        const bool held = (!run.IsYear() || run.digits == 4) && run.value >= least && run.value <= most;
        return held ? std::optional(run.value) : std::nullopt;
    }

    void Select(int index)
    {
        picker_->setCurrentSectionIndex(index);
        picker_->setSelectedSection(picker_->sectionAt(index));
    }

    // Where each field lies in the text, in the order shown: its first position and its length.
    std::vector<std::pair<int, int>> Spans() const
    {
        std::vector<std::pair<int, int>> spans;
        const QString text = edit_->text();
        for (int i = 0, at = 0; i < picker_->sectionCount(); ++i) {
            const QString field = picker_->sectionText(picker_->sectionAt(i));
            at = std::max(int(text.indexOf(field, at)), at);
            spans.emplace_back(at, int(field.size()));
            at += int(field.size());
        }
        return spans;
    }

    // The field a position of the text lies in or at the edge of, else the next one.
    int FieldAt(int position) const
    {
        const auto spans = Spans();
        int i = 0;
        while (i + 1 < int(spans.size()) && position > spans[i].first + spans[i].second)
            ++i;
        return i;
    }

    // The first field of a selection that reaches over more than one.
    std::optional<int> FirstOfMany() const
    {
        const int from = edit_->selectionStart();
        const int to = from + int(edit_->selectedText().size());
        const auto spans = Spans();
        std::optional<int> first;
        int covered = 0;
        for (int i = 0; i < int(spans.size()) && from >= 0; ++i)
            if (spans[i].first < to && spans[i].first + spans[i].second > from && covered++ == 0)
                first = i;
        return covered > 1 ? first : std::nullopt;
    }

    // The selected field, or the first of a selection across fields.
    int Selected() const { return FirstOfMany().value_or(picker_->currentSectionIndex()); }

    // A digit starts the selected field afresh, unless it goes on with the one being typed; the
    // picker then types it over the field's text.
    void TypeDigit(int digit)
    {
        if (run_ && run_->digits > 0 && run_->Takes(digit)) {
            run_->value = run_->value * 10 + digit;
            ++run_->digits;
        } else {
            const int index = run_ ? run_->index : Selected();
            run_ = Run{index, picker_->sectionAt(index), 1, digit};
            Show();  // a month lent for the day begun
            Select(index);
        }
        Give(run_->field, Value(*run_));
    }

    // An arrow moves one field. A separator goes to the next field, except where the picker has
    // just moved on: a separator of more than one mark (". ", a direction mark and "/") moves once.
    void Move(int step, bool separator)
    {
        const bool movedOn = run_ && run_->digits == 0;
        EndField();
        const int last = picker_->sectionCount() - 1;
        const int index = separator && movedOn ? Selected() : std::clamp(Selected() + step, 0, last);
        Select(index);
        if (separator)  // the field moved to, with no digit yet
            run_ = Run{index, picker_->sectionAt(index)};
    }

    // Backspace or Delete clears the selected field, which is then not given until typed again.
    bool Clear()
    {
        run_.reset();
        const int index = Selected();
        Give(picker_->sectionAt(index), std::nullopt);
        if (picker_->sectionText(picker_->sectionAt(index)).isEmpty())
            return true;
        Select(index);
        return false;
    }

    QDateTimeEdit* picker_;
    QLineEdit* edit_;
    bool own_ = false;              // value changes under way are the user's field edits or ours
    bool open_ = false;             // the user is in the picker
    QDate enteredDate_;             // the value held on entering
    QTime enteredTime_;
    std::map<Section, int> given_;  // the fields the user gave since
    std::optional<Run> run_;        // the field being typed, or one moved to with no digit yet
    int pressed_ = 0;               // the field under the pointer when the button went down
};

template <class Edit>
class Picker final : public Edit {
public:
    explicit Picker(QWidget* parent) : Edit(parent), entry_(this, this->lineEdit())
    {
        this->lineEdit()->installEventFilter(this);
        QObject::connect(this->lineEdit(), &QLineEdit::textChanged, this, [this] { entry_.Changed(); });
        QObject::connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { entry_.Changed(); });
    }

    // The widget's own teardown still sends it a focus-out: nothing here may run then.
    ~Picker() override
    {
        this->lineEdit()->removeEventFilter(this);
        QObject::disconnect(this->lineEdit(), &QLineEdit::textChanged, this, nullptr);
        QObject::disconnect(this, &QDateTimeEdit::dateTimeChanged, this, nullptr);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        if (watched == this->lineEdit() && mouse && mouse->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonRelease)
                entry_.Released();
            else
                entry_.Pressed(mouse->position().toPoint());
        }
        return Edit::eventFilter(watched, event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        const auto own = entry_.Own();
        Edit::focusInEvent(event);
        entry_.FocusIn(event->reason());
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        const auto own = entry_.Own();
        entry_.FocusOut(event->reason());
        Edit::focusOutEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (entry_.KeyBefore(event))
            return;
        // Digits and clearing edit a field; any other key that changes the text (a paste, an
        // undo, a redo) gives a whole value.
        const bool clears = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
        const auto own = entry_.Own(TypedDigit(event) || clears);
        Edit::keyPressEvent(event);
        entry_.KeyAfter(event);
    }

    // A turn ends the field typed, as a step key does, even where it cannot step.
    void wheelEvent(QWheelEvent* event) override
    {
        entry_.EndField();
        Edit::wheelEvent(event);
    }

    void stepBy(int steps) override
    {
        const auto own = entry_.Own();
        entry_.Stepping();
        Edit::stepBy(steps);
        entry_.Stepped();
    }

private:
    Entry entry_;
};

}  // namespace

QDateEdit* MakeDatePicker(QWidget* parent)
{
    return new Picker<QDateEdit>(parent);
}

QTimeEdit* MakeTimePicker(QWidget* parent)
{
    return new Picker<QTimeEdit>(parent);
}

}  // namespace zelvo::ui
