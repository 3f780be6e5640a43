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

// The fields of a date or a time that the user gave.
using Fields = std::map<Section, int>;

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
            Move(code == Qt::Key_Left ? -1 : 1, !arrow);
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
    // After the picker has typed a digit. A field typed in full shows the value given and selects
    // the next field (the last stays selected, so a digit more starts it again); otherwise the
    // next digit goes on with this one.
    void KeyAfter(const QKeyEvent* key)
    {
        if (!run_ || !TypedDigit(key))
            return;
        if (run_->Full()) {
            Lend(*run_);
            Show();
            Select(std::min(run_->index + 1, picker_->sectionCount() - 1));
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
    }

    // A field is left (a press into the text too): the picker shows the fields given so far, a
    // year of two digits in full.
    void EndField()
    {
        run_.reset();
        if (open_)
            Show();
    }
    // The button is up: the field under the pointer is selected, unless the user selected
    // across fields (a drag, a triple click), which gives way to its first field when typed.
    void Released(const QPoint& at)
    {
        if (!FirstOfMany())
            Select(FieldAt(edit_->cursorPositionAt(at)));
    }

    // A value set from elsewhere (a paste, the program) is a whole value given.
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
        lent_.reset();
        run_.reset();
    }

    // The user leaves: the value held on entering, with every field they gave.
    void Leave()
    {
        if (!open_)
            return;
        lent_.reset();
        Show();
        open_ = false;
    }

    // A field of the value entered with the fields given, and a month not given lent.
    int Field(Section field, bool lent = true) const
    {
        if (const auto given = given_.find(field); given != given_.end())
            return given->second;
        return lent && field == kMonth && lent_ ? *lent_ : FieldOf(enteredDate_, enteredTime_, field);
    }

    // The month of the value entered with the fields given; a day it lacks is shown as its last.
    QDate Month(bool lent) const { return QDate(Field(kYear), Field(kMonth, lent), 1); }

    void Show()
    {
        const auto own = Own();
        const QDate month = Month(true);
        if (picker_->displayedSections() & QDateTimeEdit::DateSections_Mask)
            picker_->setDate(month.addDays(std::min(Field(kDay), month.daysInMonth()) - 1));
        else
            picker_->setTime(QTime(Field(kHour), Field(QDateTimeEdit::MinuteSection)));
    }

    void Give(Section field, std::optional<int> value)
    {
        if (!open_ || field == QDateTimeEdit::NoSection)
            return;
        if (value)
            given_[field] = *value;
        else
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
        if (!run_ || !run_->Takes(digit)) {
            const int index = run_ && !run_->Full() ? run_->index : Selected();
            run_ = Run{index, picker_->sectionAt(index)};
            Lend(Run{index, run_->field, 1, digit});
            Select(index);
        }
        run_->value = run_->value * 10 + digit;
        ++run_->digits;
        Give(run_->field, Value(*run_));
    }

    // Right or a separator goes to the next field, Left to the one before. A field typed in full
    // has moved on already: the key that ends it then confirms the move. A separator of more than
    // one mark (". ", a direction mark and "/") moves on once.
    void Move(int step, bool separator)
    {
        const bool movedOn = run_ && run_->Full();
        const bool typing = run_.has_value();
        EndField();
        if ((movedOn && step > 0) || (separator && !typing))
            return;
        Select(std::clamp(Selected() + step, 0, picker_->sectionCount() - 1));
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

    // The picker takes a day only up to the length of the month it shows: in February a "3" is a
    // whole day and the "1" after it goes to the month. While the day begun could be one the month
    // lacks, the picker shows the next month of 31 days; the month lent is never one the user gave.
    void Lend(const Run& day)
    {
        if (day.field != kDay || given_.count(kMonth))
            return;
        const std::optional<int> before = std::exchange(lent_, std::nullopt);
        const QDate held = Month(false);
        if ((day.Full() ? day.value : std::min(day.value * 10 + 9, 31)) > held.daysInMonth()) {
            int month = held.month() + 1;
            while (QDate(held.year(), month, 1).daysInMonth() < 31)
                ++month;
            lent_ = month;
        }
        if (lent_ != before)
            Show();
    }

    QDateTimeEdit* picker_;
    QLineEdit* edit_;
    bool own_ = false;   // value changes under way are the user's field edits or ours
    bool open_ = false;  // the user is in the picker
    QDate enteredDate_;  // the value held on entering
    QTime enteredTime_;
    Fields given_;             // the fields the user gave since
    std::optional<int> lent_;  // a month of 31 days shown while a day begun needs one
    std::optional<Run> run_;   // the field being typed, or the one just typed in full
};

template <class Edit>
class Picker final : public Edit {
public:
    explicit Picker(QWidget* parent) : Edit(parent), entry_(this, this->lineEdit())
    {
        this->lineEdit()->installEventFilter(this);
        QObject::connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { entry_.Changed(); });
    }

    // The widget's own teardown still sends it a focus-out: nothing here may run then.
    ~Picker() override
    {
        this->lineEdit()->removeEventFilter(this);
        QObject::disconnect(this, &QDateTimeEdit::dateTimeChanged, this, nullptr);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        if (watched == this->lineEdit() && mouse && mouse->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonRelease)
                entry_.Released(mouse->position().toPoint());
            else
                entry_.EndField();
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
        // A paste gives a whole value; every other key edits a field.
        const auto own = entry_.Own(!event->matches(QKeySequence::Paste));
        Edit::keyPressEvent(event);
        entry_.KeyAfter(event);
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
