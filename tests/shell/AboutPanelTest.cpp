#include "support/GuiFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace zelvo::test {
namespace {

constexpr Placement kAboutControls[] = {
    {"Text1", "PicAbout", {1560, 240, 4935, 495}},
    {"TxtAboutDesc", "PicAbout", {1080, 960, 5535, 855}},
    {"lblDISCLAIMER", "PicAbout", {1080, 2280, 5415, 855}},
    {"lblVERSION", "PicAbout", {3120, 3720, 1935, 255}},
    {"CmdAboutExit", "PicAbout", {5880, 3960, 1695, 375}},
    {"Label3", "PicAbout", {120, 4080, 1935, 255}},
    {"lblDISTRIBUTE", "PicAbout", {2400, 4080, 3255, 255}},
};

class AboutPanelTest : public GuiTest {
protected:
    QWidget* About() const { return Find<QWidget>("PicAbout"); }
    bool IsOpen() const { return About()->pos() == QPoint(ui::Px(1080), ui::Px(1800)); }
    bool IsClosed() const { return About()->pos() == QPoint(ui::Px(ui::ParkLeft), ui::Px(1800)); }
    // What the user sees at a point of the window (twips), named by the control's own container.
    bool AboutCovers(int left, int top) const
    {
        QWidget* seen = window->childAt(ui::Px(left), ui::Px(top));
        return seen && (seen == About() || About()->isAncestorOf(seen));
    }
};

TEST_F(AboutPanelTest, WaitsOffTheWindowWithItsDesign)
{
    // Built when first opened; closed, it waits off the window.
    EXPECT_EQ(window->findChild<QWidget*>("PicAbout"), nullptr);
    Click("CmdAbout");
    Click("CmdAboutExit");
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(About()->parentWidget(), window.get());
    EXPECT_EQ(About()->size(), ui::ToPixels({0, 0, 7935, 4575}).size());
    EXPECT_EQ(About()->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
    ExpectPlaced(kAboutControls);

    EXPECT_EQ(Text("Text1"), "ORVISTANE CALCULATOR");
    EXPECT_EQ(Find<QPlainTextEdit>("TxtAboutDesc")->toPlainText(),
              "For the common calculations associated \n"
              "with the handling and quantification of petroleum \n"
              "liquids.\n");
    EXPECT_EQ(CaptionOf("lblVERSION"), "Version 2.06 09/09/11");
    EXPECT_EQ(CaptionOf("lblDISCLAIMER"), "");
    EXPECT_EQ(CaptionOf("CmdAboutExit"), "Exit");
    EXPECT_FALSE(CaptionOf("Label3").isEmpty());
    EXPECT_FALSE(CaptionOf("lblDISTRIBUTE").isEmpty());

    auto* disclaimer = Find<QLabel>("lblDISCLAIMER");
    EXPECT_EQ(disclaimer->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    EXPECT_FALSE(disclaimer->autoFillBackground());  // the panel's colour shows through
    EXPECT_EQ(disclaimer->frameShape(), QFrame::Box);
    EXPECT_EQ(Find<QLabel>("lblVERSION")->palette().color(QPalette::WindowText), QColor(0, 0, 0x40));
    EXPECT_EQ(Find<QLabel>("lblVERSION")->font().family(), DesignFamily("Arial Narrow"));
    EXPECT_TRUE(Find<QLineEdit>("Text1")->font().underline());
    EXPECT_FALSE(TabStop("Text1"));
    EXPECT_FALSE(TabStop("TxtAboutDesc"));
    EXPECT_FALSE(TabStop("CmdAbout"));

    // The description's three lines fit the box as they stand: none is wrapped.
    EXPECT_EQ(Find<QPlainTextEdit>("TxtAboutDesc")->document()->lineCount(), 4);
}

TEST_F(AboutPanelTest, OpensInFrontOfThePanelsAndStaysOpenOnASecondPress)
{
    // In front of every other control of the window, the reference document's included.
    VisitEveryPanel();
    Click("CmdAbout");
    EXPECT_EQ(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(), About());
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(AboutCovers(4000, 4000));  // over panel 0
    EXPECT_TRUE(AboutCovers(8800, 3000));  // over the picture area's left edge
    EXPECT_FALSE(AboutCovers(12000, 3000));

    Click("CmdAbout");
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(About()->isVisible());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AboutPanelTest, ItsOwnExitClosesOnlyThePanel)
{
    Click("CmdAbout");
    Click("CmdAboutExit");
    EXPECT_TRUE(IsClosed());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(AboutCovers(4000, 4000));

    Click("CmdAbout");
    EXPECT_TRUE(IsOpen());
}

TEST_F(AboutPanelTest, StaysOpenInFrontAcrossATabSwitch)
{
    Click("CmdAbout");
    Find<QWidget>("Text1")->setFocus();
    Key(Qt::Key_Tab, Qt::ControlModifier);  // the tabs lie under the panel
    ASSERT_TRUE(Find<QWidget>("picOptions_1")->isVisible());
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(AboutCovers(4000, 4000));
    // A panel first shown while it is open, with what it puts on the window, comes behind it.
    ClickTab(6);
    ASSERT_TRUE(Find<QWidget>("RtfPipeH")->isVisible());
    EXPECT_EQ(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(), About());
    EXPECT_TRUE(AboutCovers(4000, 4000));
}

TEST_F(AboutPanelTest, EscAndTheWindowsExitStillEndTheProgramWhileItIsOpen)
{
    Click("CmdAbout");
    Click("Text1");
    Key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(IsOpen());
    Click("cmdCancel");  // below the panel, still in reach
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace zelvo::test
