#include "timecalc/TimePanel.h"

#include "ui/Controls.h"
#include "ui/PickerKeys.h"
#include "ui/LocaleNumbers.h"
#include "ui/Look.h"
#include "ui/ShowOutcome.h"
#include "timecalc/CalendarButton.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTimeEdit>

namespace zelvo::timecalc {

using namespace zelvo::ui;

namespace {

// The values stored in the design, shown until the first tab switch.
const QDate kDesignDate{2002, 8, 28};
const QTime kDesignTime{12, 0};
const QTime kMidnight{0, 0};

// Both ends of the span have the same frame and pickers, at the same places inside the frame.
struct EndDesign {
    const char* frame;
    const char* caption;
    int frameTop;
    const char* calendarButton;
    int datePicker;  // index into DTPDate
    int timePicker;
};
constexpr EndDesign kEnds[] = {
    {"FrmDate_0", "From", 480, "DTPDateSet2", 0, 1},
    {"FrmDate_1", "To", 1560, "DTPDateSet", 2, 3},
};
constexpr Twips kCalendarButtonAt{240, 360, 255, 375};  // narrow: only the drop-down button shows
constexpr Twips kDatePickerAt{480, 360, 1695, 375};
constexpr Twips kTimePickerAt{2400, 360, 1695, 375};

const LabelDesign kSpanLabels[] = {
    {"LblDate_7", "Hours", {240, 360, 1575, 255}, 8.25, Plain, false, true},
    {"LblDate_8", "Minutes", {2040, 360, 1575, 255}, 8.25, Plain, false, true},
    {"LblDate_6", "Decimal hours", {4080, 360, 1575, 255}, 8.25, Plain, false, true},
};

// On the panel, over the lower part of the "Elapsed" frame, each under its label.
struct BoxDesign {
    const char* name;
    int index;
    Twips at;
};
constexpr BoxDesign kSpanBoxes[] = {
    {"TxtDate_5", 5, {1440, 3240, 1575, 375}},
    {"TxtDate_6", 6, {3240, 3240, 1575, 375}},
    {"TxtDate_4", 4, {5280, 3240, 1575, 375}},
};

// The pickers span 1601 to 9999, so a two-digit year in the locale's short date would be
// ambiguous; it is shown with four digits.
QString ShortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// Every picker is a date edit or a time edit, which holds a plain wall-clock date and time of
// day. A value goes in as a date and a time: a zoned date-time would be converted on the way
// in, which moves the day east of UTC and is refused on a day without a local midnight.
void SetPicker(QDateTimeEdit* picker, const QDate& date, const QTime& time)
{
    picker->setDate(date);
    picker->setTime(time);
}

template <typename Picker>
Picker* Placed(Picker* picker, const QString& name, const Twips& at)
{
    picker->setObjectName(name);
    Place(picker, at);
    picker->setFont(DesignFont("MS Sans Serif", 8.25));
    picker->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    return picker;
}

// A calendar button shows no text of its own: what is typed after its calendar goes to the date
// picker that shows the date.
void FocusAfterCalendar(QWidget* button, QWidget* datePicker)
{
    if (button->hasFocus())
        datePicker->setFocus(Qt::OtherFocusReason);
}

}  // namespace

TimePanel::TimePanel(const PanelContext& context, QWidget* parent)
    : Panel(parent), panel_(this), clock_(context.clock)
{
    Build();
}

void TimePanel::Build()
{
    // Created in the design's front-to-back order, so the span boxes lie above the frame.
    auto* title = MakeLabel(panel_, "Label2", "Time Calculations", {120, 120, 3375, 375});
    title->setFont(DesignFont("MS Sans Serif", 12, Bold | Underline));
    SetTextColour(title, kWindowText);

    const QString dateFormat = ShortDateFormat();
    for (const EndDesign& end : kEnds) {
        QGroupBox* frame = MakeFrame(panel_, end.frame, end.caption, {1200, end.frameTop, 4335, 975});
        frame->setFont(DesignFont("MS Sans Serif", 9.75, Bold));

        auto* button = Placed(new CalendarButton(frame), QString::fromLatin1(end.calendarButton),
                              kCalendarButtonAt);
        button->setDisplayFormat(dateFormat);
        SetPicker(button, kDesignDate, kMidnight);
        NoTabStop(button);

        auto* date = Placed(MakeDatePicker(frame), QStringLiteral("DTPDate_%1").arg(end.datePicker),
                            kDatePickerAt);
        date->setDisplayFormat(dateFormat);
        SetPicker(date, kDesignDate, kMidnight);
        DTPDate_[end.datePicker] = date;

        auto* time = Placed(MakeTimePicker(frame), QStringLiteral("DTPDate_%1").arg(end.timePicker),
                            kTimePickerAt);
        time->setDisplayFormat(QStringLiteral("H:mm"));
        time->setTime(kDesignTime);
        DTPDate_[end.timePicker] = time;

        (end.datePicker == 0 ? DTPDateSet2_ : DTPDateSet_) = button;
    }
    connect(DTPDateSet2_, &CalendarButton::closeUp, this, &TimePanel::DTPDateSet2_CloseUp);
    connect(DTPDateSet_, &CalendarButton::closeUp, this, &TimePanel::DTPDateSet_CloseUp);

    QGroupBox* elapse = MakeFrame(panel_, "FrmDateElapse", "Elapsed", {1200, 2640, 5895, 1095});
    elapse->setFont(DesignFont("MS Sans Serif", 9.75, Bold));
    for (const LabelDesign& label : kSpanLabels)
        MakeLabel(elapse, label);
    SetTextColour(MakeLine(elapse, "Line2", 3840, 240, 3840, 960), kInactiveTitle);

    for (const BoxDesign& box : kSpanBoxes)
        TxtDate_[box.index] = MakeInputBox(panel_, box.name, box.at);
    TxtDate_[0] = MakeResultBox(panel_, "TxtDate_0", {1440, 3840, 1575, 375}, kPanelGrey);
    TxtDate_[0]->setFont(DesignFont("MS Sans Serif", 9.75));
    for (int index : {0, 4, 5, 6})
        connect(TxtDate_[index], &TextBox::clicked, this, [this, index] { TxtDate_Click(index); });
    MakeLabel(panel_, LabelDesign{"LblDate_0", "Decimal days", {3120, 3960, 1095, 255}});

    CmdDateFrom_ = MakeButton(panel_, "CmdDateFrom", "Calculate", {120, 840, 975, 495});
    CmdDateTo_ = MakeButton(panel_, "CmdDateTo", "Calculate", {120, 1920, 975, 495});
    CmdDateElapse_ = MakeButton(panel_, "CmdDateElapse", "Calculate", {120, 3000, 975, 495});
    for (QPushButton* button : {CmdDateFrom_, CmdDateTo_, CmdDateElapse_})
        NoTabStop(button);
    connect(CmdDateFrom_, &QPushButton::clicked, this, &TimePanel::CmdDateFrom_Click);
    connect(CmdDateTo_, &QPushButton::clicked, this, &TimePanel::CmdDateTo_Click);
    connect(CmdDateElapse_, &QPushButton::clicked, this, &TimePanel::CmdDateElapse_Click);

    QWidget* tabOrder[] = {DTPDate_[0], DTPDate_[1], DTPDate_[2], DTPDate_[3],
                           TxtDate_[5], TxtDate_[6], TxtDate_[4]};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

ClockReading TimePanel::Present() const
{
    // The present to the second, as the system clock gives it: a time of 23:59:59.9 is
    // still the old day and the old minute.
    const ClockReading now = clock_();
    return {now.date, QTime(now.time.hour(), now.time.minute(), now.time.second())};
}

void TimePanel::DateCalcNowReset()
{
    // One reading of the clock per picker, in this order: a reset that runs across midnight
    // may leave From on the old day and To on the new one.
    SetPicker(DTPDate_[0], Present().date, kMidnight);
    SetPicker(DTPDate_[2], Present().date, kMidnight);
    const QTime fromTime = Present().time;
    DTPDate_[1]->setTime(QTime(fromTime.hour(), fromTime.minute()));
    const QTime toTime = Present().time;
    DTPDate_[3]->setTime(QTime(toTime.hour(), toTime.minute()));
    const ClockReading toButton = Present();
    SetPicker(DTPDateSet_, toButton.date, toButton.time);
    const ClockReading fromButton = Present();
    SetPicker(DTPDateSet2_, fromButton.date, fromButton.time);
}

void TimePanel::DTPDateSet2_CloseUp()
{
    SetPicker(DTPDate_[0], DTPDateSet2_->date(), DTPDateSet2_->time());
    FocusAfterCalendar(DTPDateSet2_, DTPDate_[0]);
}

void TimePanel::DTPDateSet_CloseUp()
{
    SetPicker(DTPDate_[2], DTPDateSet_->date(), DTPDateSet_->time());
    FocusAfterCalendar(DTPDateSet_, DTPDate_[2]);
}

void TimePanel::TxtDate_Click(int Index)
{
    // A span is given either as hours and minutes or as decimal hours; entering one way
    // empties the other. A click in the decimal days changes nothing.
    switch (Index) {
    case 5:
    case 6:
        TxtDate_[4]->clear();
        break;
    case 4:
        TxtDate_[5]->clear();
        TxtDate_[6]->clear();
        break;
    default:
        break;
    }
}

double TimePanel::ReadDateTime(int datePicker, int timePicker) const
{
    // Only the date of the one and the time of day of the other count.
    const QDate date = DTPDate_[datePicker]->date();
    const QTime time = DTPDate_[timePicker]->time();
    return DayCount({date.year(), date.month(), date.day()}, {time.hour(), time.minute(), time.second()});
}

SpanTexts TimePanel::Span() const
{
    return {ToStd(TxtDate_[4]->text()), ToStd(TxtDate_[5]->text()), ToStd(TxtDate_[6]->text())};
}

void TimePanel::ShowSpanOutcome(const SpanOutcome& result, int datePicker, int timePicker)
{
    ShowOutcome(this, result.outcome);
    if (!result.end)
        return;
    // Set as values, never as two-digit-year text, so no locale can move the day.
    const PickerDateTime& end = *result.end;
    SetPicker(DTPDate_[datePicker], QDate(end.day.year, end.day.month, end.day.day), kMidnight);
    DTPDate_[timePicker]->setTime(QTime(end.hour, end.minute));
}

void TimePanel::CmdDateElapse_Click()
{
    const double to = ReadDateTime(2, 3);
    const double from = ReadDateTime(0, 1);
    ShowOutcome(this, DateElapse(from, to, CurrentNumberFormat()));
}

void TimePanel::CmdDateTo_Click()
{
    ShowSpanOutcome(DateTo(ReadDateTime(0, 1), Span(), CurrentNumberFormat()), 2, 3);
}

void TimePanel::CmdDateFrom_Click()
{
    ShowSpanOutcome(DateFrom(ReadDateTime(2, 3), Span(), CurrentNumberFormat()), 0, 1);
}

}  // namespace zelvo::timecalc
