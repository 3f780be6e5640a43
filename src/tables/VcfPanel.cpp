#include "tables/VcfPanel.h"

#include "ui/Controls.h"
#include "ui/Look.h"
#include "ui/LocaleNumbers.h"
#include "ui/Messages.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <span>

namespace zelvo::tables {

using namespace zelvo::ui;

namespace {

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

    QWidget::setTabOrder(TxtLitresObs_, txtVCFDENSITY_);
    QWidget::setTabOrder(txtVCFDENSITY_, txtVCFTEMP_);
}

void VcfPanel::BuildLabels(QWidget* panel)
{
    static const LabelDesign kLabels[] = {
        {"lblVCFFORM1", "Volume Correction Factor", {360, 0, 3975, 615}, 12, Bold | Underline, true},
        {"lblVCFFORM2", "Observed volume to volume at 15ºC", {360, 360, 3735, 375}, 9.75, Bold, true},
        {"LblLitresObs", "Litres Observed (optional input)", {360, 2040, 2535, 255}},
        {"lblVCFDENSITY", "Density @ 15ºC (kg/m³)?", {360, 2760, 2415, 255}},
        {"lblVCFRESULT", kCaption54B, {4680, 2760, 2295, 255}, 8.25, Plain, false, true},
        {"lblVCFTEMP", "Temperature (ºC)?", {360, 3480, 1455, 255}},
        {"LblLitresSTD", "Litres @ 15°C", {4680, 3480, 2295, 255}, 8.25, Plain, false, true},
    };
    for (const LabelDesign& d : kLabels)
        MakeLabel(panel, d);
    lblVCFRESULT_ = panel->findChild<QLabel*>("lblVCFRESULT");
}

void VcfPanel::BuildOptions(QWidget* panel)
{
    struct OptionDesign {
        const char* name;
        const char* caption;
        Twips at;
        bool selected;
        QRadioButton* VcfPanel::*member;
        void (VcfPanel::*click)();
    };
    static const OptionDesign kTables[] = {
        {"OptVCFTableA", "54A - Crude Oils", {240, 240, 1455, 195}, false, &VcfPanel::OptVCFTableA_,
         &VcfPanel::OptVCFTableA_Click},
        {"OptVCFTableB", "54B - Generalised Products", {240, 480, 2295, 195}, true, &VcfPanel::OptVCFTableB_,
         &VcfPanel::OptVCFTableB_Click},
        {"OptVCFTableD", "54D - Lube Oils", {240, 720, 1455, 195}, false, &VcfPanel::OptVCFTableD_,
         &VcfPanel::OptVCFTableD_Click},
        {"OptDin51", "DIN 51 757B/G - General Light Products (LPG)", {240, 960, 3735, 195}, false,
         &VcfPanel::OptDin51_, &VcfPanel::OptDin51_Click},
    };
    static const OptionDesign kDecimals[] = {
        {"OptVCFDecimals4", "4 decimal places", {360, 240, 1575, 255}, true, &VcfPanel::OptVCFDecimals4_,
         &VcfPanel::OptVCFDecimals4_Click},
        {"OptVCFDecimals5", "5 decimal places", {360, 600, 1575, 255}, false, &VcfPanel::OptVCFDecimals5_,
         &VcfPanel::OptVCFDecimals5_Click},
    };

    auto frame = [&](const char* name, const char* caption, const Twips& at,
                     std::span<const OptionDesign> options) {
        QGroupBox* box = MakeFrame(panel, name, caption, at);
        for (const OptionDesign& d : options) {
            QRadioButton* option = MakeOption(box, d.name, d.caption, d.at);
            option->setChecked(d.selected);
            this->*d.member = option;
            OnUserClick(option, this, [this, click = d.click] { (this->*click)(); });
        }
    };
    frame("FrmVCFTABLE", "VCF Table?", {360, 600, 4095, 1335}, kTables);
    frame("frmVCFDecimals", "VCF Decimal Places?", {4680, 840, 2295, 975}, kDecimals);
}

void VcfPanel::BuildBoxes(QWidget* panel)
{
    // In their tab order.
    struct InputDesign {
        const char* name;
        Twips at;
        int maxLength;
        QLineEdit* VcfPanel::*member;
        void (VcfPanel::*change)();
    };
    static const InputDesign kInputs[] = {
        {"TxtLitresObs", {360, 2280, 1695, 375}, 15, &VcfPanel::TxtLitresObs_, &VcfPanel::TxtLitresObs_Change},
        {"txtVCFDENSITY", {360, 3000, 1695, 375}, 6, &VcfPanel::txtVCFDENSITY_, &VcfPanel::txtVCFDENSITY_Change},
        {"txtVCFTEMP", {360, 3720, 1695, 375}, 6, &VcfPanel::txtVCFTEMP_, &VcfPanel::txtVCFTEMP_Change},
    };
    for (const InputDesign& d : kInputs) {
        QLineEdit* box = MakeInputBox(panel, d.name, d.at, d.maxLength);
        this->*d.member = box;
        // Every change counts, typed or written by the program (a refusal empties a box).
        connect(box, &QLineEdit::textChanged, this, d.change);
    }

    // No maximum length on results: it would cut what the program writes.
    txtVCFRESULT_ = MakeResultBox(panel, "txtVCFRESULT", {4680, 3000, 2295, 375});
    TxtLitresSTD_ = MakeResultBox(panel, "TxtLitresSTD", {4680, 3720, 2295, 375});
}

void VcfPanel::FocusFirstInput()
{
    txtVCFDENSITY_->setFocus(Qt::OtherFocusReason);
}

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
    const VcfDecimals decimals = OptVCFDecimals4_->isChecked() ? VcfDecimals::Four : VcfDecimals::Five;
    ShowOutcome(VcfCalculate(module_, SelectedTable(), density, temperature, decimals, CurrentNumberFormat()));
    ShowLitres();
}

void VcfPanel::ShowOutcome(const VcfOutcome& outcome)
{
    switch (outcome.kind) {
    case VcfOutcome::Kind::NotNumeric:
        numbertest();
        return;
    case VcfOutcome::Kind::Refused: {
        const VcfRefusal& refusal = outcome.refusal;
        QLineEdit* box = refusal.box == VcfBox::Density       ? txtVCFDENSITY_
                         : refusal.box == VcfBox::Temperature ? txtVCFTEMP_
                                                              : nullptr;
        RefuseInput(box, ToQt(refusal.title), ToQt(refusal.text));  // the box's Change empties the results
        return;
    }
    case VcfOutcome::Kind::Factor:
        txtVCFRESULT_->setText(ToQt(outcome.text));
        return;
    }
}

void VcfPanel::ShowLitres()
{
    const LitresOutcome litres =
        VcfLitresAt15(ToStd(txtVCFRESULT_->text()), ToStd(TxtLitresObs_->text()), CurrentNumberFormat());
    switch (litres.kind) {
    case LitresOutcome::Kind::None:
        return;
    case LitresOutcome::Kind::TooLarge:
        // The factor stays shown; emptying the litres box would wipe it through its Change.
        ShowWarning(ToQt(litres.refusal.title), ToQt(litres.refusal.text));
        return;
    case LitresOutcome::Kind::Litres:
        TxtLitresSTD_->setText(ToQt(litres.text));
        return;
    }
}

void VcfPanel::EmptyResults()
{
    txtVCFRESULT_->clear();
    TxtLitresSTD_->clear();
}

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

void VcfPanel::TxtLitresObs_Change()
{
    EmptyResults();
}

}  // namespace zelvo::tables
