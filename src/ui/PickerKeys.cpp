#include "ui/PickerKeys.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <optional>
#include <utility>

namespace zelvo::ui {

namespace {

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

// The year field shows four digits, but a locale's short date may write the year with two. A
// year typed so is the one ending in them from 1969 to 2068, as POSIX reads a two-digit year;
// the day and the month are those the picker took as they were typed.
void TakeTwoDigitYear(QDateTimeEdit* picker, int lastDigits)
{
    constexpr int kFirst = 1969;
    const QDate held = picker->date();
    const QDate typed(kFirst + (lastDigits - kFirst % 100 + 100) % 100, held.month(), held.day());
    if (typed.isValid())
        picker->setDate(typed);
}

class FieldKeys : public QObject {
public:
    explicit FieldKeys(QDateTimeEdit* picker) : QObject(picker), picker_(picker) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: return KeyPress(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress: EndTyping(); return false;
        default: return false;
        }
    }

private:
    bool KeyPress(const QKeyEvent* key)
    {
        // Shift and the other modifiers alone type nothing: a separator may follow.
        if ((key->key() >= Qt::Key_Shift && key->key() <= Qt::Key_ScrollLock) || key->key() == Qt::Key_AltGr)
            return false;
        const bool arrow = (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) &&
                           key->modifiers() == Qt::NoModifier;
        const bool separator = !arrow && TypesSeparator(key);
        if (!arrow && !separator) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab ||
                key->key() == Qt::Key_Backtab) {
                EndTyping();
                return false;
            }
            // A month typed or stepped is the user's own: the one lent for a day stays. A day
            // stepped is no longer the one typed.
            const std::optional<int> digit = TypedDigit(key);
            if (picker_->currentSection() == QDateTimeEdit::MonthSection)
                shortMonth_.reset();
            if (picker_->currentSection() == QDateTimeEdit::DaySection && !digit)
                day_.reset();
            TypeDigit(digit);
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

    // The digits typed over a field, counted from the first. The picker reads two digits in the
    // year field as a year of the first century, out of its range, and may even take a first "0"
    // for the whole year ("0000") and refuse the digit after it.
    void TypeDigit(std::optional<int> digit)
    {
        if (!digit) {
            digits_ = -1;
            return;
        }
        const QDateTimeEdit::Section section = picker_->currentSection();
        if (digits_ < 0 || section != field_) {
            // Only a field typed over: its text selected, as on entering it.
            digits_ = -1;
            if (!edit_ || !edit_->hasSelectedText())
                return;
            field_ = section;
            digits_ = value_ = 0;
            if (section == QDateTimeEdit::DaySection)
                MakeRoomForDay(*digit);
        }
        ++digits_;
        value_ = value_ * 10 + *digit;
        if (field_ == QDateTimeEdit::DaySection)
            day_ = value_;
    }

    // The picker takes a day only up to the length of the month it holds: in February a "3" is a
    // whole day and the "1" after it goes to the month, and "29" becomes 28. Where the day begun
    // could be one the month lacks, the picker holds the next month of 31 days while the day is
    // typed, and gets its own month back when the typing ends unless the user gave another. A
    // month or year typed after the day cuts it down too ("29.02.2004" typed in 2026), so the day
    // typed is put back as soon as the date has it.
    void MakeRoomForDay(int firstDigit)
    {
        const QDate held = picker_->date();
        if (shortMonth_ || std::min(firstDigit * 10 + 9, 31) <= held.daysInMonth())
            return;
        int month = held.month() + 1;
        while (QDate(held.year(), month, 1).daysInMonth() < 31)
            ++month;
        shortMonth_ = held.month();
        picker_->setDate(QDate(held.year(), month, held.day()));
        picker_->setCurrentSection(QDateTimeEdit::DaySection);
        picker_->setSelectedSection(QDateTimeEdit::DaySection);
    }

    // A field is left: a year typed with two digits is taken as a two-digit year, and the day
    // typed is put back where the date now has it.
    void EndField()
    {
        if (field_ == QDateTimeEdit::YearSection && digits_ == 2)
            TakeTwoDigitYear(picker_, value_);
        digits_ = -1;
        const QDate held = picker_->date();
        if (day_ && *day_ != held.day() && QDate::isValid(held.year(), held.month(), *day_))
            picker_->setDate(QDate(held.year(), held.month(), *day_));
    }

    // The typing is over (the focus comes or goes, a click, Enter): the month lent for a day goes
    // back, with the day typed where that month has it and its last day otherwise.
    void EndTyping()
    {
        EndField();
        typed_ = separated_ = false;
        const QDate held = picker_->date();
        const std::optional<int> day = std::exchange(day_, std::nullopt);
        if (!shortMonth_)
            return;
        const QDate first(held.year(), *std::exchange(shortMonth_, std::nullopt), 1);
        picker_->setDate(first.addDays(std::min(day.value_or(held.day()), first.daysInMonth()) - 1));
    }

    QDateTimeEdit* picker_;
    QLineEdit* edit_ = picker_->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    bool typed_ = false;      // a character was typed since the last move between fields
    int typedIn_ = 0;         // the field it was typed in
    bool separated_ = false;  // the last key typed a separator
    QDateTimeEdit::Section field_ = QDateTimeEdit::NoSection;  // the field typed over, if any
    int digits_ = -1;                                          // how many digits were typed over it
    int value_ = 0;                                            // the number they make
    std::optional<int> day_;         // the day typed since the typing began
    std::optional<int> shortMonth_;  // the month held before one of 31 days was lent for a day
};

}  // namespace

void InstallPickerKeys(QDateTimeEdit* picker)
{
    auto* keys = new FieldKeys(picker);
    picker->installEventFilter(keys);
    for (QLineEdit* edit : picker->findChildren<QLineEdit*>())
        edit->installEventFilter(keys);
}

}  // namespace zelvo::ui
