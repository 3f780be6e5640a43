#pragma once

#include <QDate>
#include <QDateEdit>

namespace zelvo::timecalc {

// A date-time picker shown as its calendar drop-down button alone. It holds a date and a time
// of day as wall-clock values (a date edit keeps them free of any zone, so no daylight-saving
// change can move or refuse one); the calendar changes only the date.
class CalendarButton : public QDateEdit {
    Q_OBJECT
public:
    explicit CalendarButton(QWidget* parent = nullptr);

signals:
    // The calendar has closed, whether or not a day was picked.
    void closeUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void MakeCalendar();

    QWidget* popup_ = nullptr;
    QDate openedOn_;
    bool open_ = false;
    bool picked_ = false;
};

}  // namespace zelvo::timecalc
