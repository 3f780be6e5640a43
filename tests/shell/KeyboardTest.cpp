// The keyboard alone: the focus never goes where the user cannot see it.
#include "shell/TabStrip.h"
#include "support/GuiFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QTest>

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

class KeyboardTest : public GuiTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        locale = QLocale(GetParam());
        GuiTest::SetUp();
    }

    shell::TabStrip* Strip() const { return Find<shell::TabStrip>("tbsOptions"); }

    static std::string FocusControl()
    {
        QWidget* focus = Named(QApplication::focusWidget());
        return focus ? focus->objectName().toStdString() : std::string();
    }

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
        const int last = picker->sectionCount() - 1;
        ASSERT_GE(last, 1);
        EXPECT_EQ(picker->currentSectionIndex(), 0);
        for (int field = 1; field <= last + 1; ++field) {
            Key(Qt::Key_Right);
            EXPECT_EQ(picker->currentSectionIndex(), std::min(field, last));
        }
        Key(Qt::Key_Left);
        EXPECT_EQ(picker->currentSectionIndex(), last - 1);
        // The key moves within the picker only: its value and the focus stay.
        const QDateTime value = picker->dateTime();
        Key(Qt::Key_Left);
        Key(Qt::Key_Left);
        EXPECT_EQ(picker->currentSectionIndex(), 0);
        EXPECT_EQ(picker->dateTime(), value);
        EXPECT_EQ(FocusControl(), name);
    }
}

// A field typed in full moves the picker on by itself; Right then confirms the move instead of
// skipping a field, so typing a field, Right, the next field... gives the date typed.
TEST_P(KeyboardTest, TypingAFieldAndRightGoesToTheNextField)
{
    ClickTab(5);
    auto* date = Find<QDateTimeEdit>("DTPDate_0");
    auto* time = Find<QDateTimeEdit>("DTPDate_1");
    const auto type = [this](QDateTimeEdit* picker, const QDate& d, const QTime& t, bool right) {
        Strip()->setFocus(Qt::OtherFocusReason);
        picker->setFocus(Qt::TabFocusReason);
        for (int field = 0; field < picker->sectionCount(); ++field) {
            if (field > 0 && right)
                Key(Qt::Key_Right);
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
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "Right between fields" : "no key between fields");
        type(date, QDate(2002, 8, 28), {}, right);
        EXPECT_EQ(date->date(), QDate(2002, 8, 28));
        type(time, {}, QTime(9, 10), right);
        EXPECT_EQ(time->time(), QTime(9, 10));
        type(date, QDate(2003, 1, 31), {}, right);
        EXPECT_EQ(date->date(), QDate(2003, 1, 31));
    }
    // Right without a field typed in full still moves on one field.
    Strip()->setFocus(Qt::OtherFocusReason);
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "3");
    Key(Qt::Key_Right);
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

}  // namespace
}  // namespace zelvo::test
