#pragma once

#include "timecalc/TimePanel.h"

#include <QWidget>
#include <array>

class QPushButton;

namespace zelvo::tables {
class VcfPanel;
}  // namespace zelvo::tables

namespace zelvo::shell {

class TabStrip;

// The calculator's one window: its own design, the tab strip and the eight panels.
class frmOptions : public QWidget {
    Q_OBJECT
public:
    explicit frmOptions(timecalc::Clock clock = &QDateTime::currentDateTime,
                        QWidget* parent = nullptr);
    ~frmOptions() override;

    static constexpr int kPanelCount = 8;

    // Centres the window on the primary screen; run once before it is shown.
    void Form_Load();

    void tbsOptions_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildHeader();
    void BuildTabStrip();
    bool Form_KeyDown(int keyCode, int shift);

    TabStrip* tbsOptions_ = nullptr;
    std::array<QWidget*, kPanelCount> picOptions_{};
    QPushButton* cmdCancel_ = nullptr;
    tables::VcfPanel* vcfPanel_ = nullptr;
    timecalc::TimePanel* timePanel_ = nullptr;
};

}  // namespace zelvo::shell
