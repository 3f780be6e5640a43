// Renders the calculator window offscreen to a PNG for review:
//   render-window OUT.png [TAB]     (TAB 1..8, default 1)
#include "shell/frmOptions.h"
#include "ui/Look.h"

#include <QApplication>
#include "shell/TabStrip.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render-window OUT.png [TAB]\n");
        return 2;
    }
    zelvo::ui::InstallDesignLook();
    zelvo::shell::frmOptions window;
    window.show();
    if (argc > 2)
        window.findChild<zelvo::shell::TabStrip*>("tbsOptions")->setCurrentIndex(std::atoi(argv[2]) - 1);
    app.processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
