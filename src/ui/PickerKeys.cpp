#include "ui/PickerKeys.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimeEdit>

#include <algorithm>
#include <optional>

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

bool IsDateField(Section field)
{
    return field == QDateTimeEdit::DaySection || field == QDateTimeEdit::MonthSection ||
           field == QDateTimeEdit::YearSection;
}

// The fields of a date that the user gave, each one or none.
struct Fields {
    std::optional<int> day;
    std::optional<int> month;
    std::optional<int> year;

    std::optional<int>& Of(Section field)
    {
        return field == QDateTimeEdit::DaySection ? day : field == QDateTimeEdit::MonthSection ? month : year;
    }
};

// A date field's value in a date.
int FieldOf(const QDate& date, Section field)
{
    return field == QDateTimeEdit::DaySection     ? date.day()
           : field == QDateTimeEdit::MonthSection ? date.month()
                                                  : date.year();
}

// The date with the fields given in place of its own; a day the month lacks becomes its last.
QDate WithFields(const QDate& date, const Fields& given)
{
    const QDate first(given.year.value_or(date.year()), given.month.value_or(date.month()), 1);
    return first.addDays(std::min(given.day.value_or(date.day()), first.daysInMonth()) - 1);
}

// The digits typed over one field, counted from the first: no more than a field shows.
struct Typing {
    Section field;
    int digits = 0;
    int value = 0;
};

// What the user gave a picker since entering it. Every path that changes a field (keys, the
// wheel, the spin buttons, a click, a paste, the focus) goes through here, and one function
// settles the date when the user leaves.
class Entry {
public:
    Entry(QDateTimeEdit* picker, QLineEdit* edit) : picker_(picker), edit_(edit) {}

    // Marks the date changes made while it lives as the user's field edits or ours.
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

    // Another window in between, or a popup of the picker's own, neither enters nor leaves.
    void FocusIn(Qt::FocusReason reason)
    {
        if (!open_ || !Detour(reason))
            Begin();
    }
    void FocusOut(Qt::FocusReason reason)
    {
        if (!Detour(reason))
            Leave();
    }

    // Before the picker sees a key; true when the key is taken here.
    bool KeyBefore(const QKeyEvent* key);
    void KeyAfter(const QKeyEvent* key);

    // After a step (keys, wheel, spin buttons): the field stepped is given as then shown.
    void Stepped()
    {
        typed_ = false;
        Give(picker_->currentSection(), FieldOf(picker_->date(), picker_->currentSection()));
    }

    // A click into the picker's text ends the field typed, not the entry.
    void Clicked()
    {
        EndField();
        typed_ = separated_ = false;
    }

    // A double-click selects the field under it. The text box would select a word, which in a
    // right-to-left date takes the direction mark after a field and so lands in the next one.
    bool DoubleClicked(const QPoint& at)
    {
        Clicked();
        const int position = edit_->cursorPositionAt(at);
        const QString text = edit_->text();
        for (int i = 0, start = 0; i < picker_->sectionCount(); ++i) {
            const QString field = picker_->sectionText(picker_->sectionAt(i));
            start = text.indexOf(field, start);
            if (start < 0 || position < start)
                return false;
            if (position <= start + field.size()) {
                picker_->setCurrentSectionIndex(i);
                picker_->setSelectedSection(picker_->sectionAt(i));
                return true;
            }
            start += int(field.size());
        }
        return false;
    }

    // A date set from elsewhere (a paste, the program) is a whole date given.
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
        entered_ = picker_->date();
        given_ = {};
        lent_.reset();
        typing_.reset();
        typed_ = separated_ = false;
    }

    // The user leaves: the date held on entering, with every field they gave.
    void Leave()
    {
        if (!open_)
            return;
        open_ = false;
        typing_.reset();
        typed_ = separated_ = false;
        if (HoldsDate())
            Show(WithFields(entered_, given_));
    }

    // What the picker shows meanwhile: the month lent for a day, where there is one.
    QDate Shown() const
    {
        Fields shown = given_;
        if (lent_)
            shown.month = lent_;
        return WithFields(entered_, shown);
    }

    void Show(const QDate& date)
    {
        const Own own(*this);
        if (date != picker_->date())
            picker_->setDate(date);
    }

    void Give(Section field, std::optional<int> value)
    {
        if (!open_ || !HoldsDate() || !IsDateField(field))
            return;
        given_.Of(field) = value;
        if (field == QDateTimeEdit::MonthSection && value)
            lent_.reset();
    }

    // The value a field's digits give, if any. A year of two digits is the one ending in them
    // from 1969 to 2068, as POSIX reads such a year.
    std::optional<int> FieldValue(Section field, int digits, int value) const
    {
        const auto within = [value](int low, int high) {
            return value >= low && value <= high ? std::optional(value) : std::nullopt;
        };
        if (field == QDateTimeEdit::DaySection)
            return within(1, 31);
        if (field == QDateTimeEdit::MonthSection)
            return within(1, 12);
        if (digits == 2)
            return 1969 + (value + 31) % 100;
        return digits == 4 ? within(picker_->minimumDate().year(), picker_->maximumDate().year()) : std::nullopt;
    }

    // A field as it reads now, for digits typed into the middle of it.
    std::optional<int> FieldRead(Section field) const
    {
        const QString text = picker_->sectionText(field);
        if (text.isEmpty() || text.size() > 4)
            return std::nullopt;
        int value = 0;
        for (QChar c : text) {
            if (!c.isDigit())
                return std::nullopt;
            value = value * 10 + c.digitValue();
        }
        return FieldValue(field, int(text.size()), value);
    }

    void TypeDigit(int digit);
    void MakeRoomForDay(int firstDigit);
    void EndField();

    QDateTimeEdit* picker_;
    QLineEdit* edit_;
    int own_ = 0;        // date changes under way that are the user's field edits or ours
    bool open_ = false;  // the user is in the picker
    QDate entered_;      // the date held on entering
    Fields given_;       // the fields the user gave since
    std::optional<int> lent_;       // a month of 31 days shown while a day is typed
    std::optional<Typing> typing_;  // the field being typed over
    Section keyField_ = QDateTimeEdit::NoSection;  // the field the last key was typed in
    bool typed_ = false;      // a character was typed since the last move between fields
    int typedIn_ = 0;         // the field it was typed in
    bool separated_ = false;  // the last key typed a separator
};

bool Entry::KeyBefore(const QKeyEvent* key)
{
    // Shift and the other modifiers alone type nothing: a separator may follow.
    if ((key->key() >= Qt::Key_Shift && key->key() <= Qt::Key_ScrollLock) || key->key() == Qt::Key_AltGr)
        return false;
    const bool arrow =
        (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && key->modifiers() == Qt::NoModifier;
    const bool separator = !arrow && TypesSeparator(key);
    if (!arrow && !separator) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Leave();
            Begin();
            return false;
        }
        keyField_ = picker_->currentSection();
        if (const std::optional<int> digit = TypedDigit(key))
            TypeDigit(*digit);
        // The picker itself moves on to the next field once a field is typed in full, so
        // "28", Right, "08" would skip the month. The field the key was typed in is kept:
        // Right right after such a move only confirms it, and so does a separator ("28.08").
        typed_ = !key->text().isEmpty();
        typedIn_ = picker_->currentSectionIndex();
        separated_ = false;
        return false;
    }
    // A separator of more than one mark (". ", a direction mark and "/") moves on once.
    if (separator && separated_)
        return true;
    EndField();
    const bool movedOn = typed_ && picker_->currentSectionIndex() == typedIn_ + 1;
    typed_ = false;
    separated_ = separator;
    if (movedOn && key->key() != Qt::Key_Left)
        return true;
    // Otherwise a separator ends the field as Right does, whichever mark the locale uses,
    // and even a field of one digit that could take another ("1/5").
    const int step = key->key() == Qt::Key_Left ? -1 : 1;
    const int field = std::clamp(picker_->currentSectionIndex() + step, 0, picker_->sectionCount() - 1);
    picker_->setCurrentSectionIndex(field);
    picker_->setSelectedSection(picker_->currentSection());
    return true;
}

void Entry::KeyAfter(const QKeyEvent* key)
{
    // Digits typed into the middle of a field give the field as it then reads; a field erased
    // is not given until it is typed again.
    if (TypedDigit(key) && !typing_)
        Give(keyField_, FieldRead(keyField_));
    else if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        typing_.reset();
        Give(keyField_, std::nullopt);
    }
}

// The digits typed over a field whose text was selected or erased, as on entering it. The
// picker reads two digits in the year field as a year of the first century, out of its range,
// and may even take a first "0" for the whole year ("0000") and refuse the digit after it.
void Entry::TypeDigit(int digit)
{
    const Section field = picker_->currentSection();
    if (!IsDateField(field) || !open_) {
        typing_.reset();
        return;
    }
    if (edit_->hasSelectedText() || picker_->sectionText(field).isEmpty()) {
        typing_ = Typing{field};
        if (field == QDateTimeEdit::DaySection)
            MakeRoomForDay(digit);
    } else if (!typing_ || typing_->field != field) {
        typing_.reset();
        return;
    }
    if (typing_->digits < 4) {
        typing_->value = typing_->value * 10 + digit;
        ++typing_->digits;
    }
    Give(field, FieldValue(field, typing_->digits, typing_->value));
}

// The picker takes a day only up to the length of the month it shows: in February a "3" is a
// whole day and the "1" after it goes to the month. Where the day begun could be one the month
// lacks, the picker shows the next month of 31 days while the day is typed; the month lent is
// never one the user gave.
void Entry::MakeRoomForDay(int firstDigit)
{
    const QDate shown = Shown();
    if (std::min(firstDigit * 10 + 9, 31) <= shown.daysInMonth())
        return;
    int month = shown.month() + 1;
    while (QDate(shown.year(), month, 1).daysInMonth() < 31)
        ++month;
    lent_ = month;
    Show(Shown());
    picker_->setCurrentSection(QDateTimeEdit::DaySection);
    picker_->setSelectedSection(QDateTimeEdit::DaySection);
}

// A field is left: the picker shows the fields given so far, a year of two digits in full.
void Entry::EndField()
{
    typing_.reset();
    if (open_ && HoldsDate())
        Show(Shown());
}

template <class Edit>
class Picker final : public Edit {
public:
    explicit Picker(QWidget* parent) : Edit(parent), entry_(this, this->lineEdit())
    {
        this->lineEdit()->installEventFilter(this);
        QObject::connect(this, &QDateTimeEdit::dateChanged, this, [this] { entry_.Changed(); });
    }

    // The widget's own teardown still sends it a focus-out: nothing here may run then.
    ~Picker() override
    {
        this->lineEdit()->removeEventFilter(this);
        QObject::disconnect(this, &QDateTimeEdit::dateChanged, this, nullptr);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == this->lineEdit() && event->type() == QEvent::MouseButtonPress)
            entry_.Clicked();
        if (watched == this->lineEdit() && event->type() == QEvent::MouseButtonDblClick)
            return entry_.DoubleClicked(static_cast<QMouseEvent*>(event)->position().toPoint());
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
        // A paste gives a whole date; every other key edits a field.
        const Entry::Own own(entry_, !event->matches(QKeySequence::Paste));
        Edit::keyPressEvent(event);
        entry_.KeyAfter(event);
    }

    void stepBy(int steps) override
    {
        const Entry::Own own(entry_);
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
