// Time from the start of main to the first paint of a window, on the platform Qt picks (offscreen
// when QT_QPA_PLATFORM is unset):
//   startup-bench bare     a plain QWidget of the calculator's size (the floor)
//   startup-bench window   the calculator window as main.cpp starts it
// Prints the milliseconds and the peak resident memory in KiB; bench/startup.sh runs both kinds
// many times in fresh processes, interleaved, and prints their ratios.
#include "shell/frmOptions.h"
#include "ui/Look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Stops the clock at the window's first paint, then ends the event loop.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}
    qint64 nanoseconds = -1;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && nanoseconds < 0) {
            nanoseconds = clock_.nsecsElapsed();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    if (argc != 2 || (std::strcmp(argv[1], "bare") != 0 && std::strcmp(argv[1], "window") != 0)) {
        std::fprintf(stderr, "usage: startup-bench bare|window\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FirstPaint firstPaint(clock);

    std::unique_ptr<QWidget> window;
    if (std::strcmp(argv[1], "bare") == 0) {
        window = std::make_unique<QWidget>();
        window->resize(995, 545);
    } else {
        zelvo::ui::InstallDesignLook();
        auto calculator = std::make_unique<zelvo::shell::frmOptions>();
        calculator->Form_Load();
        window = std::move(calculator);
    }
    window->installEventFilter(&firstPaint);
    window->show();
    app.exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.2f %ld\n", double(firstPaint.nanoseconds) / 1e6, usage.ru_maxrss);
    return firstPaint.nanoseconds < 0 ? 1 : 0;
}
