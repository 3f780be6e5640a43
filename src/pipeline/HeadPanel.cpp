/*
 * Builds the head-pressure panel and connects it to HeadCalc. Both inputs share TxtHead_Change and
 * are told apart by their index; any change to either empties the pressure. The button reads the
 * two boxes by the names Head.h exports, so the layout and the calculation agree on which box is
 * which. ShowOutcome then applies the result or the refusal.
 */
#include "pipeline/HeadPanel.h"

#include "pipeline/Head.h"
#include "ui/Design.h"
#include "ui/Look.h"
#include "ui/LocaleNumbers.h"
#include "ui/ShowOutcome.h"

namespace zelvo::pipeline {

using namespace zelvo::ui;

HeadPanel::HeadPanel(const PanelContext&, QWidget* parent) : Panel(parent)
{
    QWidget* panel = this;
    static const LabelDesign kLabels[] = {
        {.name = "lblHead_0", .caption = "Head Pressure", .at = {240, 120, 1935, 375}, .points = 12,
         .style = Bold | Underline, .title = true},
        {.name = "lblHead_1", .caption = "Height of Liquid Column (m)", .at = {960, 840, 2175, 255}},
        {.name = "lblHead_2", .caption = "Liquid Density (kg/m3)", .at = {960, 1560, 1695, 255}},
        {.name = "lblHead_3", .caption = "Head Pressure (kPa)", .at = {960, 2400, 1815, 255}},
    };
    MakeLabels(panel, kLabels);

    // Every change counts, typed or written by the program.
    static const InputRow<HeadPanel> kInputs[] = {
        {.name = "TxtHead_0", .at = {3480, 720, 1695, 375}, .maxLength = 15, .index = 0,
         .changeAt = &HeadPanel::TxtHead_Change},
        {.name = "TxtHead_1", .at = {3480, 1440, 1695, 375}, .maxLength = 15, .index = 1,
         .changeAt = &HeadPanel::TxtHead_Change},
    };
    static const ResultRow<HeadPanel> kResults[] = {
        {.name = "TxtHead_2", .at = {3480, 2280, 1695, 375}, .member = &HeadPanel::TxtHead_2_,
         .background = kPanelGrey},
    };
    MakeInputs<HeadPanel>(this, panel, kInputs);
    MakeResults<HeadPanel>(this, panel, kResults);
    // The pressure is shown in a larger bold face than the inputs.
    TxtHead_2_->setFont(DesignFont("MS Sans Serif", 12, Bold));
    // The pressure is read-only but, unlike most results, the Tab key reaches it after the inputs.
    TxtHead_2_->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(findChild<QWidget*>("TxtHead_1"), TxtHead_2_);

    Button* calculate = MakeButton(panel, "CmdHeadCalc", "Calculate Head Pressure", {3240, 3240, 2295, 615});
    SetBackground(calculate, kCalcBlue);
    // The button stays out of the tab order, so Tab goes from the density straight to the
    // pressure.
    NoTabStop(calculate);
    connect(calculate, &QPushButton::clicked, this, &HeadPanel::CmdHeadCalc_Click);
}

void HeadPanel::CmdHeadCalc_Click()
{
    // The boxes are looked up by object name rather than kept as members. The names come from
    // kHeadInputBoxes, so they match the input rows above.
    const auto text = [this](const char* box) { return ToStd(findChild<QLineEdit*>(box)->text()); };
    ShowOutcome(this, HeadCalc(text(kHeadInputBoxes[0]), text(kHeadInputBoxes[1]), CurrentNumberFormat()));
}

void HeadPanel::TxtHead_Change(int Index)
{
    // Only indices 0 and 1 are wired above, so this test passes on every call from those rows. Any
    // other index leaves the pressure alone.
    if (Index == 0 || Index == 1)
        TxtHead_2_->clear();
}

}  // namespace zelvo::pipeline
