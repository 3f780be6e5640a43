/*
 * Writes a calculation's outcome onto a panel: its texts go into child controls found by object
 * name, set according to each widget's kind, then its messages are shown one at a time. Each
 * message can also move the focus to its box and can empty that box. A name that matches no child
 * is logged and skipped.
 */
#include "ui/ShowOutcome.h"

#include "ui/LocaleNumbers.h"
#include "ui/Messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>

namespace zelvo::ui {

namespace {

Q_LOGGING_CATEGORY(lcOutcome, "zelvo.outcome")

// A calculation names a box the panel does not have: a fault in the program, reported in every
// build (the test programs fail on it) and otherwise skipped.
QWidget* Control(QWidget* panel, const std::string& name)
{
    auto* control = panel->findChild<QWidget*>(ToQt(name));
    if (!control)
        qCCritical(lcOutcome).noquote() << "An outcome names the control" << ToQt(name) << "but panel"
                                        << panel->objectName() << "has none of that name";
    return control;
}

// A control of any other kind is left unchanged.
void SetText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setEditText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
}

}  // namespace

void ShowOutcome(QWidget* panel, const runtime::Outcome& outcome)
{
    for (const runtime::BoxText& t : outcome.texts)
        if (QWidget* control = Control(panel, t.box))
            SetText(control, ToQt(t.text));
    for (const runtime::Message& m : outcome.messages) {
        // A message with no box, or one that asks for nothing, looks up no control, so it logs no
        // missing name.
        QWidget* control = m.box.empty() || m.then == runtime::Then::Nothing ? nullptr : Control(panel, m.box);
        // FocusFirst moves the focus before the box opens; the remaining cases move it only after
        // the box is closed.
        if (control && m.then == runtime::Then::FocusFirst)
            control->setFocus(Qt::OtherFocusReason);
        ShowWarning(ToQt(m.title), ToQt(m.text));
        if (!control || m.then == runtime::Then::FocusFirst)
            continue;
        if (m.then == runtime::Then::EmptyAndFocus)
            SetText(control, QString());
        control->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace zelvo::ui
