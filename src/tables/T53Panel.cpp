/*
 * Builds the density-correction panel (labels, table options, hydrometer check box, two input
 * boxes, a result box and a convert button) and wires their signals. The convert button passes the
 * typed texts, the selected table, the hydrometer choice and the current number format to the
 * owned T53 module, and ShowOutcome reports what comes back. Every other handler empties the
 * result box, and the table choices also change the result caption, so a shown density always
 * matches the current inputs and choices.
 */
#include "tables/T53Panel.h"

#include "ui/Design.h"
#include "ui/Look.h"
#include "ui/LocaleNumbers.h"
#include "ui/ShowOutcome.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace zelvo::tables {

using namespace zelvo::ui;

namespace {

// The result caption names the chosen table; the label starts with the 53B caption because option
// B starts selected.
constexpr const char* kCaption53A = "Density @ 15ºC (kg/m³) - ASTM Table 53A";
constexpr const char* kCaption53B = "Density @ 15ºC (kg/m³) - ASTM Table 53B";
constexpr const char* kCaption53D = "Density @ 15ºC (kg/m³) - ASTM Table 53D";

}  // namespace

// The context is not used; the panel only needs its parent.
T53Panel::T53Panel(const PanelContext&, QWidget* parent) : Panel(parent)
{
    QWidget* panel = this;
    // Created back to front: the titles lie under the table frame, the check box over it.
    BuildLabels(panel);
    BuildTableFrame(panel);

    ChkT53Hydrometer_ = MakeCheck(panel, "ChkT53Hydrometer", "Incorporate hydrometer correction",
                                  {3360, 1200, 2775, 315});
    ChkT53Hydrometer_->setChecked(true);
    // After the designed tick, so only the user's toggling (mouse or space bar) empties the result.
    connect(ChkT53Hydrometer_, &QCheckBox::toggled, this, &T53Panel::ChkT53Hydrometer_Click);

    BuildBoxes(panel);

    // Kept out of the tab order, so focus moves only between the input boxes.
    Button* convert = MakeButton(panel, "btnT53Calc", "Convert Density", {3960, 2280, 2295, 615});
    SetBackground(convert, kCalcBlue);
    NoTabStop(convert);
    connect(convert, &QPushButton::clicked, this, &T53Panel::btnT53Calc_Click);
}

void T53Panel::BuildLabels(QWidget* panel)
{
    static const LabelDesign kLabels[] = {
        {.name = "lblT53FORM1", .caption = "Density Correction", .at = {360, 120, 3975, 615}, .points = 12,
         .style = Bold | Underline, .title = true},
        {.name = "lblT53FORM2", .caption = "Observed density to density at 15ºC", .at = {360, 480, 3735, 375},
         .points = 9.75, .style = Bold, .title = true},
        {.name = "LblT53Density", .caption = "Observed Density (kg/m³)?", .at = {360, 2160, 2415, 255}},
        {.name = "lblT53Temp", .caption = "Temperature (ºC)?", .at = {360, 3120, 1455, 255}},
        {.name = "lblT53Result", .caption = kCaption53B, .at = {3600, 3120, 3255, 255}, .centred = true},
    };
    MakeLabels(panel, kLabels);
    // Looked up by name after MakeLabels creates it, because ShowTable rewrites this caption on
    // each table choice.
    lblT53Result_ = panel->findChild<QLabel*>("lblT53Result");
}

void T53Panel::BuildTableFrame(QWidget* panel)
{
    // B is the preselected table, matching the label's starting caption; each option runs its own
    // click handler, which sets the caption.
    static const OptionRow<T53Panel> kTables[] = {
        {.name = "OptT53TableA", .caption = "53A - Crude Oils", .at = {240, 240, 1455, 195},
         .member = &T53Panel::OptT53TableA_, .click = &T53Panel::OptT53TableA_Click},
        {.name = "OptT53TableB", .caption = "53B - Generalised Products", .at = {240, 480, 2295, 195},
         .selected = true, .member = &T53Panel::OptT53TableB_, .click = &T53Panel::OptT53TableB_Click},
        {.name = "OptT53TableD", .caption = "53D - Lube Oils", .at = {240, 720, 1455, 195},
         .member = &T53Panel::OptT53TableD_, .click = &T53Panel::OptT53TableD_Click},
    };
    MakeOptions<T53Panel>(this, MakeFrame(panel, "FrmT53TABLE", "Density Table?", {360, 840, 5895, 1095}), kTables);
}

void T53Panel::BuildBoxes(QWidget* panel)
{
    // In their tab order. Every change counts, typed or written by the program (a refusal empties a box).
    static const InputRow<T53Panel> kInputs[] = {
        {.name = "TxtT53Density", .at = {360, 2520, 1695, 375}, .maxLength = 6,
         .member = &T53Panel::TxtT53Density_, .change = &T53Panel::TxtT53Density_Change},
        {.name = "TxtT53Temp", .at = {360, 3480, 1695, 375}, .maxLength = 6,
         .member = &T53Panel::TxtT53Temp_, .change = &T53Panel::TxtT53Temp_Change},
    };
    // The result box has no change handler, so writing a result does not empty it.
    static const ResultRow<T53Panel> kResults[] = {
        {.name = "txtT53Result", .at = {3960, 3480, 2295, 375}, .member = &T53Panel::txtT53Result_},
    };
    MakeInputs<T53Panel>(this, panel, kInputs);
    MakeResults<T53Panel>(this, panel, kResults);
}

// D is the fallback whenever neither A nor B is checked.
T53Table T53Panel::SelectedTable() const
{
    if (OptT53TableA_->isChecked())
        return T53Table::A;
    if (OptT53TableB_->isChecked())
        return T53Table::B;
    return T53Table::D;
}

void T53Panel::btnT53Calc_Click()
{
    // Every check, refusal and message comes from the module; the panel only converts the texts
    // and shows the outcome.
    ShowOutcome(this, module_.Dens53Calc(ToStd(TxtT53Density_->text()), ToStd(TxtT53Temp_->text()), SelectedTable(),
                                   ChkT53Hydrometer_->isChecked(), CurrentNumberFormat()));
}

// Emptying comes before the caption change, so an old result never appears under another table's
// caption.
void T53Panel::ShowTable(const QString& caption)
{
    txtT53Result_->clear();
    lblT53Result_->setText(caption);
}

void T53Panel::OptT53TableA_Click()
{
    ShowTable(QString::fromUtf8(kCaption53A));
}

void T53Panel::OptT53TableB_Click()
{
    ShowTable(QString::fromUtf8(kCaption53B));
}

void T53Panel::OptT53TableD_Click()
{
    ShowTable(QString::fromUtf8(kCaption53D));
}

// Any change to the hydrometer choice invalidates the shown density.
void T53Panel::ChkT53Hydrometer_Click()
{
    txtT53Result_->clear();
}

// Because program writes also count as changes, a refusal that empties this box also empties the
// result.
void T53Panel::TxtT53Density_Change()
{
    txtT53Result_->clear();
}

// Same rule for the temperature box: any change empties the result.
void T53Panel::TxtT53Temp_Change()
{
    txtT53Result_->clear();
}

}  // namespace zelvo::tables
