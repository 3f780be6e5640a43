#include "shell/FontPreload.h"
#include "shell/frmOptions.h"
#include "ui/Look.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    zelvo::shell::FontPreload fonts;
    QApplication app(argc, argv);
    fonts.Wait();
    zelvo::ui::InstallDesignLook();
    zelvo::shell::frmOptions window;
    window.Form_Load();
    window.show();
    return app.exec();
}
