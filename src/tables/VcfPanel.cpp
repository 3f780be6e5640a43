/*
 * Builds the volume correction panel and joins its controls to the Table 54 and DIN module held in
 * module_. The constructor creates the labels, the table and decimals frames, the input and result
 * boxes, and the calculate button. Each option row and input row names the member that holds its
 * control and the handler it calls. A calculation reads the density and temperature texts, the
 * selected table and the decimals, and shows the factor. It then works out the litres at 15 °C
 * from the factor text now in the result box, and any edit or new choice empties both results.
 */
#include "tables/VcfPanel.h"

#include "ui/Design.h"
#include "ui/Look.h"
#include "ui/LocaleNumbers.h"
#include "ui/ShowOutcome.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace zelvo::tables {

using namespace zelvo::ui;

namespace {

// Captions for the result label, one for each table; kCaption54B is also the label's first
// caption, since 54B starts selected.
constexpr const char* kCaption54A = "VCF Result - ASTM Table 54A";
constexpr const char* kCaption54B = "VCF Result - ASTM Table 54B";
constexpr const char* kCaption54D = "VCF Result - ASTM Table 54D";
constexpr const char* kCaptionDin = "VCF Result - DIN 51 757";

}  // namespace

VcfPanel::VcfPanel(const PanelContext&, QWidget* parent) : Panel(parent)
{
    QWidget* panel = this;
    // Created back to front: the two title labels lie under the table frame.
    BuildLabels(panel);
    BuildOptions(panel);
    BuildBoxes(panel);

    Button* calculate = MakeButton(panel, "btnVCFCALC", "Calculate VCF and Litres", {4680, 2040, 2295, 615});
    SetBackground(calculate, kCalcBlue);
    NoTabStop(calculate);
    connect(calculate, &QPushButton::clicked, this, &VcfPanel::btnVCFCALC_Click);
}

void VcfPanel::BuildLabels(QWidget* panel)
{
    static const LabelDesign kLabels[] = {
        {.name = "lblVCFFORM1", .caption = "Volume Correction Factor", .at = {360, 0, 3975, 615},
         .points = 12, .style = Bold | Underline, .title = true},
        {.name = "lblVCFFORM2", .caption = "Observed volume to volume at 15ºC", .at = {360, 360, 3735, 375},
         .points = 9.75, .style = Bold, .title = true},
        {.name = "LblLitresObs", .caption = "Litres Observed (optional input)", .at = {360, 2040, 2535, 255}},
        {.name = "lblVCFDENSITY", .caption = "Density @ 15ºC (kg/m³)?", .at = {360, 2760, 2415, 255}},
        {.name = "lblVCFRESULT", .caption = kCaption54B, .at = {4680, 2760, 2295, 255}, .centred = true},
        {.name = "lblVCFTEMP", .caption = "Temperature (ºC)?", .at = {360, 3480, 1455, 255}},
        {.name = "LblLitresSTD", .caption = "Litres @ 15°C", .at = {4680, 3480, 2295, 255}, .centred = true},
    };
    MakeLabels(panel, kLabels);
    // The label is looked up by the name given in kLabels, because ShowTable recaptions it
    // whenever the table changes.
    lblVCFRESULT_ = panel->findChild<QLabel*>("lblVCFRESULT");
}

void VcfPanel::BuildOptions(QWidget* panel)
{
    using Row = OptionRow<VcfPanel>;
    static const Row kTables[] = {
        {.name = "OptVCFTableA", .caption = "54A - Crude Oils", .at = {240, 240, 1455, 195},
         .member = &VcfPanel::OptVCFTableA_, .click = &VcfPanel::OptVCFTableA_Click},
        {.name = "OptVCFTableB", .caption = "54B - Generalised Products", .at = {240, 480, 2295, 195},
         .selected = true, .member = &VcfPanel::OptVCFTableB_, .click = &VcfPanel::OptVCFTableB_Click},
        {.name = "OptVCFTableD", .caption = "54D - Lube Oils", .at = {240, 720, 1455, 195},
         .member = &VcfPanel::OptVCFTableD_, .click = &VcfPanel::OptVCFTableD_Click},
        {.name = "OptDin51", .caption = "DIN 51 757B/G - General Light Products (LPG)", .at = {240, 960, 3735, 195},
         .member = &VcfPanel::OptDin51_, .click = &VcfPanel::OptDin51_Click},
    };
    // Four places starts selected, which matches the first branch of the decimals choice in
    // btnVCFCALC_Click.
    static const Row kDecimals[] = {
        {.name = "OptVCFDecimals4", .caption = "4 decimal places", .at = {360, 240, 1575, 255},
         .selected = true, .member = &VcfPanel::OptVCFDecimals4_, .click = &VcfPanel::OptVCFDecimals4_Click},
        {.name = "OptVCFDecimals5", .caption = "5 decimal places", .at = {360, 600, 1575, 255},
         .member = &VcfPanel::OptVCFDecimals5_, .click = &VcfPanel::OptVCFDecimals5_Click},
    };
    MakeOptions<VcfPanel>(this, MakeFrame(panel, "FrmVCFTABLE", "VCF Table?", {360, 600, 4095, 1335}), kTables);
    MakeOptions<VcfPanel>(this, MakeFrame(panel, "frmVCFDecimals", "VCF Decimal Places?", {4680, 840, 2295, 975}),
                          kDecimals);
}

void VcfPanel::BuildBoxes(QWidget* panel)
{
    // In their tab order. Every change counts, typed or written by the program (a refusal empties a box).
    static const InputRow<VcfPanel> kInputs[] = {
        {.name = "TxtLitresObs", .at = {360, 2280, 1695, 375}, .maxLength = 15,
         .member = &VcfPanel::TxtLitresObs_, .change = &VcfPanel::TxtLitresObs_Change},
        {.name = "txtVCFDENSITY", .at = {360, 3000, 1695, 375}, .maxLength = 6,
         .member = &VcfPanel::txtVCFDENSITY_, .change = &VcfPanel::txtVCFDENSITY_Change},
        {.name = "txtVCFTEMP", .at = {360, 3720, 1695, 375}, .maxLength = 6,
         .member = &VcfPanel::txtVCFTEMP_, .change = &VcfPanel::txtVCFTEMP_Change},
    };
    static const ResultRow<VcfPanel> kResults[] = {
        {.name = "txtVCFRESULT", .at = {4680, 3000, 2295, 375}, .member = &VcfPanel::txtVCFRESULT_},
        {.name = "TxtLitresSTD", .at = {4680, 3720, 2295, 375}, .member = &VcfPanel::TxtLitresSTD_},
    };
    MakeInputs<VcfPanel>(this, panel, kInputs);
    MakeResults<VcfPanel>(this, panel, kResults);
}

void VcfPanel::FocusFirstInput()
{
    txtVCFDENSITY_->setFocus(Qt::OtherFocusReason);
}

// The four table buttons share one frame, so at most one is checked; DIN is the fallback whenever
// none of the first three is checked.
VcfTable VcfPanel::SelectedTable() const
{
    if (OptVCFTableA_->isChecked())
        return VcfTable::A54;
    if (OptVCFTableB_->isChecked())
        return VcfTable::B54;
    if (OptVCFTableD_->isChecked())
        return VcfTable::D54;
    return VcfTable::Din51757;
}

void VcfPanel::btnVCFCALC_Click()
{
    const std::string density = ToStd(txtVCFDENSITY_->text());
    const std::string temperature = ToStd(txtVCFTEMP_->text());
    // Any state other than the four-place button being checked gives five places.
    const VcfDecimals decimals = OptVCFDecimals4_->isChecked() ? VcfDecimals::Four : VcfDecimals::Five;
    // The texts go to the module unread; its refusals and messages reach the user through
    // ShowOutcome.
    ShowOutcome(this, VcfCalculate(module_, SelectedTable(), density, temperature, decimals, CurrentNumberFormat()));
    // This must run after the factor is shown, because it reads the rounded factor from
    // txtVCFRESULT_, so the litres agree with what the user reads. When the box holds no number,
    // for example after a refusal, the litres box gets nothing.
    ShowLitres();
}

void VcfPanel::ShowLitres()
{
    ShowOutcome(this, VcfLitresAt15(ToStd(txtVCFRESULT_->text()), ToStd(TxtLitresObs_->text()),
                                    CurrentNumberFormat()));
}

// This is called from every change handler, including for changes the program writes, so neither
// result outlives the inputs it came from.
void VcfPanel::EmptyResults()
{
    txtVCFRESULT_->clear();
    TxtLitresSTD_->clear();
}

// The results are emptied before the caption changes, so a factor never stays under the caption of
// another table.
void VcfPanel::ShowTable(const QString& caption)
{
    EmptyResults();
    lblVCFRESULT_->setText(caption);
}

void VcfPanel::OptVCFTableA_Click()
{
    ShowTable(kCaption54A);
}

void VcfPanel::OptVCFTableB_Click()
{
    ShowTable(kCaption54B);
}

void VcfPanel::OptVCFTableD_Click()
{
    ShowTable(kCaption54D);
}

// So that a DIN factor never stands under a Table 54 caption.
void VcfPanel::OptDin51_Click()
{
    ShowTable(kCaptionDin);
}

// A factor shown to the other number of places no longer matches the choice, so it is cleared; the
// next Calculate rounds again.
void VcfPanel::OptVCFDecimals4_Click()
{
    EmptyResults();
}

void VcfPanel::OptVCFDecimals5_Click()
{
    EmptyResults();
}

void VcfPanel::txtVCFDENSITY_Change()
{
    EmptyResults();
}

void VcfPanel::txtVCFTEMP_Change()
{
    EmptyResults();
}

// The factor does not depend on the observed litres, yet it is emptied as well, and both results
// come back together on the next Calculate.
void VcfPanel::TxtLitresObs_Change()
{
    EmptyResults();
}

}  // namespace zelvo::tables
