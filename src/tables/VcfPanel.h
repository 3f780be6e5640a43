#pragma once

#include "tables/T54.h"

#include "ui/Panel.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace zelvo::ui {
class TextBox;
}

namespace zelvo::tables {

// Panel picOptions_0: the volume correction factor of the selected table and, from it, the
// observed litres at 15 °C. Any edit or new choice empties both results, so a shown result
// always belongs to the inputs beside it.
class VcfPanel : public ui::Panel {
    Q_OBJECT
public:
    explicit VcfPanel(const ui::PanelContext& context, QWidget* parent = nullptr);

    // The density is what a user types first; the window calls this once its panels exist.
    void FocusFirstInput() override;

    void btnVCFCALC_Click();
    void OptVCFTableA_Click();
    void OptVCFTableB_Click();
    void OptVCFTableD_Click();
    void OptDin51_Click();
    void OptVCFDecimals4_Click();
    void OptVCFDecimals5_Click();
    void txtVCFDENSITY_Change();
    void txtVCFTEMP_Change();
    void TxtLitresObs_Change();

private:
    void BuildLabels(QWidget* panel);
    void BuildOptions(QWidget* panel);
    void BuildBoxes(QWidget* panel);

    void EmptyResults();
    void ShowTable(const QString& caption);
    VcfTable SelectedTable() const;
    void ShowLitres();

    T54 module_;

    QLabel* lblVCFRESULT_ = nullptr;
    QRadioButton* OptVCFTableA_ = nullptr;
    QRadioButton* OptVCFTableB_ = nullptr;
    QRadioButton* OptVCFTableD_ = nullptr;
    QRadioButton* OptDin51_ = nullptr;
    QRadioButton* OptVCFDecimals4_ = nullptr;
    QRadioButton* OptVCFDecimals5_ = nullptr;
    ui::TextBox* TxtLitresObs_ = nullptr;
    ui::TextBox* txtVCFDENSITY_ = nullptr;
    ui::TextBox* txtVCFTEMP_ = nullptr;
    ui::TextBox* txtVCFRESULT_ = nullptr;
    ui::TextBox* TxtLitresSTD_ = nullptr;
};

}  // namespace zelvo::tables
