/*
 * Starts the application, applies the design's look, then centres and shows the calculator window.
 */
#include "shell/frmOptions.h"
#include "ui/Look.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    zelvo::ui::InstallDesignLook();
    zelvo::shell::frmOptions window;
    window.Form_Load();
    window.show();
    return app.exec();
}
