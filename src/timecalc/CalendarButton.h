#pragma once

#include <QDateTimeEdit>

namespace zelvo::timecalc {

// A date-time picker shown as its calendar drop-down button alone. It holds a date and a time
// of day; the calendar changes only the date.
class CalendarButton : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit CalendarButton(QWidget* parent = nullptr);

signals:
    // The calendar has closed, whether or not a day was picked.
    void closeUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* popup_ = nullptr;
    QDateTime openedWith_;
    bool open_ = false;
    bool picked_ = false;
};

}  // namespace zelvo::timecalc
