// Widget tests run headless: offscreen unless the caller chose a platform.
#include "support/GuiFixture.h"
#include "ui/Look.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zelvo::ui::InstallDesignLook();
    zelvo::test::FailOnCriticalMessages();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
