#pragma once

#include "ui/Panel.h"

namespace zelvo::ui {
class TextBox;
}

namespace zelvo::pipeline {

// Panel picOptions_6: the largest flow rate whose sudden stop keeps the pressure surge
// tolerable. Any edit of an input empties the flow rate, so a shown result always belongs to
// the inputs above it.
class SurgePanel : public ui::Panel {
    Q_OBJECT
public:
    explicit SurgePanel(const ui::PanelContext& context, QWidget* parent = nullptr);

    void CmdSurgeCalc_Click();
    void TxtSurge_Change(int Index);

private:
    ui::TextBox* TxtSurge_4_ = nullptr;
};

}  // namespace zelvo::pipeline
