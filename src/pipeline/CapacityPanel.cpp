/*
 * Builds the pipe capacity panel and passes its events to the volume calculation in Capacity.h.
 * The constructor lays out the labels, one option per table size, the text boxes and a Calculate
 * button. Picking a size shows the standard-dimensions label, has PipeSizeTexts write that size's
 * figures and then reruns PipeVolCalc, so the litres follow every pick. A mouse click in the wall,
 * internal diameter or length box empties the boxes that depend on it, and for the first two also
 * hides the standard label.
 */
#include "pipeline/CapacityPanel.h"

#include "pipeline/Capacity.h"
#include "ui/Design.h"
#include "ui/Look.h"
#include "ui/LocaleNumbers.h"
#include "ui/ShowOutcome.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <string>

namespace zelvo::pipeline {

using namespace zelvo::ui;

namespace {

constexpr std::uint32_t kPurple = 0x00800080;

}  // namespace

CapacityPanel::CapacityPanel(const PanelContext&, QWidget* parent) : Panel(parent)
{
    QWidget* panel = this;
    // Each Build step fills member pointers that the handlers use without checking. No handler can
    // run before the constructor returns, and by then every pointer is set.
    BuildLabels(panel);
    BuildSizes(panel);
    BuildBoxes(panel);

    Button* calculate = MakeButton(panel, "CmdPipevol", "Calculate", {5640, 3720, 1455, 375});
    // The button is left out of the tab order, so the Tab key passes it by.
    NoTabStop(calculate);
    connect(calculate, &QPushButton::clicked, this, &CapacityPanel::CmdPipevol_Click);
}

void CapacityPanel::BuildLabels(QWidget* panel)
{
    static const LabelDesign kLabels[] = {
        {.name = "Label1", .caption = "Pipeline Volumes", .at = {360, 120, 2175, 495}, .points = 12,
         .style = Bold | Underline, .title = true},
        {.name = "LblPipevolNom", .caption = "Nominal Pipeline Diameter", .at = {360, 2400, 1455, 495},
         .centred = true, .wrap = true},
        {.name = "LblPipevolWall", .caption = "Wall Thickness (mm)", .at = {2160, 2400, 975, 735},
         .centred = true, .wrap = true},
        {.name = "LblPipevolID", .caption = "Internal Diameter (mm)", .at = {3240, 2400, 975, 615},
         .centred = true, .wrap = true},
        {.name = "LblPipevolLngth", .caption = "Pipeline Length (metres)", .at = {4440, 2400, 975, 615},
         .centred = true, .wrap = true},
        {.name = "LblPipevolLtrs", .caption = "Pipeline Volume (litres)", .at = {5880, 2400, 855, 615},
         .centred = true, .wrap = true},
        {.name = "LblPipevolOD", .caption = "Outside Diameter (mm)", .at = {240, 3360, 1815, 255},
         .centred = true},
        {.name = "LblPipevolStd", .caption = "Standard Dimensions  (edit if required)",
         .at = {2400, 3600, 1695, 495}, .centred = true, .wrap = true},
    };
    MakeLabels(panel, kLabels);
    // This name must match the design entry above. The handlers use this pointer unchecked.
    LblPipevolStd_ = panel->findChild<QLabel*>("LblPipevolStd");
    SetTextColour(LblPipevolStd_, kPurple);
}

void CapacityPanel::BuildSizes(QWidget* panel)
{
    // Four columns by four rows, filled row by row: index = 4 × row + column.
    static constexpr int kLefts[] = {120, 1800, 3600, 5160};
    static constexpr int kTops[] = {360, 720, 1080, 1440};

    QGroupBox* frame = MakeFrame(panel, "FrmPLineVol", "Nominal Pipeline Diameter", {360, 480, 6735, 1815});
    // The loop bound comes from the table, so every index handed to OptPipevol_Click is a valid
    // PipeSizeTbl index. For example, i = 9 is column 1, row 2, which places it at left 1800, top
    // 1080.
    for (int i = 0; i < static_cast<int>(PipeSizeTbl.size()); ++i) {
        const std::string name = "OptPipevol_" + std::to_string(i);
        QRadioButton* option = MakeOption(frame, name.c_str(), ToQt(PipeSizeCaption(PipeSizeTbl[i])),
                                          {kLefts[i % 4], kTops[i / 4], 1455, 195});
        // Option 9 starts checked without a click, so no handler runs. The boxes get their first
        // texts from BuildBoxes instead.
        option->setChecked(i == 9);
        // Every pick counts, the selected size's too: it brings back its standard dimensions.
        connect(option, &QRadioButton::clicked, this, [this, i] { OptPipevol_Click(i); });
    }
}

void CapacityPanel::BuildBoxes(QWidget* panel)
{
    // In their tab order; only a mouse click in a box empties anything.
    static const InputRow<CapacityPanel> kInputs[] = {
        {.name = "TxtPipevolWall", .at = {2280, 3120, 735, 375}, .member = &CapacityPanel::TxtPipevolWall_,
         .click = &CapacityPanel::TxtPipevolWall_Click},
        {.name = "TxtPipevolID", .at = {3240, 3120, 975, 375}, .member = &CapacityPanel::TxtPipevolID_,
         .click = &CapacityPanel::TxtPipevolID_Click},
        {.name = "TxtPipevolLngth", .at = {4440, 3120, 975, 375}, .member = &CapacityPanel::TxtPipevolLngth_,
         .click = &CapacityPanel::TxtPipevolLngth_Click},
    };
    // Result rows get no click handler. The nominal size and outside diameter are written by size
    // picks and emptied by a click in the internal-diameter box.
    static const ResultRow<CapacityPanel> kResults[] = {
        {.name = "TxtPipevolNom", .at = {360, 2880, 1575, 375}, .member = &CapacityPanel::TxtPipevolNom_},
        {.name = "TxtPipevolLtrs", .at = {5640, 3120, 1455, 375}, .member = &CapacityPanel::TxtPipevolLtrs_},
        {.name = "TxtPipevolOD", .at = {360, 3600, 1575, 375}, .member = &CapacityPanel::TxtPipevolOD_},
    };
    MakeInputs<CapacityPanel>(this, panel, kInputs);
    MakeResults<CapacityPanel>(this, panel, kResults);
    // Only the volume is bold; the nominal size and outside diameter are read like the inputs.
    for (TextBox* shown : {TxtPipevolNom_, TxtPipevolOD_})
        shown->setFont(DesignFont("MS Sans Serif", 9.75));

    // The design's texts: the 12" size, one metre and its litres.
    const runtime::NumberFormat format = CurrentNumberFormat();
    // The nominal size is plain text and is set as it stands. The numbers below go through
    // DesignNumber, so their decimal separator follows the current locale.
    TxtPipevolNom_->setText("12\" NB (300NB)");
    TxtPipevolWall_->setText(DesignNumber("9.53", format));
    TxtPipevolID_->setText(DesignNumber("304.8", format));
    TxtPipevolLngth_->setText(DesignNumber("1.00", format));
    // The volume of one metre at 304.8 mm bore is π/4 × 0.3048² m² × 1 m ≈ 0.07297 m³, which is
    // about 73 litres.
    TxtPipevolLtrs_->setText(DesignNumber("73", format));
    TxtPipevolOD_->setText(DesignNumber("323.9", format));
}

void CapacityPanel::OptPipevol_Click(int Index)
{
    // Every pick brings the label back, since a pick replaces any edited dimensions with the
    // table's.
    LblPipevolStd_->setVisible(true);
    // PipeSizeTexts writes the length 1 and the size's figures into the boxes. The recalculation
    // below reads those new texts, so these two calls must stay in this order.
    ShowOutcome(this, PipeSizeTexts(Index, CurrentNumberFormat()));
    PipeVolCalc();
}

void CapacityPanel::CmdPipevol_Click()
{
    PipeVolCalc();
}

void CapacityPanel::PipeVolCalc()
{
    // The box texts are copied into strings first because PipeVolInputs holds string_views, which
    // need storage that lasts through the call.
    const std::string length = ToStd(TxtPipevolLngth_->text());
    const std::string outside = ToStd(TxtPipevolOD_->text());
    const std::string wall = ToStd(TxtPipevolWall_->text());
    const std::string internal = ToStd(TxtPipevolID_->text());
    // The qualified name calls the free function; without it the call would recurse into this
    // member.
    ShowOutcome(this, pipeline::PipeVolCalc({length, outside, wall, internal}, CurrentNumberFormat()));
}

void CapacityPanel::TxtPipevolID_Click()
{
    // Once the internal diameter is typed directly, the nominal size, wall and outside diameter no
    // longer describe it, so they are emptied. The calculation then uses the typed diameter. The
    // length is kept.
    LblPipevolStd_->setVisible(false);
    TxtPipevolNom_->clear();
    TxtPipevolWall_->clear();
    TxtPipevolLtrs_->clear();
    TxtPipevolOD_->clear();
}

void CapacityPanel::TxtPipevolLngth_Click()
{
    // Only the volume depends on the length, so every dimension stays.
    TxtPipevolLtrs_->clear();
}

void CapacityPanel::TxtPipevolWall_Click()
{
    // Editing the wall drops the internal diameter, so the next calculation works it out from the
    // kept outside diameter and the new wall. The length is emptied too and must be typed again.
    LblPipevolStd_->setVisible(false);
    TxtPipevolID_->clear();
    TxtPipevolLngth_->clear();
    TxtPipevolLtrs_->clear();
}

}  // namespace zelvo::pipeline
