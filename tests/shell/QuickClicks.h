#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zelvo::test {

// Left-button clicks as the window system delivers them: to a top-level QWindow, at times the
// test chooses. QTest's own clicks leave half a second after every release, so they never make
// a double-click or a quick run of clicks.
class QuickClicks {
public:
    // The window each event goes to: the one under the pointer, or a popup that holds the pointer.
    using Target = std::function<QWindow*()>;

    explicit QuickClicks(Target target) : target_(std::move(target)) {}

    // A click at each point in turn, presses `gap` ms apart, each released 20 ms after its press.
    void Run(const std::vector<QPoint>& points, int gap)
    {
        int t = QTest::lastMouseTimestamp + 1;
        for (const QPoint& global : points) {
            Send(QEvent::MouseButtonPress, global, t);
            Send(QEvent::MouseButtonRelease, global, t + 20);
            t += gap;
        }
        // Later QTest input comes well after these, never as their double-click.
        QTest::lastMouseTimestamp =
            t + std::max(QTest::mouseDoubleClickInterval, QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }

private:
    void Send(QEvent::Type type, QPoint global, int timestamp)
    {
        QWindow* window = target_();
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(window, window->mapFromGlobal(global), global, held, Qt::LeftButton, type,
                            Qt::NoModifier, timestamp);
        // What the event posted (a press replayed after a popup closed) runs before the next one.
        QCoreApplication::processEvents();
    }

    Target target_;
};

}  // namespace zelvo::test
