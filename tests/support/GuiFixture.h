#pragma once

#include "shell/frmOptions.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QDate>
#include <QTime>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace zelvo::test {

// Every critical message fails the test that is running (an outcome naming a control that its
// panel does not have is one); the GUI test main installs this before any test runs.
void FailOnCriticalMessages();

// While one lives, critical messages are collected here instead: for a test that provokes them.
class ExpectedCriticals {
public:
    ExpectedCriticals();
    ~ExpectedCriticals();
    ExpectedCriticals(const ExpectedCriticals&) = delete;
    ExpectedCriticals& operator=(const ExpectedCriticals&) = delete;

    QStringList messages;
};

// The design's colours as the user sees them.
inline const QColor kGrey(0xC0, 0xC0, 0xC0);
inline const QColor kYellow(0xFF, 0xFF, 0x80);
inline const QColor kResultGrey(0xE0, 0xE0, 0xE0);
inline const QColor kBlue(0x80, 0x80, 0xFF);

// The installed family a design family ("MS Sans Serif", "Arial Narrow", ...) is drawn in here.
inline QString DesignFamily(const char* family)
{
    return ui::DesignFont(QString::fromLatin1(family), 8).family();
}

// The text with the invisible marks of a right-to-left locale dropped, as a keyboard types it.
inline QString Unmarked(QString text)
{
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return text;
}

// Where the design puts a control: its container and its place there.
struct Placement {
    const char* name;
    const char* container;
    ui::Twips at;
};

// A fresh calculator window per test, shown offscreen under a pinned locale and clock, with
// every message recorded instead of shown.
// A modal dialog that no test expects (anything but a recorded warning) is rejected within a
// fraction of a second and fails the test, so a test never waits for the suite's timeout.
class GuiTest : public ::testing::Test {
protected:
    struct Warning {
        QString title;
        QString text;
        QString focus;  // the control that had the focus while the warning was up
    };
    // Thrown by Find when a control is missing: the test fails there instead of dereferencing null.
    struct MissingControl {};

    void SetUp() override;
    void TearDown() override;

    // Finds a control by its design name; a missing one fails the test and ends it.
    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        T* widget = window->findChild<T*>(name);
        if (!widget) {
            ADD_FAILURE() << "no control named " << name.toStdString();
            throw MissingControl{};
        }
        return widget;
    }
    QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(name); }
    QString Text(const QString& name) const;

    // Acts like a user: focus by mouse where possible, keys typed one by one (any characters).
    void Type(const QString& box, const QString& text);
    void ReplaceText(const QString& box, const QString& text);
    void Click(const QString& name);
    void ClickTab(int tab);  // 1..8
    // Looks at every panel once, as a user finding their way would, and comes back to the first:
    // each panel is built the first time it is shown.
    void VisitEveryPanel();
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types the text key by key into the control that has the focus (any characters).
    void Keys(const QString& text);
    // The same through the window's QWindow, as the window system delivers keys.
    void WindowKeys(const QString& text);
    QString FocusName() const;

    // Each control is in its container at its designed place, and visible.
    void ExpectPlaced(std::span<const Placement> rows) const;
    // What the user reads on a control: a label's text, a button's caption or a frame's title.
    QString CaptionOf(const QString& name) const;
    bool TabStop(const QString& name) const;

    // The pinned present; tests may move it before an action.
    ui::ClockReading now{QDate(2026, 3, 14), QTime(9, 5, 47)};
    std::vector<Warning> warnings;
    // Runs while each recorded warning is up (the moment the user would see the window behind it).
    std::function<void()> duringWarning;
    std::unique_ptr<shell::frmOptions> window;
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    // A test that shows a real modal dialog on purpose, and closes it itself, sets this first.
    bool modalExpected = false;

private:
    QTimer* watchdog_ = nullptr;
};

// The tests of one panel: the window opens, the panel's tab (1..8) is clicked and the panel is
// in view before each test.
class PanelTest : public GuiTest {
protected:
    explicit PanelTest(int tab) : tab_(tab) {}
    void SetUp() override;

private:
    int tab_;
};

}  // namespace zelvo::test
