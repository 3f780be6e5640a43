// The keyboard alone: the focus never goes where the user cannot see it.
#include "shell/TabStrip.h"
#include "support/GuiFixture.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zelvo::test {
namespace {

// The window's own child that holds the control: a panel, the strip, the About panel...
QWidget* TopOf(QWidget* control, QWidget* window)
{
    while (control && control->parentWidget() != window)
        control = control->parentWidget();
    return control;
}

// The design's control that holds the widget (a picker's or a list box's inner edit has no name).
QWidget* Named(QWidget* widget)
{
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
        widget = widget->parentWidget();
    return widget;
}

// The design's control that has the focus.
std::string FocusControl()
{
    QWidget* focus = Named(QApplication::focusWidget());
    return focus ? focus->objectName().toStdString() : std::string();
}

// The arrow towards a picker's next field: the fields of a right-to-left date lie from right to
// left (DateEntryTest holds the arrows to the screen).
Qt::Key OnwardArrow(const QDateTimeEdit* picker)
{
    return picker->text().isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
}

class KeyboardTest : public GuiTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        locale = QLocale(GetParam());
        GuiTest::SetUp();
    }

    shell::TabStrip* Strip() const { return Find<shell::TabStrip>("tbsOptions"); }

    // Where a control that has or takes the focus may be: on the strip, or on the panel the
    // user sees (panel 0 until the first switch), lying inside the window.
    QString Misplaced(QWidget* control) const
    {
        if (!control || control->window() != window.get())
            return "outside the window";
        const QString top = TopOf(control, window.get())->objectName();
        const QString panel = QStringLiteral("picOptions_%1").arg(Strip()->currentIndex());
        if (top != "tbsOptions" && top != panel)
            return QStringLiteral("%1 on %2 while %3 is in view").arg(Named(control)->objectName(), top, panel);
        const QRect at(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        if (!window->rect().intersects(at))
            return Named(control)->objectName() + " lies outside the window";
        return {};
    }
};

// Notes every control that receives the focus, however briefly, and where it lies at that moment.
class FocusWatch : public QObject {
public:
    explicit FocusWatch(std::function<QString(QWidget*)> misplaced) : misplaced_(std::move(misplaced))
    {
        qApp->installEventFilter(this);
    }
    ~FocusWatch() override { qApp->removeEventFilter(this); }
    QStringList faults;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            const QString fault = misplaced_(static_cast<QWidget*>(watched));
            if (!fault.isEmpty())
                faults << fault;
        }
        return false;
    }

private:
    std::function<QString(QWidget*)> misplaced_;
};

// Tab from the strip enters the panel in view at its first Tab stop.
const char* const kFirstStops[] = {"TxtLitresObs",   "TxtT53Density", "txtConvText_0", "TxtPipevolWall",
                                   "DTPDate_0",      "ComPipeHText_0", "TxtSurge_0",   "TxtHead_0"};

TEST_P(KeyboardTest, AWalkOfTheKeyboardStaysOnThePanelInView)
{
    FocusWatch watch([this](QWidget* w) { return Misplaced(w); });
    const auto walk = [&](const QString& when) {
        SCOPED_TRACE(when.toStdString());
        for (int press = 0; press < 60; ++press) {
            Key(press % 7 == 6 ? Qt::Key_Backtab : Qt::Key_Tab);
            const QString fault = Misplaced(QApplication::focusWidget());
            ASSERT_TRUE(fault.isEmpty()) << "Tab " << press << ": " << fault.toStdString();
        }
    };
    const auto afterSwitch = [&](int panel) {
        EXPECT_EQ(Strip()->currentIndex(), panel);
        EXPECT_EQ(FocusControl(), "tbsOptions");
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusControl(), kFirstStops[panel]);
        Key(Qt::Key_Backtab);
        EXPECT_EQ(FocusControl(), "tbsOptions");
    };

    walk("start-up");
    const int tabs = Strip()->count();
    for (int step = 1; step <= tabs; ++step) {
        Key(Qt::Key_Tab, Qt::ControlModifier);
        afterSwitch(step % tabs);
        walk(QStringLiteral("Ctrl+Tab to panel %1").arg(step % tabs));
    }
    for (int tab : {6, 3, 8, 2, 5, 1, 4, 7}) {
        ClickTab(tab);
        afterSwitch(tab - 1);
        walk(QStringLiteral("click on tab %1").arg(tab));
    }
    EXPECT_EQ(watch.faults.join('\n').toStdString(), "");
}

TEST_P(KeyboardTest, AtStartUpTabGoesFromPanelZeroToTheStripAndBack)
{
    EXPECT_EQ(FocusControl(), "txtVCFDENSITY");
    for (const char* next : {"txtVCFTEMP", "tbsOptions", "TxtLitresObs", "txtVCFDENSITY"}) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusControl(), next);
    }
    QTest::keyClicks(QApplication::focusWidget(), "123");
    EXPECT_EQ(Text("txtVCFDENSITY"), "123");
}

// Passing through the inlet diameter on the way would scroll its text to the end.
TEST_P(KeyboardTest, OpeningThePipeFlowPanelLeavesItsDiameterBoxAsDesigned)
{
    VisitEveryPanel();
    auto* inlet = Find<QComboBox>("ComPipeHText_0")->lineEdit();
    const int designed = inlet->cursorPosition();
    for (const auto& open : std::vector<std::function<void()>>{
             [&] { ClickTab(6); },
             [&] {
                 ClickTab(5);
                 Key(Qt::Key_Tab);  // into the time panel's first picker
                 Key(Qt::Key_Tab, Qt::ControlModifier);
             }}) {
        ClickTab(1);
        Key(Qt::Key_Tab);
        open();
        EXPECT_EQ(Strip()->currentIndex(), 5);
        EXPECT_EQ(inlet->cursorPosition(), designed);
        EXPECT_FALSE(inlet->hasSelectedText());
    }
}

TEST_P(KeyboardTest, APickerIsOneTabStopAndTheArrowKeysMoveBetweenItsFields)
{
    ClickTab(5);
    const char* const order[] = {"DTPDate_0", "DTPDate_1", "DTPDate_2", "DTPDate_3", "TxtDate_5"};
    for (const char* next : order) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusControl(), next);
    }
    for (int k = 3; k >= 0; --k) {
        Key(Qt::Key_Backtab);
        EXPECT_EQ(FocusControl(), order[k]);
    }

    for (const char* name : {"DTPDate_0", "DTPDate_1"}) {
        SCOPED_TRACE(name);
        auto* picker = Find<QDateTimeEdit>(name);
        Strip()->setFocus(Qt::OtherFocusReason);
        picker->setFocus(Qt::TabFocusReason);
        const Qt::Key onward = OnwardArrow(picker);
        const Qt::Key back = onward == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
        const int last = picker->sectionCount() - 1;
        ASSERT_GE(last, 1);
        EXPECT_EQ(picker->currentSectionIndex(), 0);
        for (int field = 1; field <= last + 1; ++field) {
            Key(onward);
            EXPECT_EQ(picker->currentSectionIndex(), std::min(field, last));
        }
        Key(back);
        EXPECT_EQ(picker->currentSectionIndex(), last - 1);
        // The key moves within the picker only: its value and the focus stay.
        const QDateTime value = picker->dateTime();
        Key(back);
        Key(back);
        EXPECT_EQ(picker->currentSectionIndex(), 0);
        EXPECT_EQ(picker->dateTime(), value);
        EXPECT_EQ(FocusControl(), name);
    }
}

// A field typed in full moves the picker on by itself; a separator then confirms the move instead
// of skipping a field, so typing a field, a separator, the next field... gives the date typed.
TEST_P(KeyboardTest, TypingAFieldAndASeparatorGoesToTheNextField)
{
    ClickTab(5);
    auto* date = Find<QDateTimeEdit>("DTPDate_0");
    auto* time = Find<QDateTimeEdit>("DTPDate_1");
    const auto type = [this](QDateTimeEdit* picker, const QDate& d, const QTime& t, bool separated) {
        Strip()->setFocus(Qt::OtherFocusReason);
        picker->setFocus(Qt::TabFocusReason);
        for (int field = 0; field < picker->sectionCount(); ++field) {
            if (field > 0 && separated)  // any mark separates
                QTest::keyClicks(QApplication::focusWidget(), picker->displayFormat().contains(':') ? ":" : "/");
            const QDateTimeEdit::Section section = picker->sectionAt(field);
            const int value = section == QDateTimeEdit::DaySection     ? d.day()
                              : section == QDateTimeEdit::MonthSection ? d.month()
                              : section == QDateTimeEdit::YearSection  ? d.year()
                              : section == QDateTimeEdit::HourSection  ? t.hour()
                                                                       : t.minute();
            const int width = section == QDateTimeEdit::YearSection ? 4 : 2;
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("%1").arg(value, width, 10, QChar('0')));
        }
    };
    for (bool separated : {true, false}) {
        SCOPED_TRACE(separated ? "a separator between fields" : "no key between fields");
        type(date, QDate(2002, 8, 28), {}, separated);
        EXPECT_EQ(date->date(), QDate(2002, 8, 28));
        type(time, {}, QTime(9, 10), separated);
        EXPECT_EQ(time->time(), QTime(9, 10));
        type(date, QDate(2003, 1, 31), {}, separated);
        EXPECT_EQ(date->date(), QDate(2003, 1, 31));
    }
    // Right after a field begun moves on one field.
    Strip()->setFocus(Qt::OtherFocusReason);
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "1");
    Key(OnwardArrow(date));
    EXPECT_EQ(date->currentSectionIndex(), 1);
}

TEST_P(KeyboardTest, TabEntersAnOptionGroupAtItsSelectedOption)
{
    ClickTab(3);
    Click("OptConvLngth");
    for (const char* chosen : {"optConvLngth4", "optConvLngth16", "optConvLngth2"}) {
        SCOPED_TRACE(chosen);
        Find<QAbstractButton>(chosen)->click();
        Find<QWidget>("cmdConvCalc")->setFocus(Qt::OtherFocusReason);
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusControl(), chosen);
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusControl(), "tbsOptions");
        Key(Qt::Key_Backtab);
        EXPECT_EQ(FocusControl(), chosen);
        Key(Qt::Key_Backtab);
        EXPECT_EQ(FocusControl(), "cmdConvCalc");
    }
}

// With the About panel open over a panel, Tab and Shift+Tab pass over the controls wholly under it.
TEST_P(KeyboardTest, TabNeverLandsOnAControlUnderTheAboutPanel)
{
    const auto misplaced = [this](QWidget* control) -> QString {
        QWidget* about = window->findChild<QWidget*>("PicAbout");
        QWidget* top = TopOf(control, window.get());
        if (!about || !control || top == about)
            return {};
        const QRect at(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        if (about->geometry().contains(at))
            return Named(control)->objectName() + " lies under the About panel";
        // The window's own buttons (the About button the click left the focus on) are in view.
        return top == control && window->rect().contains(at) ? QString() : Misplaced(control);
    };
    FocusWatch watch(misplaced);
    for (int tab = 1; tab <= Strip()->count(); ++tab) {
        SCOPED_TRACE(tab);
        ClickTab(tab);
        Click("CmdAbout");
        for (int press = 0; press < 40; ++press) {
            Key(press < 20 ? Qt::Key_Tab : Qt::Key_Backtab);
            ASSERT_EQ(misplaced(QApplication::focusWidget()).toStdString(), "") << press;
        }
        Click("CmdAboutExit");
    }
    EXPECT_EQ(watch.faults.join('\n').toStdString(), "");
}

// A control sent off screen with the focus in it hands the focus on to one the user sees.
TEST_P(KeyboardTest, ClosingTheAboutPanelOrTheReferenceDocumentMovesTheFocusIntoView)
{
    struct Row {
        const char* name;
        int tab;
        const char* open;
        const char* close;
    };
    const Row rows[] = {
        {"About panel", 1, "CmdAbout", "CmdAboutExit"},
        {"reference document", 6, "Command1_2", "CmdrtfPipeHclose"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClickTab(row.tab);
        Click(row.open);
        Click(row.close);
        EXPECT_EQ(Misplaced(QApplication::focusWidget()).toStdString(), "");
        for (int press = 0; press < 20; ++press) {
            Key(Qt::Key_Tab);
            EXPECT_EQ(Misplaced(QApplication::focusWidget()).toStdString(), "") << press;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, KeyboardTest, ::testing::Values("en_US", "de_DE", "ar_EG"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

// A key as the window system delivers it to the window's QWindow.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int repeats = 0;  // auto-repeated presses while the key is held down
};

const Press kReturn{Qt::Key_Return};
const Press kKeypadEnter{Qt::Key_Enter, Qt::KeypadModifier};
const Press kLeft{Qt::Key_Left};
const Press kRight{Qt::Key_Right};

class KeyHabitTest;

// A habit of every desktop program: a control gets the focus one way or another, keys are
// typed, and the control does what the user expects of it.
struct HabitRow {
    const char* name;
    int tab;                                      // the panel in view, 1..8
    std::function<void(KeyHabitTest&)> focus;     // what the row needs, then the focus on the control
    std::vector<Press> keys;
    std::function<void(KeyHabitTest&)> happened;  // what must have happened
};

void PrintTo(const HabitRow& row, std::ostream* os)
{
    *os << row.name;
}

class KeyHabitTest : public GuiTest, public ::testing::WithParamInterface<HabitRow> {
public:
    static std::vector<HabitRow> Rows();

protected:
    QWindow* Handle() const { return window->windowHandle(); }
    shell::TabStrip* Strip() const { return Find<shell::TabStrip>("tbsOptions"); }
    bool Parked(const char* name) const { return Find<QWidget>(name)->x() == ui::Px(ui::ParkLeft); }
    std::string Shown(const char* box) const { return Text(box).toStdString(); }
    QImage Look(const char* name) const { return Find<QWidget>(name)->grab().toImage(); }

    void Send(const Press& press)
    {
        if (press.repeats == 0) {
            QTest::keyClick(Handle(), press.key, press.modifiers);
            return;
        }
        QTest::keyPress(Handle(), press.key, press.modifiers);
        const QString text = press.key == Qt::Key_Return || press.key == Qt::Key_Enter ? "\r" : "";
        for (int r = 0; r < press.repeats; ++r)
            QTest::simulateEvent(Handle(), true, press.key, press.modifiers, text, true);
        QTest::keyRelease(Handle(), press.key, press.modifiers);
    }

    // Tab at the window until the control has the focus.
    void TabTo(const char* name)
    {
        for (int press = 0; press < 40 && FocusControl() != name; ++press)
            QTest::keyClick(Handle(), Qt::Key_Tab);
        ASSERT_EQ(FocusControl(), name);
    }

    // A press on the control slid off it before the release: the focus without the click.
    void PressAndSlideOff(const char* name)
    {
        QWidget* control = Find<QWidget>(name);
        const QPoint on = control->mapTo(window.get(), control->rect().center());
        const QPoint off = on - QPoint(0, control->height());
        QTest::mousePress(Handle(), Qt::LeftButton, {}, on);
        QTest::mouseMove(Handle(), off);
        QTest::mouseRelease(Handle(), Qt::LeftButton, {}, off);
        ASSERT_TRUE(window->isVisible());
        ASSERT_EQ(FocusControl(), name);
    }

    // 10 m of a liquid of 1000 kg/m³: 98 kPa in the result box, the focus on Calculate.
    void HeadOf98()
    {
        Type("TxtHead_0", "10");
        Type("TxtHead_1", "1000");
        Click("CmdHeadCalc");
        ASSERT_EQ(Shown("TxtHead_2"), "98");
    }

    // The button's clicks from here on.
    void Watch(const char* name)
    {
        clicks = std::make_unique<QSignalSpy>(Find<QAbstractButton>(name), &QAbstractButton::clicked);
    }
    void ExpectOneClick() const
    {
        ASSERT_NE(clicks, nullptr);
        EXPECT_EQ(clicks->count(), 1);
    }

    // From tab `from`, with the focus on the strip, the keys end on tab `to`; a switch runs as on
    // a click, the time panel's reset included, and leaves the focus on the strip.
    static HabitRow Step(const char* name, int from, std::vector<Press> keys, int to)
    {
        const auto focus = [](KeyHabitTest& t) {
            ASSERT_EQ(FocusControl(), "tbsOptions");
            t.now = kLater;
        };
        const auto happened = [from, to](KeyHabitTest& t) {
            EXPECT_EQ(t.Strip()->currentIndex() + 1, to);
            for (int i = 0; i < t.Strip()->count(); ++i) {
                QWidget* panel = t.Find<QWidget>(QStringLiteral("picOptions_%1").arg(i));
                EXPECT_EQ(panel->isVisible(), i == to - 1) << i;
            }
            EXPECT_EQ(FocusControl(), "tbsOptions");
            const QDate reset = to == from ? kStart : kLater.date;
            EXPECT_EQ(t.Find<QDateTimeEdit>("DTPDate_0")->date().toString(Qt::ISODate),
                      reset.toString(Qt::ISODate));
        };
        return {name, from, focus, std::move(keys), happened};
    }

    static inline const QDate kStart{2026, 3, 14};  // the fixture's present
    static inline const ui::ClockReading kLater{QDate(2031, 7, 19), QTime(10, 20)};

    std::unique_ptr<QSignalSpy> clicks;
    QImage unfocused;
};

std::vector<HabitRow> KeyHabitTest::Rows()
{
    using T = KeyHabitTest;
    return {
        // Enter and the keypad's Enter press the focused command button once, as Space does.
        {"TypicalValuesReachedByTab_Return", 6,
         [](T& t) {
             t.Click("txtPipeHText_20");
             t.TabTo("Command1_2");
             t.Watch("Command1_2");
         },
         {kReturn},
         [](T& t) {
             t.ExpectOneClick();
             EXPECT_FALSE(t.Parked("RtfPipeH"));
             EXPECT_EQ(FocusControl(), "CmdrtfPipeHclose");
         }},
        // The click gives the focus to the document's Close: the held key must not press that too.
        {"TypicalValuesReachedByTab_ReturnHeldDown", 6,
         [](T& t) {
             t.Click("txtPipeHText_20");
             t.TabTo("Command1_2");
         },
         {{Qt::Key_Return, Qt::NoModifier, 3}},
         [](T& t) {
             EXPECT_FALSE(t.Parked("RtfPipeH"));
             EXPECT_FALSE(t.Parked("CmdrtfPipeHclose"));
         }},
        {"DocumentCloseFocusedOnOpening_KeypadEnter", 6,
         [](T& t) {
             t.Click("Command1_2");
             ASSERT_EQ(FocusControl(), "CmdrtfPipeHclose");
             t.Watch("CmdrtfPipeHclose");
         },
         {kKeypadEnter},
         [](T& t) {
             t.ExpectOneClick();
             EXPECT_TRUE(t.Parked("RtfPipeH"));
             EXPECT_TRUE(t.Parked("CmdrtfPipeHclose"));
             EXPECT_TRUE(t.window->isVisible());
         }},
        // New inputs written by code leave the focus on the button and empty the result.
        {"HeadCalculateAfterAClick_Return", 8,
         [](T& t) {
             t.HeadOf98();
             t.Box("TxtHead_0")->setText("25");
             t.Box("TxtHead_1")->setText("850");
             ASSERT_EQ(t.Shown("TxtHead_2"), "");
             ASSERT_EQ(FocusControl(), "CmdHeadCalc");
             t.Watch("CmdHeadCalc");
         },
         {kReturn},
         [](T& t) {
             t.ExpectOneClick();
             EXPECT_EQ(t.Shown("TxtHead_2"), "208");
             EXPECT_TRUE(t.warnings.empty());
         }},
        {"VcfCalculateAfterAClick_KeypadEnter", 1,
         [](T& t) {
             t.Type("txtVCFDENSITY", "850");
             t.Type("txtVCFTEMP", "30");
             t.Click("btnVCFCALC");
             ASSERT_NE(t.Shown("txtVCFRESULT"), "");
             t.Box("txtVCFDENSITY")->setText("750");
             ASSERT_EQ(t.Shown("txtVCFRESULT"), "");
             ASSERT_EQ(FocusControl(), "btnVCFCALC");
         },
         {kKeypadEnter},
         [](T& t) {
             EXPECT_EQ(t.Shown("txtVCFRESULT"), "0.9819");
             EXPECT_TRUE(t.warnings.empty());
         }},
        {"TimeCalculatePressedAndSlidOff_Return", 5,
         [](T& t) {
             t.Box("TxtDate_5")->setText("3");
             t.PressAndSlideOff("CmdDateFrom");
             ASSERT_EQ(t.Shown("TxtDate_0"), "");
         },
         {kReturn},
         [](T& t) {
             EXPECT_EQ(t.Shown("TxtDate_0"), ".13");  // three hours in days
             EXPECT_TRUE(t.warnings.empty());
         }},
        // The About panel's Exit only closes the panel.
        {"AboutExitReachedByTab_Return", 1,
         [](T& t) {
             t.Click("CmdAbout");
             t.TabTo("CmdAboutExit");
             t.Watch("CmdAboutExit");
         },
         {kReturn},
         [](T& t) {
             t.ExpectOneClick();
             EXPECT_TRUE(t.Parked("PicAbout"));
             EXPECT_TRUE(t.window->isVisible());
         }},
        {"ExitPressedAndSlidOff_Return", 3, [](T& t) { t.PressAndSlideOff("cmdCancel"); }, {kReturn},
         [](T& t) { EXPECT_FALSE(t.window->isVisible()); }},
        {"ExitPressedAndSlidOff_KeypadEnter", 8, [](T& t) { t.PressAndSlideOff("cmdCancel"); }, {kKeypadEnter},
         [](T& t) { EXPECT_FALSE(t.window->isVisible()); }},
        // Enter in a text box does nothing, as before.
        {"HeadInputBox_ReturnAndKeypadEnter", 8, [](T& t) { t.Type("TxtHead_0", "10"); }, {kReturn, kKeypadEnter},
         [](T& t) {
             EXPECT_EQ(FocusControl(), "TxtHead_0");
             EXPECT_EQ(t.Shown("TxtHead_0"), "10");
             EXPECT_EQ(t.Shown("TxtHead_2"), "");
             EXPECT_TRUE(t.warnings.empty());
         }},
        // Enter in a picker still reaches it and leaves it: the field being typed ends there, so
        // the next digit starts the field again.
        {"DatePickerDayField_Return", 5,
         [](T& t) {
             QTest::keyClick(t.Handle(), Qt::Key_Tab);
             QTest::keyClick(t.Handle(), Qt::Key_Right);
             ASSERT_EQ(t.Find<QDateTimeEdit>("DTPDate_0")->currentSection(), QDateTimeEdit::DaySection);
             t.WindowKeys("2");
         },
         {kReturn},
         [](T& t) {
             t.WindowKeys("5");
             EXPECT_EQ(t.Find<QDateTimeEdit>("DTPDate_0")->date().toString(Qt::ISODate), "2026-03-05");
             EXPECT_EQ(FocusControl(), "DTPDate_0");
         }},

        // Left and Right on the focused strip: the tab before or after, in tab order across both
        // rows (tabs 1 to 4 and 5 to 8); nothing before the first or after the last.
        Step("Tab1_Right", 1, {kRight}, 2),
        Step("Tab1_Left", 1, {kLeft}, 1),
        Step("Tab3_Left", 3, {kLeft}, 2),
        Step("Tab4_RightIntoTheOtherRow", 4, {kRight}, 5),
        Step("Tab5_LeftIntoTheOtherRow", 5, {kLeft}, 4),
        Step("Tab6_RightTwice", 6, {kRight, kRight}, 8),
        Step("Tab7_KeypadLeft", 7, {{Qt::Key_Left, Qt::KeypadModifier}}, 6),
        Step("Tab8_Right", 8, {kRight}, 8),
        Step("Tab8_Left", 8, {kLeft}, 7),

        // A read-only box that is a Tab stop shows that it has the focus, empty or not.
        {"EmptyHeadPressureReachedByTab", 8,
         [](T& t) {
             t.Click("TxtHead_1");
             t.unfocused = t.Look("TxtHead_2");
         },
         {{Qt::Key_Tab}},
         [](T& t) {
             ASSERT_EQ(FocusControl(), "TxtHead_2");
             EXPECT_EQ(t.Shown("TxtHead_2"), "");
             EXPECT_TRUE(t.Look("TxtHead_2") != t.unfocused) << "the focus does not show";
             QTest::keyClick(t.Handle(), Qt::Key_Backtab);
             EXPECT_TRUE(t.Look("TxtHead_2") == t.unfocused) << "the focus still shows once it has gone";
         }},
        {"HeadPressureClickedWithAResult", 8,
         [](T& t) {
             t.HeadOf98();
             t.unfocused = t.Look("TxtHead_2");
             QWidget* box = t.Find<QWidget>("TxtHead_2");
             QTest::mouseClick(t.Handle(), Qt::LeftButton, {}, box->mapTo(t.window.get(), QPoint(4, 4)));
             ASSERT_EQ(FocusControl(), "TxtHead_2");
         },
         {},
         [](T& t) { EXPECT_TRUE(t.Look("TxtHead_2") != t.unfocused) << "the focus does not show"; }},
    };
}

// Every row: the panels visited once (each is built when first shown), the row's panel in view,
// the focus given to the control, then the keys at the window's QWindow.
TEST_P(KeyHabitTest, KeysDoWhatTheFocusedControlPromises)
{
    const HabitRow& row = GetParam();
    VisitEveryPanel();
    ClickTab(row.tab);
    row.focus(*this);
    if (HasFatalFailure())
        return;
    for (const Press& press : row.keys)
        Send(press);
    row.happened(*this);
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyHabitTest, ::testing::ValuesIn(KeyHabitTest::Rows()),
                         [](const ::testing::TestParamInfo<HabitRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zelvo::test
