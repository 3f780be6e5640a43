#pragma once

#include "tables/T53.h"

#include "ui/Panel.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace zelvo::ui {
class TextBox;
}

namespace zelvo::tables {

// Panel picOptions_1: observed density to density at 15 °C by Table 53A, 53B or 53D. The module
// checks, computes and words every message; the panel only reports them and keeps a shown result
// from outliving the inputs and choices it was computed from.
class T53Panel : public ui::Panel {
    Q_OBJECT
public:
    explicit T53Panel(const ui::PanelContext& context, QWidget* parent = nullptr);

    void btnT53Calc_Click();
    void ChkT53Hydrometer_Click();
    void OptT53TableA_Click();
    void OptT53TableB_Click();
    void OptT53TableD_Click();
    void TxtT53Density_Change();
    void TxtT53Temp_Change();

private:
    void BuildLabels(QWidget* panel);
    void BuildTableFrame(QWidget* panel);
    void BuildBoxes(QWidget* panel);

    T53Table SelectedTable() const;
    void ShowTable(const QString& caption);

    T53 module_;

    QLabel* lblT53Result_ = nullptr;
    QRadioButton* OptT53TableA_ = nullptr;
    QRadioButton* OptT53TableB_ = nullptr;
    QRadioButton* OptT53TableD_ = nullptr;
    QCheckBox* ChkT53Hydrometer_ = nullptr;
    ui::TextBox* TxtT53Density_ = nullptr;
    ui::TextBox* TxtT53Temp_ = nullptr;
    ui::TextBox* txtT53Result_ = nullptr;
};

}  // namespace zelvo::tables
