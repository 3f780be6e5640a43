#include "ui/Look.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// A design family is named by the installed family Qt would draw it in anyway, so the look is
// the same and Qt goes straight to the font.
TEST(LookTest, DesignFontsAreDrawnInTheFamilyQtWouldSubstitute)
{
    using namespace ui;
    const QStringList installed = QFontDatabase::families();
    struct Row {
        const char* family;
        bool standInInstalled;  // by the fonts the install script brings (Debian 13's Liberation
                                // fonts have no Narrow face)
    };
    for (const Row& row : {Row{"MS Sans Serif", true}, Row{"Arial", true}, Row{"Arial Narrow", false},
                           Row{"Georgia", true}, Row{"Terminal", true}}) {
        for (int style : {int(Plain), int(Bold), Bold | Italic}) {
            SCOPED_TRACE(std::string(row.family) + " style " + std::to_string(style));
            const QFont design = DesignFont(row.family, 9.75, style);
            QFont named(row.family);
            named.setPointSizeF(9.75);
            named.setBold(style & Bold);
            named.setItalic(style & Italic);
            if (row.standInInstalled) {
                EXPECT_TRUE(installed.contains(design.family(), Qt::CaseInsensitive)) << design.family().toStdString();
            }
            EXPECT_EQ(QFontInfo(design).family(), QFontInfo(named).family());
            EXPECT_EQ(QFontInfo(design).styleName(), QFontInfo(named).styleName());
        }
    }
    EXPECT_EQ(DesignFont("No Such Family", 8).family(), "No Such Family");
}

}  // namespace
}  // namespace zelvo::test
