#include "timecalc/CalendarButton.h"

#include <QCalendarWidget>
#include <QEvent>

namespace zelvo::timecalc {

CalendarButton::CalendarButton(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
}

void CalendarButton::mousePressEvent(QMouseEvent* event)
{
    // The calendar is built when the user first opens it, not with the window.
    MakeCalendar();
    QDateTimeEdit::mousePressEvent(event);
}

void CalendarButton::MakeCalendar()
{
    if (popup_)
        return;
    // Our calendar, connected before the popup connects it, so a pick is marked before the
    // popup acts on it and closes.
    auto* calendar = new QCalendarWidget(this);
    connect(calendar, &QCalendarWidget::clicked, this, [this] { picked_ = true; });
    connect(calendar, &QCalendarWidget::activated, this, [this] { picked_ = true; });
    setCalendarWidget(calendar);
    popup_ = calendar->window();
    popup_->installEventFilter(this);
}

bool CalendarButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != popup_)
        return QDateEdit::eventFilter(watched, event);
    if (event->type() == QEvent::Show) {
        openedOn_ = date();
        open_ = true;
        picked_ = false;
    } else if (event->type() == QEvent::HideToParent && open_) {
        // HideToParent comes after the popup's own hide handling, and may come twice.
        open_ = false;
        // Browsing the calendar moves the value as it goes; only a picked day may keep it.
        if (!picked_)
            setDate(openedOn_);
        emit closeUp();
    }
    return false;
}

}  // namespace zelvo::timecalc
