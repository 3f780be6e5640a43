#include "ui/Focus.h"

#include "ui/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace zelvo::ui {

namespace {

QWidget* DeepestProxy(const QWidget* widget)
{
    QWidget* proxy = widget->focusProxy();
    while (proxy && proxy->focusProxy())
        proxy = proxy->focusProxy();
    return proxy;
}

// The other options of the group the user picks one of.
QList<QAbstractButton*> GroupOf(const QAbstractButton* option)
{
    if (option->group())
        return option->group()->exclusive() ? option->group()->buttons() : QList<QAbstractButton*>{};
    if (!option->autoExclusive() || !option->parentWidget())
        return {};
    QList<QAbstractButton*> group;
    for (QAbstractButton* b : option->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (b->autoExclusive() && b->isCheckable())
            group << b;
    return group;
}

// Tab enters an option group at its selected option; the arrow keys move within the group.
bool TabFocusPolicy(const QWidget* control)
{
    const auto tab = [](const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; };
    auto* option = qobject_cast<const QAbstractButton*>(control);
    if (!option || !option->isCheckable())
        return tab(control);
    const QList<QAbstractButton*> group = GroupOf(option);
    const auto checked = std::find_if(group.begin(), group.end(), [](QAbstractButton* b) { return b->isChecked(); });
    if (checked == group.end())
        return tab(control);
    return *checked == option && tab(option);
}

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
        case QEvent::MouseButtonPress:
            EndYear();
            typed_ = separated_ = false;
            return false;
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
                key->key() == Qt::Key_Backtab)
                EndYear();
            TypeYear(TypedDigit(key));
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
        EndYear();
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

    // The digits typed over the year field, counted from the first: the picker itself reads two
    // digits there as a year of the first century, out of its range, and may even take a first
    // "0" for the whole year ("0000") and refuse the digit after it.
    void TypeYear(std::optional<int> digit)
    {
        if (!digit || picker_->currentSection() != QDateTimeEdit::YearSection) {
            yearDigits_ = -1;
            return;
        }
        if (yearDigits_ < 0) {
            // Only a year typed over the field: its text selected, as on entering it.
            if (!edit_ || !edit_->hasSelectedText())
                return;
            yearDigits_ = year_ = 0;
        }
        ++yearDigits_;
        year_ = year_ * 10 + *digit;
    }

    // The year field is left: a year typed with two digits is taken as a two-digit year.
    void EndYear()
    {
        if (yearDigits_ == 2)
            TakeTwoDigitYear(picker_, year_);
        yearDigits_ = -1;
    }

    QDateTimeEdit* picker_;
    QLineEdit* edit_ = picker_->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    bool typed_ = false;      // a character was typed since the last move between fields
    int typedIn_ = 0;         // the field it was typed in
    bool separated_ = false;  // the last key typed a separator
    int yearDigits_ = -1;     // how many digits were typed over the year field, if any
    int year_ = 0;            // the number they make
};

}  // namespace

bool InView(const QWidget* control)
{
    return control->isVisible() && !control->visibleRegion().isEmpty();
}

bool IsTabStop(const QWidget* control)
{
    return TabFocusPolicy(control) && control->isEnabled() && InView(control);
}

bool FocusNextStop(QWidget* window, bool next)
{
    QWidget* from = window->focusWidget();
    if (!from)
        from = window;
    // As the toolkit's own walk: a compound control (an editable list box, a picker) is entered
    // through its outer widget, whose focus goes on to the inner one.
    for (QWidget* test = next ? from->nextInFocusChain() : from->previousInFocusChain(); test && test != from;
         test = next ? test->nextInFocusChain() : test->previousInFocusChain()) {
        if (test->window() != window)
            continue;
        QWidget* proxy = DeepestProxy(test);
        const bool inner = proxy && (next ? proxy->isAncestorOf(test) : test->isAncestorOf(proxy));
        if (inner || proxy == from || !IsTabStop(proxy ? proxy : test) || !InView(test))
            continue;
        test->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void SetLeft(QWidget* widget, int leftTwips)
{
    const bool hadFocus = widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget());
    widget->move(Px(leftTwips), widget->y());
    if (hadFocus && !InView(widget) && !FocusNextStop(widget->window(), true))
        QApplication::focusWidget()->clearFocus();
}

void ArrowKeysMoveBetweenFields(QDateTimeEdit* picker)
{
    auto* keys = new FieldKeys(picker);
    picker->installEventFilter(keys);
    for (QLineEdit* edit : picker->findChildren<QLineEdit*>())
        edit->installEventFilter(keys);
}

}  // namespace zelvo::ui
