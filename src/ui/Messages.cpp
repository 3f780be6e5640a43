#include "ui/Messages.h"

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
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void numbertest()
{
    ShowWarning(QStringLiteral("Input error"), QStringLiteral("Input must be numeric"));
}

}  // namespace zelvo::ui
