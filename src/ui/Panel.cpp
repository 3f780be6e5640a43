#include "ui/Panel.h"

#include "ui/Colours.h"
#include "ui/Controls.h"

namespace zelvo::ui {

QDateTime SystemClock()
{
    return QDateTime::currentDateTime();
}

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    SetBackground(this, kPanelGrey);
}

}  // namespace zelvo::ui
