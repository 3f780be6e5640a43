#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>

namespace zelvo::timecalc {

// The present date and time; tests pin it.
using Clock = std::function<QDateTime()>;

// The controls of the time panel and their handlers.
class TimePanel : public QObject {
    Q_OBJECT
public:
    TimePanel(QWidget* panel, Clock clock);

    // Sets the From/To pickers and calendar buttons to the present; run after every tab switch.
    void DateCalcNowReset();

private:
    QWidget* panel_;
    Clock clock_;
};

}  // namespace zelvo::timecalc
