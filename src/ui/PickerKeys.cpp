#include "ui/PickerKeys.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimeEdit>

#include <algorithm>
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

// The fields of a date or a time that the user gave, each one or none.
struct Fields {
    std::optional<int> day, month, year, hour, minute;

    std::optional<int>& Of(Section field)
    {
        switch (field) {
        case QDateTimeEdit::DaySection: return day;
        case QDateTimeEdit::MonthSection: return month;
        case QDateTimeEdit::YearSection: return year;
        case QDateTimeEdit::HourSection: return hour;
        default: return minute;
        }
    }
};

// The date with the fields given in place of its own; a day the month lacks becomes its last.
QDate WithFields(const QDate& date, const Fields& given)
{
    const QDate first(given.year.value_or(date.year()), given.month.value_or(date.month()), 1);
    return first.addDays(std::min(given.day.value_or(date.day()), first.daysInMonth()) - 1);
}

QTime WithFields(const QTime& time, const Fields& given)
{
    return QTime(given.hour.value_or(time.hour()), given.minute.value_or(time.minute()), time.second());
}

// The digits typed over one field, counted from the first: a field is always typed whole.
struct Run {
    int index;  // of the field in the picker
    Section field;
    int digits = 0;
    int value = 0;

    // The largest value the field takes; a year is a run of four digits instead.
    int Largest() const
    {
        switch (field) {
        case QDateTimeEdit::DaySection: return 31;
        case QDateTimeEdit::MonthSection: return 12;
        case QDateTimeEdit::HourSection: return 23;
        default: return 59;
        }
    }
    bool IsYear() const { return field == QDateTimeEdit::YearSection; }

    // No digit could follow: the picker goes on to the next field.
    bool Full() const { return IsYear() ? digits == 4 : digits == 2 || value * 10 > Largest(); }
    bool Takes(int digit) const { return !Full() && (IsYear() || value * 10 + digit <= Largest()); }
    void Add(int digit)
    {
        value = value * 10 + digit;
        ++digits;
    }
};

// What the user gave a picker since entering it. Every path that changes a field (keys, the
// wheel, the spin buttons, a click, a paste, the focus) goes through here, and one function
// settles the value when the user leaves.
class Entry {
public:
    Entry(QDateTimeEdit* picker, QLineEdit* edit) : picker_(picker), edit_(edit) {}

    // Marks the value changes made while it lives as the user's field edits or ours.
    class Own {
    public:
        explicit Own(Entry& entry, bool own = true) : entry_(entry), own_(own) { entry_.own_ += own_; }
        ~Own() { entry_.own_ -= own_; }
        Own(const Own&) = delete;
        Own& operator=(const Own&) = delete;

    private:
        Entry& entry_;
        int own_;
    };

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
    bool KeyBefore(const QKeyEvent* key);
    // After the picker has typed a digit: the field is typed on, or the next one selected.
    void KeyAfter(const QKeyEvent* key)
    {
        if (TypedDigit(key))
            Place();
    }

    // A step (keys, wheel, spin buttons) goes to the selected field and gives it as then shown.
    void Stepping()
    {
        EndField();
        if (const std::optional<int> first = FirstOfMany())
            Select(*first);
    }
    void Stepped() { Give(picker_->currentSection(), Shown(picker_->currentSection())); }

    // A press into the text ends the field typed, so the text under the pointer is the value's.
    void Pressing() { EndField(); }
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
        if (own_ == 0 && open_)
            Begin();
    }

private:
    static bool Detour(Qt::FocusReason reason)
    {
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }

    bool HoldsDate() const { return picker_->displayedSections() & QDateTimeEdit::DateSections_Mask; }

    void Begin()
    {
        open_ = true;
        enteredDate_ = picker_->date();
        enteredTime_ = picker_->time();
        given_ = {};
        lent_.reset();
        run_.reset();
    }

    // The user leaves: the value held on entering, with every field they gave.
    void Leave()
    {
        if (!open_)
            return;
        open_ = false;
        run_.reset();
        lent_.reset();
        Show();
    }

    // The entered value with the fields given, and meanwhile the month lent for a day.
    void Show()
    {
        const Own own(*this);
        Fields shown = given_;
        if (lent_)
            shown.month = lent_;
        if (HoldsDate())
            picker_->setDate(WithFields(enteredDate_, shown));
        else
            picker_->setTime(WithFields(enteredTime_, shown));
    }

    std::optional<int> Shown(Section field) const
    {
        switch (field) {
        case QDateTimeEdit::DaySection: return picker_->date().day();
        case QDateTimeEdit::MonthSection: return picker_->date().month();
        case QDateTimeEdit::YearSection: return picker_->date().year();
        case QDateTimeEdit::HourSection: return picker_->time().hour();
        case QDateTimeEdit::MinuteSection: return picker_->time().minute();
        default: return std::nullopt;
        }
    }

    void Give(Section field, std::optional<int> value)
    {
        if (!open_ || !Shown(field))
            return;
        given_.Of(field) = value;
        if (field == QDateTimeEdit::MonthSection && value)
            lent_.reset();
    }

    // The value a run of digits gives, if any. A year of two digits is the one ending in them
    // from 1969 to 2068, as POSIX reads such a year.
    std::optional<int> Value(const Run& run) const
    {
        if (run.IsYear()) {
            if (run.digits == 2)
                return 1969 + (run.value + 31) % 100;
            const bool held = run.value >= picker_->minimumDate().year() && run.value <= picker_->maximumDate().year();
            return run.digits == 4 && held ? std::optional(run.value) : std::nullopt;
        }
        const int least = run.field == QDateTimeEdit::DaySection || run.field == QDateTimeEdit::MonthSection;
        return run.value >= least && run.value <= run.Largest() ? std::optional(run.value) : std::nullopt;
    }

    void Select(int index)
    {
        picker_->setCurrentSectionIndex(index);
        picker_->setSelectedSection(picker_->sectionAt(index));
    }

    // Where each field lies in the text, in the order shown.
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
        for (int i = 0; i < int(spans.size()); ++i)
            if (position <= spans[i].first + spans[i].second)
                return i;
        return int(spans.size()) - 1;
    }

    // The first field of a selection that reaches over more than one.
    std::optional<int> FirstOfMany() const
    {
        if (!edit_->hasSelectedText())
            return std::nullopt;
        const int from = edit_->selectionStart();
        const int to = from + int(edit_->selectedText().size());
        std::vector<int> covered;
        const auto spans = Spans();
        for (int i = 0; i < int(spans.size()); ++i)
            if (spans[i].first < to && spans[i].first + spans[i].second > from)
                covered.push_back(i);
        return covered.size() > 1 ? std::optional(covered.front()) : std::nullopt;
    }

    // A field is left: the picker shows the fields given so far, a year of two digits in full.
    void EndField()
    {
        run_.reset();
        if (open_)
            Show();
    }

    void TypeDigit(int digit);
    void Place();
    void Move(int step, bool separator);
    bool Clear();
    void Lend(const Run& day);

    QDateTimeEdit* picker_;
    QLineEdit* edit_;
    int own_ = 0;        // value changes under way that are the user's field edits or ours
    bool open_ = false;  // the user is in the picker
    QDate enteredDate_;  // the value held on entering
    QTime enteredTime_;
    Fields given_;                  // the fields the user gave since
    std::optional<int> lent_;       // a month of 31 days shown while a day begun needs one
    std::optional<Run> run_;        // the field being typed, or the one just typed in full
};

bool Entry::KeyBefore(const QKeyEvent* key)
{
    // Shift and the other modifiers alone type nothing: a digit or separator may follow.
    if ((key->key() >= Qt::Key_Shift && key->key() <= Qt::Key_ScrollLock) || key->key() == Qt::Key_AltGr)
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Leave();
        Begin();
        return false;
    }
    if (const std::optional<int> digit = TypedDigit(key)) {
        TypeDigit(*digit);
        return false;
    }
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
        Move(key->key() == Qt::Key_Left ? -1 : 1, false);
        return true;
    }
    if (TypesSeparator(key)) {
        Move(1, true);
        return true;
    }
    if (plain && (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete))
        return Clear();
    EndField();
    return false;
}

// A digit starts the selected field afresh, unless it goes on with the one being typed; the
// picker then types it over the field's text.
void Entry::TypeDigit(int digit)
{
    if (!run_ || !run_->Takes(digit)) {
        const bool goingOn = run_ && !run_->Full();
        const int index = goingOn ? run_->index : FirstOfMany().value_or(picker_->currentSectionIndex());
        run_ = Run{index, picker_->sectionAt(index)};
        Lend(Run{index, run_->field, 1, digit});
        Select(index);
    }
    run_->Add(digit);
    Give(run_->field, Value(*run_));
}

// A field typed in full shows the value given and selects the next field (the last stays
// selected, so a digit more starts it again); otherwise the next digit goes on with this one.
void Entry::Place()
{
    if (!run_)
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

// Right or a separator goes to the next field, Left to the one before. A field typed in full
// has moved on already: the key that ends it then confirms the move, once.
void Entry::Move(int step, bool separator)
{
    const bool movedOn = run_ && run_->Full();
    const bool typing = run_.has_value();
    EndField();
    if (movedOn && step > 0)
        return;
    // A separator of more than one mark (". ", a direction mark and "/") moves on once.
    if (separator && !typing)
        return;
    const int from = FirstOfMany().value_or(picker_->currentSectionIndex());
    Select(std::clamp(from + step, 0, picker_->sectionCount() - 1));
}

// Backspace or Delete clears the selected field, which is then not given until typed again.
bool Entry::Clear()
{
    run_.reset();
    const int index = FirstOfMany().value_or(picker_->currentSectionIndex());
    const Section field = picker_->sectionAt(index);
    Give(field, std::nullopt);
    if (picker_->sectionText(field).isEmpty())
        return true;
    Select(index);
    return false;
}

// The picker takes a day only up to the length of the month it shows: in February a "3" is a
// whole day and the "1" after it goes to the month. While the day begun could be one the month
// lacks, the picker shows the next month of 31 days; the month lent is never one the user gave.
void Entry::Lend(const Run& day)
{
    if (day.field != QDateTimeEdit::DaySection || given_.month || !HoldsDate())
        return;
    const std::optional<int> before = lent_;
    lent_.reset();
    const QDate held = WithFields(enteredDate_, given_);
    const int longest = day.Full() ? day.value : std::min(day.value * 10 + 9, 31);
    if (longest > held.daysInMonth()) {
        int month = held.month() + 1;
        while (QDate(held.year(), month, 1).daysInMonth() < 31)
            ++month;
        lent_ = month;
    }
    if (lent_ != before)
        Show();
}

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
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool left = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
                           event->type() == QEvent::MouseButtonRelease) &&
                          mouse->button() == Qt::LeftButton;
        if (watched == this->lineEdit() && left) {
            if (event->type() == QEvent::MouseButtonRelease)
                entry_.Released(mouse->position().toPoint());
            else
                entry_.Pressing();
        }
        return Edit::eventFilter(watched, event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        const Entry::Own own(entry_);
        Edit::focusInEvent(event);
        entry_.FocusIn(event->reason());
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        const Entry::Own own(entry_);
        entry_.FocusOut(event->reason());
        Edit::focusOutEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (entry_.KeyBefore(event))
            return;
        // A paste gives a whole value; every other key edits a field.
        const Entry::Own own(entry_, !event->matches(QKeySequence::Paste));
        Edit::keyPressEvent(event);
        entry_.KeyAfter(event);
    }

    void stepBy(int steps) override
    {
        const Entry::Own own(entry_);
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
