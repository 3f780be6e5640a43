#include "tables/T53Panel.h"

#include "ui/Controls.h"
#include "ui/Look.h"
#include "ui/LocaleNumbers.h"
#include "ui/Messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace zelvo::tables {

using namespace zelvo::ui;

namespace {

constexpr const char* kCaption53A = "Density @ 15ºC (kg/m³) - ASTM Table 53A";
constexpr const char* kCaption53B = "Density @ 15ºC (kg/m³) - ASTM Table 53B";
constexpr const char* kCaption53D = "Density @ 15ºC (kg/m³) - ASTM Table 53D";

}  // namespace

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

    Button* convert = MakeButton(panel, "btnT53Calc", "Convert Density", {3960, 2280, 2295, 615});
    SetBackground(convert, kCalcBlue);
    NoTabStop(convert);
    connect(convert, &QPushButton::clicked, this, &T53Panel::btnT53Calc_Click);
}

void T53Panel::BuildLabels(QWidget* panel)
{
    static const LabelDesign kLabels[] = {
        {"lblT53FORM1", "Density Correction", {360, 120, 3975, 615}, 12, Bold | Underline, true},
        {"lblT53FORM2", "Observed density to density at 15ºC", {360, 480, 3735, 375}, 9.75, Bold, true},
        {"LblT53Density", "Observed Density (kg/m³)?", {360, 2160, 2415, 255}},
        {"lblT53Temp", "Temperature (ºC)?", {360, 3120, 1455, 255}},
        {"lblT53Result", kCaption53B, {3600, 3120, 3255, 255}, 8.25, Plain, false, true},
    };
    for (const LabelDesign& d : kLabels)
        MakeLabel(panel, d);
    lblT53Result_ = panel->findChild<QLabel*>("lblT53Result");
}

void T53Panel::BuildTableFrame(QWidget* panel)
{
    struct OptionDesign {
        const char* name;
        const char* caption;
        Twips at;
        bool selected;
        QRadioButton* T53Panel::*member;
        void (T53Panel::*click)();
    };
    static const OptionDesign kTables[] = {
        {"OptT53TableA", "53A - Crude Oils", {240, 240, 1455, 195}, false, &T53Panel::OptT53TableA_,
         &T53Panel::OptT53TableA_Click},
        {"OptT53TableB", "53B - Generalised Products", {240, 480, 2295, 195}, true, &T53Panel::OptT53TableB_,
         &T53Panel::OptT53TableB_Click},
        {"OptT53TableD", "53D - Lube Oils", {240, 720, 1455, 195}, false, &T53Panel::OptT53TableD_,
         &T53Panel::OptT53TableD_Click},
    };

    QGroupBox* frame = MakeFrame(panel, "FrmT53TABLE", "Density Table?", {360, 840, 5895, 1095});
    for (const OptionDesign& d : kTables) {
        QRadioButton* option = MakeOption(frame, d.name, d.caption, d.at);
        option->setChecked(d.selected);
        this->*d.member = option;
        OnUserClick(option, this, [this, click = d.click] { (this->*click)(); });
    }
}

void T53Panel::BuildBoxes(QWidget* panel)
{
    // In their tab order.
    struct InputDesign {
        const char* name;
        Twips at;
        QLineEdit* T53Panel::*member;
        void (T53Panel::*change)();
    };
    static const InputDesign kInputs[] = {
        {"TxtT53Density", {360, 2520, 1695, 375}, &T53Panel::TxtT53Density_, &T53Panel::TxtT53Density_Change},
        {"TxtT53Temp", {360, 3480, 1695, 375}, &T53Panel::TxtT53Temp_, &T53Panel::TxtT53Temp_Change},
    };
    for (const InputDesign& d : kInputs) {
        QLineEdit* box = MakeInputBox(panel, d.name, d.at, 6);
        this->*d.member = box;
        // Every change counts, typed or written by the program (a refusal empties a box).
        connect(box, &QLineEdit::textChanged, this, d.change);
    }
    QWidget::setTabOrder(TxtT53Density_, TxtT53Temp_);

    // No maximum length: it would cut what the program writes.
    txtT53Result_ = MakeResultBox(panel, "txtT53Result", {3960, 3480, 2295, 375});
}

T53Table T53Panel::SelectedTable() const
{
    if (OptT53TableA_->isChecked())
        return T53Table::A;
    if (OptT53TableB_->isChecked())
        return T53Table::B;
    return T53Table::D;
}

QLineEdit* T53Panel::BoxNamed(T53Box box) const
{
    switch (box) {
    case T53Box::Density: return TxtT53Density_;
    case T53Box::Temperature: return TxtT53Temp_;
    case T53Box::Result: return txtT53Result_;
    case T53Box::None: break;
    }
    return nullptr;
}

void T53Panel::btnT53Calc_Click()
{
    ShowOutcome(module_.Dens53Calc(ToStd(TxtT53Density_->text()), ToStd(TxtT53Temp_->text()), SelectedTable(),
                                   ChkT53Hydrometer_->isChecked(), CurrentNumberFormat()));
}

void T53Panel::ShowOutcome(const T53Outcome& outcome)
{
    switch (outcome.kind) {
    case T53Outcome::Kind::NotNumeric:
        numbertest();
        return;
    case T53Outcome::Kind::Refused:
        if (outcome.message)  // the box's Change empties the result
            RefuseInput(BoxNamed(outcome.message->box), ToQt(outcome.message->title), ToQt(outcome.message->text));
        return;
    case T53Outcome::Kind::Result:
        // The result is written before its warning and stays shown after it.
        txtT53Result_->setText(ToQt(outcome.resultText));
        if (outcome.message) {
            ShowWarning(ToQt(outcome.message->title), ToQt(outcome.message->text));
            if (QLineEdit* box = BoxNamed(outcome.message->box))
                box->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
}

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

void T53Panel::ChkT53Hydrometer_Click()
{
    txtT53Result_->clear();
}

void T53Panel::TxtT53Density_Change()
{
    txtT53Result_->clear();
}

void T53Panel::TxtT53Temp_Change()
{
    txtT53Result_->clear();
}

}  // namespace zelvo::tables
