// Renders the calculator window offscreen to a PNG for review:
//   render-window OUT.png [TAB] [about]     (TAB 1..8, default 1; "about" opens the About panel)
#include "shell/frmOptions.h"
#include "ui/Look.h"

#include "shell/TabStrip.h"

#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render-window OUT.png [TAB] [about]\n");
        return 2;
    }
    zelvo::ui::InstallDesignLook();
    zelvo::shell::frmOptions window;
    window.show();
    if (argc > 2)
        window.findChild<zelvo::shell::TabStrip*>("tbsOptions")->setCurrentIndex(std::atoi(argv[2]) - 1);
    if (argc > 3 && QByteArray(argv[3]) == "about")
        window.findChild<QPushButton*>("CmdAbout")->click();
    app.processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
