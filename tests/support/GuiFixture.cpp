/*
 * Wraps the options window for widget tests. A message handler turns each Qt critical message into
 * a test failure, or collects it while an ExpectedCriticals lives. GuiTest opens a fresh window
 * for each test and drives it through QTest as a user would, reaching controls by object name
 * through Find. SetUp pins the locale, routes ui warnings into the warnings list, starts a
 * watchdog for modal dialogs and waits for the window to become active; TearDown undoes these.
 * PanelTest then clicks its own tab.
 */
#include "support/GuiFixture.h"

#include "shell/TabStrip.h"
#include "ui/Messages.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>

namespace zelvo::test {

namespace {

// The handler that was installed before this one; FailOnCritical passes every message on to it.
QtMessageHandler previousHandler = nullptr;
// Points at the living ExpectedCriticals, if any; its constructor and destructor set and clear it.
ExpectedCriticals* expected = nullptr;

void FailOnCritical(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only critical messages are intercepted; an expected one is collected instead of failing the
    // running test.
    if (type == QtCriticalMsg) {
        if (expected)
            expected->messages << message;
        else
            ADD_FAILURE() << "critical message: " << message.toStdString();
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace

void FailOnCriticalMessages()
{
    // Keeps the handler it replaces so that the chain to it stays intact.
    previousHandler = qInstallMessageHandler(FailOnCritical);
}

ExpectedCriticals::ExpectedCriticals()
{
    expected = this;
}

ExpectedCriticals::~ExpectedCriticals()
{
    expected = nullptr;
}

void GuiTest::SetUp()
{
    QLocale::setDefault(locale);
    // Each warning is recorded with the name of the control that has the focus at that moment, and
    // then duringWarning runs while the warning still counts as being up.
    ui::SetWarningHook([this](const QString& title, const QString& text) {
        warnings.push_back({title, text, FocusName()});
        if (duringWarning)
            duringWarning();
    });
    // A timer with no parent that polls every 100 ms; TearDown deletes it.
    watchdog_ = new QTimer;
    watchdog_->setInterval(100);
    QObject::connect(watchdog_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // A test that shows a modal dialog on purpose sets modalExpected and closes the dialog
        // itself.
        if (!modal || modalExpected)
            return;
        ADD_FAILURE() << "unexpected modal dialog \"" << modal->windowTitle().toStdString() << "\"";
        // reject ends a dialog's exec, so a test blocked in it resumes; any other modal widget is
        // closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    watchdog_->start();
    // The clock lambda reads now on every call, so a test that moves now before an action changes
    // the time the window sees.
    window = std::make_unique<shell::frmOptions>([this] { return now; });
    window->show();
    window->activateWindow();
    // A fatal failure here only returns from SetUp; PanelTest::SetUp checks for it before
    // clicking.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void GuiTest::TearDown()
{
    // The watchdog goes first so it cannot fire while the window is being destroyed. The locale
    // returns to C so that no test inherits another test's locale.
    delete watchdog_;
    watchdog_ = nullptr;
    window.reset();
    ui::SetWarningHook({});
    QLocale::setDefault(QLocale::c());
}

void PanelTest::SetUp()
{
    GuiTest::SetUp();
    if (HasFatalFailure())
        return;
    ClickTab(tab_);
    // The panel of tab n is named picOptions_(n-1), so tab 2 shows picOptions_1.
    ASSERT_TRUE(Find<QWidget>(QStringLiteral("picOptions_%1").arg(tab_ - 1))->isVisible());
}

QString GuiTest::Text(const QString& name) const
{
    return Box(name)->text();
}

namespace {

// One key per character. QTest::keyClicks knows only ASCII keys, so any other character (a
// locale's own digits and separators) goes as a key that carries it. The target is a control, or
// a window's QWindow, where input arrives as the window system delivers it.
template <typename Target>
void KeyClicks(Target* target, const QString& text)
{
    for (QChar c : text) {
        // ASCII characters go through keyClick; any other character is sent as Key_unknown
        // carrying that character as its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(target, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace

void GuiTest::Type(const QString& box, const QString& text)
{
    QLineEdit* edit = Box(box);
    edit->setFocus(Qt::OtherFocusReason);
    // Moves the cursor to the end without selecting, so the keys append to the existing text.
    edit->end(false);
    KeyClicks(edit, text);
}

void GuiTest::ReplaceText(const QString& box, const QString& text)
{
    QLineEdit* edit = Box(box);
    edit->setFocus(Qt::OtherFocusReason);
    // Clearing with a Delete key press rather than setText makes the removal an edit like a
    // user's. It also leaves room under any maxLength for the new text.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    KeyClicks(edit, text);
}

void GuiTest::Click(const QString& name)
{
    QWidget* widget = Find<QWidget>(name);
    // ASSERT_TRUE in a void function only returns from Click, so no click happens and the test
    // goes on.
    ASSERT_TRUE(widget->isVisible()) << name.toStdString() << " is not visible";
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void GuiTest::ClickTab(int tab)
{
    auto* strip = Find<shell::TabStrip>("tbsOptions");
    // Tabs are numbered from 1 here, but tabRect counts from 0.
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab - 1).center());
}

void GuiTest::VisitEveryPanel()
{
    const int tabs = Find<shell::TabStrip>("tbsOptions")->count();
    // The loop starts at 2 because the final click brings the view back to tab 1.
    for (int tab = 2; tab <= tabs; ++tab)
        ClickTab(tab);
    ClickTab(1);
}

void GuiTest::Key(int key, Qt::KeyboardModifiers modifiers)
{
    // With nothing focused, the keys go to the window itself.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window.get(), static_cast<Qt::Key>(key), modifiers);
}

void GuiTest::Keys(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    KeyClicks(target ? target : window.get(), text);
}

void GuiTest::WindowKeys(const QString& text)
{
    KeyClicks(window->windowHandle(), text);
}

QString GuiTest::FocusName() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void GuiTest::ExpectPlaced(std::span<const Placement> rows) const
{
    for (const Placement& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* control = Find<QWidget>(row.name);
        ASSERT_NE(control, nullptr);
        // Geometry is compared in pixels, after the designed twips are converted.
        EXPECT_EQ(control->parentWidget()->objectName(), row.container);
        EXPECT_EQ(control->geometry(), ui::ToPixels(row.at));
        EXPECT_TRUE(control->isVisible());
    }
}

QString GuiTest::CaptionOf(const QString& name) const
{
    QWidget* w = Find<QWidget>(name);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return frame->title();
    // Any other kind of widget has no caption and gives an empty string.
    return {};
}

bool GuiTest::TabStop(const QString& name) const
{
    // True for the StrongFocus and TabFocus policies, false for ClickFocus and NoFocus.
    return (Find<QWidget>(name)->focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace zelvo::test
