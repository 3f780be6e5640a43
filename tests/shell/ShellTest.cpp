#include "pipeline/PipeFlowPanel.h"
#include "shell/Artwork.h"
#include "shell/Centring.h"
#include "shell/TabStrip.h"
#include "ui/Messages.h"
#include "shell/QuickClicks.h"
#include "support/GuiFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QStyleHints>
#include <QWindow>
#include <QLabel>
#include <QElapsedTimer>
#include <QMessageBox>
#include <gtest/gtest-spi.h>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace zelvo::test {
namespace {

using shell::TabStrip;

class ShellTest : public GuiTest {
protected:
    TabStrip* Strip() const { return Find<TabStrip>("tbsOptions"); }
    QWidget* Panel(int i) const { return Find<QWidget>(QStringLiteral("picOptions_%1").arg(i)); }

    // After a switch exactly the selected tab's panel is visible and enabled.
    void ExpectOnlyPanel(int shown) const
    {
        for (int i = 0; i < Strip()->count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Panel(i)->isVisible(), i == shown);
            EXPECT_EQ(Panel(i)->isEnabled(), i == shown);
        }
    }
};

TEST_F(ShellTest, StartsInItsDesignedState)
{
    EXPECT_EQ(window->windowTitle(), "Zelvo Calculator");
    EXPECT_EQ(window->size(), QSize(995, 545));  // 14925 × 8175 twips
    EXPECT_EQ(Strip()->currentIndex(), 0);
    const char* captions[] = {"Volume Correction Factor", "Standard Density Conversion", "Conversions",
                              "Pipeline Capacity", "Time Calculations", "Pipe Flow/Press",
                              "Pressure Surge", "Head Pressure"};
    ASSERT_EQ(Strip()->count(), int(std::size(captions)));
    for (int i = 0; i < Strip()->count(); ++i)
        EXPECT_EQ(Strip()->tabText(i), captions[i]);
    EXPECT_EQ(Strip()->tabToolTip(0), "Volume Correction Factor - observed to 15C\nASTM Tables 54 A, B and D");
    EXPECT_EQ(Strip()->tabToolTip(3), "");

    // Panel 0 lies in front; the others keep their designed state behind it, panel 1 hidden.
    for (int i = 0; i < Strip()->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Panel(i)->isVisible(), i != 1);
        EXPECT_TRUE(Panel(i)->isEnabled());
        EXPECT_EQ(Panel(i)->pos(), QPoint(32, 184));
    }
    EXPECT_EQ(window->childAt(Panel(0)->geometry().center()), Panel(0));
    // Stacked from front to back in the designed order.
    const QObjectList stack = window->children();
    int previous = int(stack.size());
    for (int i : {0, 5, 6, 7, 4, 3, 1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_LT(stack.indexOf(Panel(i)), previous);
        previous = int(stack.indexOf(Panel(i)));
    }
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(Find<QPushButton>("cmdCancel")->text(), "Exit");
    EXPECT_EQ(Find<QPushButton>("CmdAbout")->text(), "Conditions of Use and General Information");
    EXPECT_EQ(Find<QLabel>("lblZCalcl")->text(), "Zelvo Calculator");
}

// Only the panel in view is built with the window; each other panel is built when it is first
// shown, in the place in the stack its stand-in held.
TEST_F(ShellTest, EachPanelIsBuiltInItsPlaceWhenFirstShown)
{
    const auto built = [&](int i) { return !Panel(i)->findChildren<QWidget*>().isEmpty(); };
    const auto stack = [&] {
        std::vector<qsizetype> places;
        for (int i = 0; i < Strip()->count(); ++i)
            places.push_back(window->children().indexOf(Panel(i)));
        std::vector<int> order(places.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return places[a] < places[b]; });
        return order;
    };
    const std::vector<int> designed = stack();
    for (int i = 0; i < Strip()->count(); ++i)
        EXPECT_EQ(built(i), i == 0) << i;
    for (int tab : {6, 2, 8, 5, 1, 3, 4, 7}) {
        SCOPED_TRACE(tab);
        ClickTab(tab);
        EXPECT_TRUE(built(tab - 1));
        EXPECT_EQ(window->findChildren<QWidget*>(QStringLiteral("picOptions_%1").arg(tab - 1)).size(), 1);
        EXPECT_EQ(stack(), designed);
        ExpectOnlyPanel(tab - 1);
    }
    EXPECT_NE(dynamic_cast<pipeline::PipeFlowPanel*>(Panel(5)), nullptr);
}

// The pictures come from resources: a file left out of them would leave the header blank.
TEST_F(ShellTest, TheMakersPicturesLoadAtTheirDesignedSizes)
{
    const QImage logo = Find<QLabel>("ImgZelvoLogo")->pixmap().toImage();
    EXPECT_EQ(logo.size(), QSize(275, 42));
    EXPECT_EQ(logo.pixelColor(0, 0), window->palette().color(QPalette::Window));  // no box around it
    const QImage mark = Find<QLabel>("ImgNATAlogo")->pixmap().toImage();
    EXPECT_EQ(mark.size(), QSize(119, 141));
    EXPECT_EQ(mark.pixelColor(0, 0), QColor(Qt::white));
    const QImage icon = shell::WindowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(16, 28).alpha(), 255);
}

TEST_F(ShellTest, ClickingATabShowsOnlyItsPanel)
{
    for (int tab : {2, 8, 5, 1, 3}) {
        SCOPED_TRACE(tab);
        ClickTab(tab);
        EXPECT_EQ(Strip()->currentIndex(), tab - 1);
        ExpectOnlyPanel(tab - 1);
    }
}

TEST_F(ShellTest, CtrlTabMovesToTheNextTabAndWraps)
{
    Find<QWidget>("txtAddress")->setFocus();
    const int tabs = Strip()->count();
    for (int step = 1; step <= tabs; ++step) {
        SCOPED_TRACE(step);
        Key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Strip()->currentIndex(), step % tabs);
        ExpectOnlyPanel(step % tabs);
    }
}

TEST_F(ShellTest, OnlyCtrlAloneWithTabSwitches)
{
    ClickTab(3);
    Find<QWidget>("txtAddress")->setFocus();
    for (Qt::KeyboardModifiers modifiers :
         {Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier,
          Qt::KeyboardModifiers(Qt::AltModifier)}) {
        Key(Qt::Key_Tab, modifiers);
        EXPECT_EQ(Strip()->currentIndex(), 2);
    }
}

// Records the keys that reach one control.
class KeyRecorder : public QObject {
public:
    int tabs = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
            ++tabs;
        return false;
    }
};

TEST_F(ShellTest, CtrlTabStillReachesTheFocusedControl)
{
    QWidget* box = Find<QWidget>("txtAddress");
    box->setFocus();
    KeyRecorder recorder;
    box->installEventFilter(&recorder);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(recorder.tabs, 1);
    EXPECT_EQ(Strip()->currentIndex(), 1);
}

TEST_F(ShellTest, ExitAndEscCloseTheWindowWithoutAsking)
{
    Click("cmdCancel");
    EXPECT_FALSE(window->isVisible());

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Find<QWidget>("txtAddress")->setFocus();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(warnings.empty());
    // Closing the last window ends the event loop, hence the program.
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    EXPECT_TRUE(window->testAttribute(Qt::WA_QuitOnClose));
}

// Exit ignores only the clicks that follow one on something lying over it: a quick click on it
// after a click elsewhere still ends the program.
TEST_F(ShellTest, AQuickClickOnExitAfterOneElsewhereEndsTheProgram)
{
    QWindow* handle = window->windowHandle();
    const auto centre = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };
    const int gap = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4;
    QuickClicks([handle] { return handle; })
        .Run({centre(Find<QWidget>("txtAddress")), centre(Find<QWidget>("cmdCancel"))}, gap);
    EXPECT_FALSE(window->isVisible());
}

// While a calendar of the time panel is open, a press on Exit only closes the calendar, and the
// second press of a double-click, which lands on Exit once it has closed, is ignored too: the
// focus stays off Exit, where the next Space or Enter would end the program. The presses arrive
// at the popup where it holds the pointer (X11), at the window under them elsewhere.
struct PopupRow {
    const char* name;
    bool popupHoldsThePointer;
};

void PrintTo(const PopupRow& row, std::ostream* os)
{
    *os << row.name;
}

class CalendarOverExitTest : public ShellTest, public ::testing::WithParamInterface<PopupRow> {};

TEST_P(CalendarOverExitTest, DoubleClickingExitWhileACalendarIsOpenLeavesTheProgramRunning)
{
    ClickTab(5);
    Click("DTPDateSet2");
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the calendar did not open";
    QWidget* exit = Find<QWidget>("cmdCancel");
    const QPoint at = exit->mapToGlobal(exit->rect().center());
    QWindow* handle = window->windowHandle();
    const bool held = GetParam().popupHoldsThePointer;
    const QuickClicks::Target target = [handle, held] {
        QWidget* popup = QApplication::activePopupWidget();
        return held && popup ? popup->windowHandle() : handle;
    };
    const int gap = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4;
    QuickClicks(target).Run({at, at}, gap);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_NE(FocusName().toStdString(), "cmdCancel");
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(handle, key);
        ASSERT_TRUE(window->isVisible()) << QKeySequence(key).toString().toStdString();
    }

    QTest::mouseClick(handle, Qt::LeftButton, {}, handle->mapFromGlobal(at));
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Presses, CalendarOverExitTest,
                         ::testing::Values(PopupRow{"AtThePopup", true}, PopupRow{"AtTheWindow", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The offscreen screen (800 x 600) is narrower than the window, and at twice the scale lower too
// (a second run of the suite): the title bar and the left-hand boxes stay on the screen.
TEST_F(ShellTest, TheLoadStepKeepsTheTitleBarAndLeftEdgeOnTheScreen)
{
    window->Form_Load();
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_GE(frame.left(), area.left());
    EXPECT_GE(frame.top(), area.top());
    if (frame.width() <= area.width()) {
        EXPECT_LE(frame.right(), area.right());
    }
    if (frame.height() <= area.height()) {
        EXPECT_LE(frame.bottom(), area.bottom());
    }
}

TEST_F(ShellTest, NumbertestShowsTheSharedMessage)
{
    ui::numbertest();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].title, "Input error");
    EXPECT_EQ(warnings[0].text, "Input must be numeric");
}

TEST_F(ShellTest, TheRealMessageBoxIsAModalWarningClosedByEsc)
{
    ui::SetWarningHook({});
    modalExpected = true;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ui::numbertest();
    EXPECT_EQ(title, "Input error");
    EXPECT_EQ(text, "Input must be numeric");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_TRUE(window->isVisible());  // Esc in the box closes only the box
}

// The window's orange stays on the window: indicators and picker fields are white, plain buttons
// and tabs take the button face, so they read as live controls.
TEST_F(ShellTest, ContainerColoursDoNotReachFieldsIndicatorsOrPlainButtons)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor white = QApplication::palette().color(QPalette::Active, QPalette::Base);
    for (const char* name : {"cmdCancel", "CmdAbout", "tbsOptions"}) {
        SCOPED_TRACE(name);
        const QPalette palette = Find<QWidget>(name)->palette();
        EXPECT_EQ(palette.color(QPalette::Button), face);
        if (QByteArray(name) == "tbsOptions") {
            EXPECT_EQ(palette.color(QPalette::Window), face);
        }
    }
    VisitEveryPanel();
    for (const char* name : {"OptVCFTableA", "DTPDate_0", "DTPDate_1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Find<QWidget>(name)->palette().color(QPalette::Active, QPalette::Base), white);
    }
}

// Inside the strip only its own face and the panel show, never the window's orange, and every
// caption lies whole inside its tab and above the panels; run at 1x and at 2x scale.
TEST_F(ShellTest, TheTabStripShowsNoWindowColourAndCutsNoCaption)
{
    const QColor orange(0xFF, 0xC0, 0x80);
    for (int tab : {1, 3, 8}) {
        SCOPED_TRACE(tab);
        ClickTab(tab);
        const QImage image = window->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        const QRect strip = Strip()->geometry();
        int seen = 0;
        for (int y = int(strip.top() * scale); y <= int(strip.bottom() * scale); ++y)
            for (int x = int(strip.left() * scale); x <= int(strip.right() * scale); ++x)
                seen += image.pixelColor(x, y) == orange;
        EXPECT_EQ(seen, 0);

        const QFontMetrics metrics(Strip()->font());
        for (int i = 0; i < Strip()->count(); ++i) {
            SCOPED_TRACE(Strip()->tabText(i).toStdString());
            const QRect tabRect = Strip()->tabRect(i);
            const QRect text = metrics.boundingRect(tabRect, Qt::AlignCenter, Strip()->tabText(i));
            EXPECT_TRUE(tabRect.adjusted(2, 2, -2, 0).contains(text)) << text.width() << " in " << tabRect.width();
            EXPECT_GE(tabRect.top(), 0);
            EXPECT_LE(tabRect.bottom() + 1, Panel(0)->y() - strip.y());
        }
    }
}

// The tabs are laid out again for a new font, so a larger one cuts no caption either.
TEST_F(ShellTest, TheTabsFollowTheStripsFont)
{
    QFont larger = Strip()->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.6);
    larger.setBold(true);
    Strip()->setFont(larger);
    const QFontMetrics metrics(larger);
    for (int i = 0; i < Strip()->count(); ++i) {
        SCOPED_TRACE(Strip()->tabText(i).toStdString());
        const QRect tabRect = Strip()->tabRect(i);
        EXPECT_GE(tabRect.width(), metrics.horizontalAdvance(Strip()->tabText(i)));
    }
}

// The fixture's own guard: a dialog no test expects fails the test at once instead of hanging it.
TEST_F(ShellTest, AnUnexpectedModalDialogFailsTheTestInsteadOfHangingIt)
{
    ui::SetWarningHook({});
    QElapsedTimer clock;
    clock.start();
    EXPECT_NONFATAL_FAILURE(ui::numbertest(), "unexpected modal dialog \"Input error\"");
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ShellTest, AMissingControlFailsTheTestWithoutCrashing)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(Find<QLineEdit>("NoSuchBox"), MissingControl), "no control named NoSuchBox");
}

TEST(Centring, HalvesTheDifferenceInSinglePrecisionTwips)
{
    struct Row {
        float screenW, screenH, windowW, windowH, left, top;
    };
    const Row rows[] = {
        {19200, 14400, 15105, 8700, 2047.5f, 2850},
        {15360, 11520, 15105, 8700, 127.5f, 1410},
        {12000, 8000, 15105, 8700, -1552.5f, -350},  // larger than the screen: stays off it
    };
    for (const Row& r : rows) {
        const auto p = shell::CentreOnScreen(r.screenW, r.screenH, r.windowW, r.windowH);
        EXPECT_EQ(p.left, r.left);
        EXPECT_EQ(p.top, r.top);
    }
}

// The whole window is centred, frame and title bar included, once the frame is known, and lies
// inside the available area where it fits it; where it does not, its title bar and left edge
// stay on that area.
TEST(Centring, PlacesTheFrameSoTheWholeWindowIsCentred)
{
    struct Row {
        const char* name;
        QRect screen;
        QRect available;
        QSize client;
        QMargins frame;
        QPoint at;
    };
    const QRect sxga(0, 0, 1280, 1024);
    const Row rows[] = {
        {"frame not yet known", sxga, sxga, {995, 545}, {}, {143, 240}},
        {"title bar and borders", sxga, sxga, {995, 545}, {1, 20, 1, 1}, {142, 229}},
        {"task bar: centred on the whole screen", sxga, {0, 0, 1280, 984}, {995, 545}, {1, 20, 1, 1}, {142, 229}},
        {"worked example", {0, 0, 1280, 960}, {0, 0, 1280, 960}, {1005, 560}, {1, 19, 1, 1}, {137, 190}},
        {"screen right of another", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, {995, 545}, {1, 20, 1, 1},
         {2062, 229}},
        // 1366 x 768 at 150 %; a panel along the top.
        {"wider than the area", {0, 0, 911, 512}, {0, 27, 911, 485}, {995, 425}, {1, 20, 1, 1}, {0, 33}},
        {"taller than the area", {0, 0, 1280, 600}, {0, 30, 1280, 540}, {995, 545}, {1, 20, 1, 1}, {142, 30}},
        {"larger in both, at 1x", {0, 0, 800, 500}, {0, 0, 800, 500}, {995, 545}, {1, 20, 1, 1}, {0, 0}},
        // 1280 x 1024 at twice the scale, with a task bar at the bottom.
        {"larger in both, at 2x", {0, 0, 640, 512}, {0, 0, 640, 492}, {995, 545}, {1, 20, 1, 1}, {0, 0}},
        {"second screen with its own origin, at 2x", {1280, -256, 640, 512}, {1280, -232, 640, 488}, {995, 545},
         {1, 20, 1, 1}, {1280, -232}},
        {"second screen, only wider", {-1366, 0, 683, 768}, {-1366, 0, 683, 728}, {995, 545}, {1, 20, 1, 1},
         {-1366, 101}},
        // Centred on the screen, the frame would lie partly under a panel: it is moved in, whole
        // inside the available area.
        {"panel along the top", {0, 0, 1024, 600}, {0, 27, 1024, 573}, {995, 545}, {1, 20, 1, 1}, {14, 27}},
        {"panel along the bottom", {0, 0, 1024, 600}, {0, 0, 1024, 570}, {995, 545}, {1, 20, 1, 1}, {14, 4}},
        {"panel at the left", sxga, {200, 0, 1080, 1024}, {995, 545}, {1, 20, 1, 1}, {200, 229}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(shell::CentredFramePosition(r.screen, r.available, r.client, r.frame), r.at);
    }
}

}  // namespace
}  // namespace zelvo::test
