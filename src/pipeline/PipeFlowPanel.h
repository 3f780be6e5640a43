#pragma once

#include "pipeline/PipeFlowPress.h"

#include "ui/Panel.h"

#include <QPointer>
#include <array>

class QComboBox;
class QPushButton;
class QTextBrowser;

namespace zelvo::ui {
class TextBox;
}

namespace zelvo::pipeline {

// Panel picOptions_5: up to three pipe sections in series in parallel pipelines; the inlet
// pressure for a rate, or the rates for an inlet pressure. Only a mouse click in a box, or a new
// diameter, empties the results; the box clicked decides which calculation may run. "Typical
// Values" opens a reference document that lies on the window, in front of the panels.
class PipeFlowPanel : public ui::Panel {
    Q_OBJECT
public:
    explicit PipeFlowPanel(const ui::PanelContext& context, QWidget* parent = nullptr);

    // The reference document and its Close button, when they lie on the window.
    QList<QWidget*> OverlayControls() const override;

    void CmdPipeHCalc_Click(int Index);
    void txtPipeHText_Click(int Index);
    void ComPipeHText_Change(int Index);
    void ComPipeHText_Click(int Index);
    void Command1_Click(int Index);
    void CmdrtfPipeHclose_Click();
    void RtfPipeHFocusClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLabels();
    void BuildSections();
    void BuildFrames();
    void BuildOthers();
    void BuildReference(QWidget* surface);
    void LoadReference();
    void SetTabOrder();

    void EmptyResults(int keep = -1);
    PipeHTexts Texts() const;

    PipeFlowPress module_;

    std::array<QComboBox*, 3> ComPipeHText_{};
    std::array<ui::TextBox*, 25> txtPipeHText_{};
    std::array<QPushButton*, 2> CmdPipeHCalc_{};
    QPushButton* Command1_2_ = nullptr;
    // On the window, which may delete them before this panel as it closes.
    QPointer<QTextBrowser> RtfPipeH_;
    QPointer<QPushButton> CmdrtfPipeHclose_;
    bool referenceLoaded_ = false;
};

}  // namespace zelvo::pipeline
