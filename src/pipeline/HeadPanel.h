#pragma once

#include "ui/Panel.h"

namespace zelvo::ui {
class TextBox;
}

namespace zelvo::pipeline {

// Panel picOptions_7: the pressure at the foot of a liquid column. Any edit of an input empties
// the pressure, so a shown result always belongs to the inputs above it.
class HeadPanel : public ui::Panel {
    Q_OBJECT
public:
    explicit HeadPanel(const ui::PanelContext& context, QWidget* parent = nullptr);

    void CmdHeadCalc_Click();
    void TxtHead_Change(int Index);

private:
    ui::TextBox* TxtHead_2_ = nullptr;
};

}  // namespace zelvo::pipeline
