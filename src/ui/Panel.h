#pragma once

#include <QDate>
#include <QTime>
#include <QWidget>
#include <functional>

namespace zelvo::ui {

// The present as the wall clock on the user's desk shows it: the local date and time of day as
// plain values, with no zone attached that a later conversion could apply a second time.
struct ClockReading {
    QDate date;
    QTime time;
};

// The present; tests pin it.
using Clock = std::function<ClockReading()>;
ClockReading SystemClock();

// What the window hands every panel it builds.
struct PanelContext {
    Clock clock = SystemClock;
    // The window's surface for controls that lie in front of every panel (the pipe flow
    // panel's reference document); a panel built alone puts them on itself.
    QWidget* overlay = nullptr;
};

// One panel of the window (picOptions_k). Every panel is built the same way,
// `XPanel(const PanelContext&, QWidget* parent)`, fills itself with its design's controls, and
// hears of every tab switch through PanelsSwitched.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    // Where the keyboard focus goes when the window opens on this panel.
    virtual void FocusFirstInput() {}

    // What the panel put on the context's overlay rather than on itself, back to front: the
    // window stacks and shows these when it builds the panel late.
    virtual QList<QWidget*> OverlayControls() const { return {}; }

public slots:
    // The window has just shown one panel and hidden the others.
    virtual void PanelsSwitched() {}
};

}  // namespace zelvo::ui
