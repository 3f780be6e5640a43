#pragma once

#include "ui/Panel.h"

class QLabel;

namespace zelvo::ui {
class TextBox;
}

namespace zelvo::pipeline {

// Panel picOptions_3: the litres held by a length of pipe. A nominal size fills the standard
// dimensions and works out one metre at once; a typed internal diameter, or a wall edited against
// the outside diameter, takes over after a mouse click in its box. Typing empties nothing.
class CapacityPanel : public ui::Panel {
    Q_OBJECT
public:
    explicit CapacityPanel(const ui::PanelContext& context, QWidget* parent = nullptr);

    void OptPipevol_Click(int Index);
    void CmdPipevol_Click();
    void PipeVolCalc();
    void TxtPipevolID_Click();
    void TxtPipevolLngth_Click();
    void TxtPipevolWall_Click();

private:
    void BuildLabels(QWidget* panel);
    void BuildSizes(QWidget* panel);
    void BuildBoxes(QWidget* panel);

    QLabel* LblPipevolStd_ = nullptr;
    ui::TextBox* TxtPipevolNom_ = nullptr;
    ui::TextBox* TxtPipevolWall_ = nullptr;
    ui::TextBox* TxtPipevolID_ = nullptr;
    ui::TextBox* TxtPipevolLngth_ = nullptr;
    ui::TextBox* TxtPipevolLtrs_ = nullptr;
    ui::TextBox* TxtPipevolOD_ = nullptr;
};

}  // namespace zelvo::pipeline
