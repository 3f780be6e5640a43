/*
 * Routes each warning through one point: a non-empty hook set by SetWarningHook receives the title
 * and text, otherwise a modal warning box over the active window is shown.
 */
#include "ui/Messages.h"

#include "runtime/Outcome.h"

#include <QApplication>
#include <QMessageBox>

namespace zelvo::ui {

namespace {

WarningHook& Hook()
{
    static WarningHook hook;
    return hook;
}

}  // namespace

void SetWarningHook(WarningHook hook)
{
    Hook() = std::move(hook);
}

void ShowWarning(const QString& title, const QString& text)
{
    if (Hook()) {
        Hook()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, QApplication::activeWindow());
    // Escape closes the box just as OK does.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void numbertest()
{
    ShowWarning(QString::fromUtf8(runtime::kInputErrorTitle), QString::fromUtf8(runtime::kNotNumericText));
}

}  // namespace zelvo::ui
