#pragma once

#include "timecalc/DateCalc.h"
#include "ui/Panel.h"

#include <array>
#include <functional>

class QDateTimeEdit;
class QPushButton;

namespace zelvo::ui {
class TextBox;
}

namespace zelvo::timecalc {

class CalendarButton;

using Clock = ui::Clock;
using ClockReading = ui::ClockReading;

// The controls of the time panel and their handlers.
class TimePanel : public ui::Panel {
    Q_OBJECT
public:
    explicit TimePanel(const ui::PanelContext& context, QWidget* parent = nullptr);

    void PanelsSwitched() override { DateCalcNowReset(); }

    // Sets the From/To pickers and calendar buttons to the present; run after every tab switch.
    void DateCalcNowReset();

private:
    void Build();
    void DTPDateSet2_CloseUp();
    void DTPDateSet_CloseUp();
    void TxtDate_Click(int Index);
    void CmdDateElapse_Click();
    void CmdDateTo_Click();
    void CmdDateFrom_Click();
    ClockReading Present() const;
    // The day count of a date picker's day and a time picker's time of day.
    double ReadDateTime(int datePicker, int timePicker) const;
    SpanTexts Span() const;
    // Shows the outcome, then puts a computed end into its pickers.
    void ShowSpanOutcome(const SpanOutcome& result, int datePicker, int timePicker);

    QWidget* panel_;
    Clock clock_;

    // From date, From time, To date, To time.
    std::array<QDateTimeEdit*, 4> DTPDate_{};
    CalendarButton* DTPDateSet2_ = nullptr;  // From
    CalendarButton* DTPDateSet_ = nullptr;   // To
    // Elements 4, 5, 6 are the span (decimal hours, hours, minutes), 0 the decimal days.
    std::array<ui::TextBox*, 7> TxtDate_{};
    QPushButton* CmdDateFrom_ = nullptr;
    QPushButton* CmdDateTo_ = nullptr;
    QPushButton* CmdDateElapse_ = nullptr;
};

}  // namespace zelvo::timecalc
