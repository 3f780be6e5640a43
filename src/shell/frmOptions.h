#pragma once

#include "ui/Panel.h"

#include <QWidget>
#include <optional>
#include <vector>

class QPushButton;

namespace zelvo::shell {

class AboutPanel;
class TabStrip;

// The calculator's one window: its own design, the tab strip, the eight panels, the picture area
// and the About panel.
class frmOptions : public QWidget {
    Q_OBJECT
public:
    explicit frmOptions(ui::Clock clock = ui::SystemClock,
                        QWidget* parent = nullptr);
    ~frmOptions() override;

    // Centres the window on the primary screen; run once before it is shown.
    void Form_Load();

    void tbsOptions_Click();

signals:
    // Every panel hears of a tab switch, once the selected panel is shown.
    void PanelsSwitched();

public:
    void cmdCancel_Click();
    void CmdAbout_Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every move of the focus along the Tab order, the toolkit's own included (when the control
    // with the focus is hidden or disabled), skips what the user cannot see.
    bool focusNextPrevChild(bool next) override;

private:
    void CentreOnceTheFrameIsKnown();
    void BuildHeader();
    void BuildTabStrip(const ui::Clock& clock);
    ui::Panel* Placed(ui::Panel* panel, int i);  // named, placed and shown as panel i is designed
    void BuildPanel(int i);
    void EnsurePanel(int i);        // builds panel i in its stand-in's place if it is not yet built
    QWidget* Stacked(int i) const;  // panel i, or what stands in for it until it is built
    bool Form_KeyDown(int keyCode, int shift);
    // Exit's guard against the quick clicks that follow one on something lying over it; true
    // where the event is swallowed before any control (or the focus) sees it.
    bool ExitGuard(QObject* watched, QEvent* event);

    TabStrip* tbsOptions_ = nullptr;
    std::vector<ui::Panel*> picOptions_;
    std::vector<ui::Panel*> standIns_;
    ui::PanelContext context_;
    bool iconQueued_ = false;
    QPushButton* cmdCancel_ = nullptr;
    AboutPanel* PicAbout_ = nullptr;
    bool loaded_ = false;
    bool centredWithFrame_ = false;
    // The time of the last press on Exit's place that went elsewhere or that Exit ignored; a
    // press on Exit within the double-click interval of it is ignored.
    std::optional<quint64> exitShieldedAt_;
    Qt::MouseButtons exitSwallowed_;  // their releases are swallowed too
};

}  // namespace zelvo::shell
