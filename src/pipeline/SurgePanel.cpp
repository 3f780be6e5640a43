/*
 * Builds the pipeline pressure surge panel: a title and explanatory text, four input boxes, one
 * result box and a Calculate button. Calculate gathers the four input texts in the order
 * kSurgeInputBoxes lists them and passes them, with the current number format, to SurgeCalc;
 * ShowOutcome then applies its outcome to the panel. A change in any input box empties the result
 * box, so a result does not stay beside inputs that were changed after it was shown.
 */
#include "pipeline/SurgePanel.h"

#include "pipeline/surge.h"
#include "ui/Design.h"
#include "ui/Look.h"
#include "ui/LocaleNumbers.h"
#include "ui/ShowOutcome.h"

#include <array>
#include <string>

namespace zelvo::pipeline {

using namespace zelvo::ui;

SurgePanel::SurgePanel(const PanelContext&, QWidget* parent) : Panel(parent)
{
    QWidget* panel = this;
    // The labels' indexes are not their boxes': LblSurge_2 names TxtSurge_0, and so on.
    static const LabelDesign kLabels[] = {
        {.name = "LblPressSurge", .caption = "Pipeline Pressure Surge", .at = {360, 120, 3015, 495},
         .points = 12, .style = Bold | Underline, .title = true},
        {.name = "LblSurge_1",
         .caption = "Limitation of flow rate to avoid the risk of a damaging pressure surge, as a precaution "
                    "against inadvertent rapid valve closure. Reference: ISGOTT 4th Edition 21.4.2.",
         .at = {120, 600, 6975, 615}, .centred = true, .wrap = true},
        {.name = "LblSurge_2", .caption = "Tolerable Surge Pressure (kPa)", .at = {1800, 1080, 1935, 375},
         .centred = true, .wrap = true},
        {.name = "LblSurge_0", .caption = "Pipeline Internal Diameter (mm)", .at = {1800, 1560, 1935, 375},
         .centred = true, .wrap = true},
        {.name = "LblSurge_3", .caption = "Liquid Density (kg/m3)", .at = {1680, 2040, 1935, 375},
         .centred = true, .wrap = true},
        {.name = "LblSurge_5", .caption = "Sound Velocity in Liquid (m/s)", .at = {1680, 2520, 1935, 375},
         .centred = true, .wrap = true},
        {.name = "LblSurge_4", .caption = "Maximum Tolerable Flow Rate (kl/hr)", .at = {1680, 3120, 1935, 375},
         .centred = true, .wrap = true},
    };
    MakeLabels(panel, kLabels);

    // Every change counts, typed or written by the program. No length limit.
    using Input = InputRow<SurgePanel>;
    // Each input row passes its own index to TxtSurge_Change, the one change handler all four
    // share.
    static const Input kInputs[] = {
        {.name = "TxtSurge_0", .at = {4200, 1080, 1335, 375}, .index = 0, .changeAt = &SurgePanel::TxtSurge_Change},
        {.name = "TxtSurge_1", .at = {4200, 1560, 1335, 375}, .index = 1, .changeAt = &SurgePanel::TxtSurge_Change},
        {.name = "TxtSurge_2", .at = {4200, 2040, 1335, 375}, .index = 2, .changeAt = &SurgePanel::TxtSurge_Change},
        {.name = "TxtSurge_3", .at = {4200, 2520, 1335, 375}, .index = 3, .changeAt = &SurgePanel::TxtSurge_Change},
    };
    static const ResultRow<SurgePanel> kResults[] = {
        {.name = "TxtSurge_4", .at = {4200, 3120, 1335, 375}, .member = &SurgePanel::TxtSurge_4_},
    };
    MakeInputs<SurgePanel>(this, panel, kInputs);
    MakeResults<SurgePanel>(this, panel, kResults);
    // The velocity box is looked up by the object name MakeInputs gave it. It starts at 1300
    // through DesignNumber, and its tooltip quotes the same figure.
    auto* velocity = findChild<QLineEdit*>("TxtSurge_3");
    velocity->setText(DesignNumber("1300"));
    velocity->setToolTip(WithDesignNumber("Sound velocity in petroleum = %1 m/s", "1300"));

    // Left out of the tab order, so Tab moves between the boxes and does not land on the button.
    Button* calculate = MakeButton(panel, "CmdSurgeCalc", "Calculate", {4200, 3720, 1455, 375});
    NoTabStop(calculate);
    connect(calculate, &QPushButton::clicked, this, &SurgePanel::CmdSurgeCalc_Click);
}

void SurgePanel::CmdSurgeCalc_Click()
{
    // The strings are held in texts so that the string_views in views stay valid until SurgeCalc
    // returns; views alone would point at temporaries.
    std::array<std::string, 4> texts;
    std::array<std::string_view, 4> views;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = ToStd(findChild<QLineEdit*>(kSurgeInputBoxes[i])->text());
        views[i] = texts[i];
    }
    ShowOutcome(this, SurgeCalc(views, CurrentNumberFormat()));
}

void SurgePanel::TxtSurge_Change(int Index)
{
    // Only the four input indexes empty the result; any other index leaves the result box as it
    // is.
    if (Index >= 0 && Index <= 3)
        TxtSurge_4_->clear();
}

}  // namespace zelvo::pipeline
