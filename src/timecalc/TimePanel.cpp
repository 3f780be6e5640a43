#include "timecalc/TimePanel.h"

#include <QWidget>

namespace zelvo::timecalc {

TimePanel::TimePanel(QWidget* panel, Clock clock) : QObject(panel), panel_(panel), clock_(std::move(clock)) {}

void TimePanel::DateCalcNowReset() {}

}  // namespace zelvo::timecalc
