/*
 * Reads the local wall clock as a plain date and time, and paints every panel grey.
 */
#include "ui/Panel.h"

#include "ui/Colours.h"
#include "ui/Controls.h"

#include <QDateTime>

namespace zelvo::ui {

ClockReading SystemClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), now.time()};
}

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    SetBackground(this, kPanelGrey);
}

}  // namespace zelvo::ui
