#include <gtest/gtest.h>
#include "shell/TabStrip.h"
#include "support/GuiFixture.h"
#include "timecalc/TimePanel.h"

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <array>
#include <utility>
#include <functional>
#include <vector>

namespace zelvo::test {
namespace {

// A date and a time of day as the user reads them, with no zone: the tests run under several
// zones and every one must show the same.
struct WallTime {
    QDate date;
    QTime time;

    bool operator==(const WallTime&) const = default;
};

void PrintTo(const WallTime& t, std::ostream* os)
{
    *os << t.date.toString(Qt::ISODate).toStdString() << " " << t.time.toString(Qt::ISODate).toStdString();
}

class TimePanelTest : public GuiTest {
protected:
    QDateTimeEdit* Picker(const QString& name) const { return Find<QDateTimeEdit>(name); }
    // What a picker holds: its date and its time of day.
    WallTime Held(const QString& name) const { return {Picker(name)->date(), Picker(name)->time()}; }

    // The named control that has the focus; a picker's focus sits in its inner edit.
    static QString FocusControl()
    {
        QWidget* focus = QApplication::focusWidget();
        if (focus && qobject_cast<QAbstractSpinBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        return focus ? focus->objectName() : QString();
    }

    // The span boxes 4, 5, 6 and the result box 0.
    static constexpr std::array<const char*, 4> kBoxes = {"TxtDate_4", "TxtDate_5", "TxtDate_6", "TxtDate_0"};
    using BoxTexts = std::array<const char*, 4>;

    void FillBoxes(const BoxTexts& texts)
    {
        for (std::size_t i = 0; i < kBoxes.size(); ++i)
            Box(kBoxes[i])->setText(texts[i]);
    }
    void ExpectBoxes(const BoxTexts& texts) const
    {
        for (std::size_t i = 0; i < kBoxes.size(); ++i)
            EXPECT_EQ(Text(kBoxes[i]).toStdString(), texts[i]) << kBoxes[i];
    }
};

TEST_F(TimePanelTest, ControlsAreInTheirContainersAndOnlyTheInputsAreTabStops)
{
    ClickTab(5);
    struct Row {
        const char* name;
        const char* kind;
        const char* container;
        bool tabStop;
    };
    const Row rows[] = {
        {"Label2", "QLabel", "picOptions_4", false},
        {"FrmDate_0", "QGroupBox", "picOptions_4", false},
        {"DTPDateSet2", "QDateTimeEdit", "FrmDate_0", false},
        {"DTPDate_0", "QDateEdit", "FrmDate_0", true},
        {"DTPDate_1", "QTimeEdit", "FrmDate_0", true},
        {"FrmDate_1", "QGroupBox", "picOptions_4", false},
        {"DTPDateSet", "QDateTimeEdit", "FrmDate_1", false},
        {"DTPDate_2", "QDateEdit", "FrmDate_1", true},
        {"DTPDate_3", "QTimeEdit", "FrmDate_1", true},
        {"FrmDateElapse", "QGroupBox", "picOptions_4", false},
        {"LblDate_7", "QLabel", "FrmDateElapse", false},
        {"LblDate_8", "QLabel", "FrmDateElapse", false},
        {"Line2", "QFrame", "FrmDateElapse", false},
        {"LblDate_6", "QLabel", "FrmDateElapse", false},
        {"TxtDate_5", "QLineEdit", "picOptions_4", true},
        {"TxtDate_6", "QLineEdit", "picOptions_4", true},
        {"TxtDate_4", "QLineEdit", "picOptions_4", true},
        {"TxtDate_0", "QLineEdit", "picOptions_4", false},
        {"LblDate_0", "QLabel", "picOptions_4", false},
        {"CmdDateFrom", "QPushButton", "picOptions_4", false},
        {"CmdDateTo", "QPushButton", "picOptions_4", false},
        {"CmdDateElapse", "QPushButton", "picOptions_4", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* widget = Find<QWidget>(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(row.kind));
        EXPECT_EQ(widget->parentWidget()->objectName(), row.container);
        EXPECT_EQ(bool(widget->focusPolicy() & Qt::TabFocus), row.tabStop);
    }
    EXPECT_TRUE(Box("TxtDate_0")->isReadOnly());
}

// The window builds the panel when it is first shown, and the switch resets the pickers at once;
// the panel itself starts with the design's values.
TEST_F(TimePanelTest, ThePanelIsBuiltWithTheDesignedPickers)
{
    const timecalc::TimePanel panel(ui::PanelContext{.clock = [this] { return now; }}, nullptr);
    const auto picker = [&](const char* name) { return panel.findChild<QDateTimeEdit*>(name); };
    for (const char* name : {"DTPDate_0", "DTPDate_2", "DTPDateSet2", "DTPDateSet"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(picker(name), nullptr);
        EXPECT_EQ(picker(name)->date(), QDate(2002, 8, 28));
        EXPECT_EQ(picker(name)->time(), QTime(0, 0));
        EXPECT_EQ(picker(name)->minimumDate(), QDate(1601, 1, 1));
        EXPECT_EQ(picker(name)->maximumDate(), QDate(9999, 12, 31));
    }
    for (const char* name : {"DTPDate_1", "DTPDate_3"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(picker(name), nullptr);
        EXPECT_EQ(picker(name)->time(), QTime(12, 0));
        EXPECT_EQ(picker(name)->text(), "12:00");
    }
    // Spin buttons on the date and time pickers; a calendar, and nothing else showing, on the
    // two buttons.
    EXPECT_EQ(picker("DTPDate_0")->text(), "8/28/2002");
    EXPECT_FALSE(picker("DTPDate_0")->calendarPopup());
    EXPECT_TRUE(picker("DTPDateSet2")->calendarPopup());
    EXPECT_EQ(picker("DTPDateSet2")->width(), 17);  // 255 twips
}

TEST_F(TimePanelTest, EverySwitchResetsThePickersAndKeepsTheSpan)
{
    struct Row {
        const char* name;
        std::function<void()> act;
        ui::ClockReading now;
        const char* timeText;  // what the time pickers show
        WallTime buttons;      // what the calendar buttons hold
    };
    const std::vector<Row> rows = {
        {"tab 1 to 2", [&] { ClickTab(2); }, {QDate(2026, 3, 14), QTime(9, 5, 47)}, "9:05",
         {QDate(2026, 3, 14), QTime(9, 5, 47)}},
        // A switch between two tabs unrelated to the time panel resets it all the same.
        {"tab 2 to 3", [&] { ClickTab(3); }, {QDate(2026, 12, 31), QTime(23, 59, 59, 900)}, "23:59",
         {QDate(2026, 12, 31), QTime(23, 59, 59)}},
        {"tab 3 to 5", [&] { ClickTab(5); }, {QDate(2027, 1, 1), QTime(0, 0)}, "0:00",
         {QDate(2027, 1, 1), QTime(0, 0)}},
        {"Ctrl+Tab 5 to 6", [&] { Key(Qt::Key_Tab, Qt::ControlModifier); },
         {QDate(2030, 6, 30), QTime(12, 34, 56)}, "12:34", {QDate(2030, 6, 30), QTime(12, 34, 56)}},
        {"tab 6 to 1", [&] { ClickTab(1); }, {QDate(1999, 2, 28), QTime(7, 0, 30)}, "7:00",
         {QDate(1999, 2, 28), QTime(7, 0, 30)}},
        // Daylight-saving change days, each in the zone it belongs to (the suite runs under all).
        {"Berlin, first hour after the spring change", [&] { ClickTab(5); },
         {QDate(2026, 3, 29), QTime(3, 0, 5)}, "3:00", {QDate(2026, 3, 29), QTime(3, 0, 5)}},
        {"Berlin, the hour that comes twice", [&] { ClickTab(4); },
         {QDate(2026, 10, 25), QTime(2, 30, 10)}, "2:30", {QDate(2026, 10, 25), QTime(2, 30, 10)}},
        {"New York, spring change", [&] { ClickTab(5); },
         {QDate(2026, 3, 8), QTime(3, 15)}, "3:15", {QDate(2026, 3, 8), QTime(3, 15)}},
        {"New York, autumn change", [&] { ClickTab(4); },
         {QDate(2026, 11, 1), QTime(1, 30)}, "1:30", {QDate(2026, 11, 1), QTime(1, 30)}},
        {"Lord Howe, half hour back", [&] { ClickTab(5); },
         {QDate(2026, 4, 5), QTime(1, 45)}, "1:45", {QDate(2026, 4, 5), QTime(1, 45)}},
        {"Lord Howe, half hour forward", [&] { ClickTab(4); },
         {QDate(2026, 10, 4), QTime(2, 30)}, "2:30", {QDate(2026, 10, 4), QTime(2, 30)}},
        {"Santiago, a day without a midnight", [&] { ClickTab(5); },
         {QDate(2026, 9, 6), QTime(1, 0)}, "1:00", {QDate(2026, 9, 6), QTime(1, 0)}},
        {"Santiago, the hour before midnight twice", [&] { ClickTab(4); },
         {QDate(2026, 4, 4), QTime(23, 30)}, "23:30", {QDate(2026, 4, 4), QTime(23, 30)}},
        {"Beirut, a day without a midnight", [&] { ClickTab(5); },
         {QDate(2026, 3, 29), QTime(1, 0, 1)}, "1:00", {QDate(2026, 3, 29), QTime(1, 0, 1)}},
    };
    const BoxTexts span = {"2.5", "3", "15", "1.36"};
    ClickTab(5);
    ClickTab(1);
    FillBoxes(span);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        now = row.now;
        row.act();
        for (const char* name : {"DTPDate_0", "DTPDate_2"})
            EXPECT_EQ(Held(name), (WallTime{row.now.date, QTime(0, 0)})) << name;
        for (const char* name : {"DTPDate_1", "DTPDate_3"}) {
            EXPECT_EQ(Picker(name)->time(), QTime::fromString(row.timeText, "H:mm")) << name;
            EXPECT_EQ(Picker(name)->text(), row.timeText) << name;
        }
        for (const char* name : {"DTPDateSet2", "DTPDateSet"})
            EXPECT_EQ(Held(name), row.buttons) << name;
        ExpectBoxes(span);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TimePanelTest, ResetReadsTheClockAfreshForEachPickerInOrder)
{
    // A reset running across midnight, the clock moving 40 s between readings.
    const QDate eve(2026, 12, 31);
    const QDate day(2027, 1, 1);
    const std::vector<ui::ClockReading> readings = {
        {eve, QTime(23, 59, 20)}, {day, QTime(0, 0, 0)}, {day, QTime(0, 0, 40)},
        {day, QTime(0, 1, 20)},   {day, QTime(0, 2, 0)}, {day, QTime(0, 2, 40)},
    };
    std::size_t calls = 0;
    shell::frmOptions other([&] { return readings.at(std::min(calls++, readings.size() - 1)); });
    other.findChild<shell::TabStrip*>("tbsOptions")->setCurrentIndex(4);

    EXPECT_EQ(calls, 6u);
    auto picker = [&](const char* name) { return other.findChild<QDateTimeEdit*>(name); };
    auto held = [&](const char* name) { return WallTime{picker(name)->date(), picker(name)->time()}; };
    EXPECT_EQ(picker("DTPDate_0")->date(), QDate(2026, 12, 31));
    EXPECT_EQ(picker("DTPDate_2")->date(), QDate(2027, 1, 1));
    EXPECT_EQ(picker("DTPDate_1")->time(), QTime(0, 0));
    EXPECT_EQ(picker("DTPDate_3")->time(), QTime(0, 1));
    EXPECT_EQ(held("DTPDateSet"), (WallTime{day, QTime(0, 2, 0)}));
    EXPECT_EQ(held("DTPDateSet2"), (WallTime{day, QTime(0, 2, 40)}));
}

struct LocaleRow {
    const char* name;
    QLocale locale;
    const char* dateText;
};

void PrintTo(const LocaleRow& row, std::ostream* os)
{
    *os << row.name;
}

class TimePanelLocaleTest : public TimePanelTest, public ::testing::WithParamInterface<LocaleRow> {
protected:
    TimePanelLocaleTest() { locale = GetParam().locale; }
};

// The present day goes into the date pickers as a date, so a month-first locale gets the
// right day too; the year shows in full, as the pickers reach from 1601 to 9999.
TEST_P(TimePanelLocaleTest, ShowsThePresentInTheLocaleShortDate)
{
    ClickTab(5);
    EXPECT_EQ(Picker("DTPDate_0")->text(), GetParam().dateText);
    EXPECT_EQ(Picker("DTPDate_2")->text(), GetParam().dateText);
    EXPECT_EQ(Picker("DTPDate_1")->text(), "9:05");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TimePanelLocaleTest,
    ::testing::Values(LocaleRow{"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "3/14/2026"},
                      LocaleRow{"en_GB", QLocale(QLocale::English, QLocale::UnitedKingdom), "14/03/2026"},
                      LocaleRow{"de_DE", QLocale(QLocale::German, QLocale::Germany), "14.03.2026"}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- Typing a date or a time into the pickers.

// The text as a failure shows it, the invisible marks made visible.
std::string Visible(const QString& text)
{
    QString shown;
    for (QChar c : text)
        shown += c.category() == QChar::Other_Format ? QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16) : QString(c);
    return shown.toStdString();
}

// The ways a user writes a date in the locale: as its short date writes it (with a two-digit
// year in some), as the picker shows it, with a one-digit and with a two-digit day and month, and
// as digits alone; each with the locale's direction marks, as it writes them, and without, as a
// keyboard types it.
QStringList DateTexts(const QLocale& locale, const QString& shown, const QDate& date)
{
    const auto digitsOfDayAndMonth = [&](const char* day, const char* month) {
        return QString(shown).replace(QRegularExpression("d+"), day).replace(QRegularExpression("M+"), month);
    };
    const QString twoDigits = digitsOfDayAndMonth("dd", "MM");
    QString digitsAlone = twoDigits;
    digitsAlone.removeIf([](QChar c) { return c != 'd' && c != 'M' && c != 'y'; });
    QStringList texts;
    for (const QString& format : {locale.dateFormat(QLocale::ShortFormat), shown, digitsOfDayAndMonth("d", "M"),
                                  twoDigits, digitsAlone}) {
        const QString text = locale.toString(date, format);
        texts << text << Unmarked(text);
    }
    texts.removeDuplicates();
    return texts;
}

// A time as the picker shows it, with a two-digit hour, as digits alone, and as the locale's
// short time writes it where that is a 24-hour clock.
QStringList TimeTexts(const QLocale& locale, const QTime& time)
{
    QStringList formats = {"H:mm", "HH:mm", "HHmm"};
    const QString own = locale.timeFormat(QLocale::ShortFormat);
    if (!own.contains('a', Qt::CaseInsensitive))
        formats << own;
    QStringList texts;
    for (const QString& format : formats)
        texts << Unmarked(locale.toString(time, format));
    texts.removeDuplicates();
    return texts;
}

class TimePanelTypingTest : public TimePanelTest, public ::testing::WithParamInterface<const char*> {
protected:
    TimePanelTypingTest() { locale = QLocale(GetParam()); }

    // Enters the picker as the Tab key does, types the text key by key and leaves with Tab.
    void TypeInto(const char* picker, const QString& text)
    {
        Find<QWidget>("tbsOptions")->setFocus(Qt::OtherFocusReason);
        Picker(picker)->setFocus(Qt::TabFocusReason);
        Keys(text);
        Key(Qt::Key_Tab);
    }
};

// Typed with its separators, a field of one digit or of two moves on once: the picker moves on
// by itself from a field typed in full, and the separator typed next must not move it again. A
// year written with two digits is one from 1969 to 2068.
TEST_P(TimePanelTypingTest, ADateOrTimeTypedAsTheLocaleWritesItIsTheOneHeld)
{
    ClickTab(5);
    const QDate dates[] = {{2002, 8, 28}, {2003, 1, 5}, {1999, 12, 31}, {2026, 3, 9},
                           {1969, 1, 1},  {2068, 12, 31}, {2004, 2, 29}};
    // The present, as after every switch of tab; the To picker holds a February, whose month is
    // too short for some days typed before their month or year.
    const std::pair<const char*, QDate> pickers[] = {{"DTPDate_0", now.date}, {"DTPDate_2", QDate(2026, 2, 14)}};
    for (const auto& [picker, held] : pickers)
        for (const QDate& date : dates)
            for (const QString& text : DateTexts(locale, Picker(picker)->displayFormat(), date)) {
                Picker(picker)->setDate(held);
                TypeInto(picker, text);
                EXPECT_EQ(Held(picker), (WallTime{date, QTime(0, 0)})) << picker << " typed " << Visible(text);
            }
    const QTime times[] = {{9, 5}, {23, 59}, {0, 0}, {12, 30}};
    for (const char* picker : {"DTPDate_1", "DTPDate_3"})
        for (const QTime& time : times)
            for (const QString& text : TimeTexts(locale, time)) {
                Picker(picker)->setTime(QTime(17, 48));
                TypeInto(picker, text);
                const QTime held = Picker(picker)->time();
                EXPECT_EQ(held.toString(Qt::ISODate).toStdString(), time.toString(Qt::ISODate).toStdString())
                    << picker << " typed " << Visible(text);
            }
    EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, TimePanelTypingTest,
                         ::testing::Values("en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "nl_NL", "ar_EG",
                                           "ru_RU", "es_MX", "ko_KR", "fi_FI"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

TEST_F(TimePanelTest, MouseClickInOneWayOfGivingTheSpanEmptiesTheOther)
{
    struct Row {
        const char* clicked;
        BoxTexts before;  // TxtDate 4, 5, 6, 0
        BoxTexts after;
    };
    const Row rows[] = {
        {"TxtDate_5", {"2.5", "3", "15", "1.36"}, {"", "3", "15", "1.36"}},
        {"TxtDate_6", {"2.5", "3", "15", "1.36"}, {"", "3", "15", "1.36"}},
        {"TxtDate_4", {"2.5", "3", "15", "1.36"}, {"2.5", "", "", "1.36"}},
        {"TxtDate_0", {"2.5", "3", "15", "1.36"}, {"2.5", "3", "15", "1.36"}},
        // The clicked box need not hold anything itself.
        {"TxtDate_5", {"2.5", "", "15", ""}, {"", "", "15", ""}},
        {"TxtDate_4", {"", "3", "15", ""}, {"", "", "", ""}},
    };
    ClickTab(5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clicked);
        FillBoxes(row.before);
        Click(row.clicked);
        ExpectBoxes(row.after);
    }
}

TEST_F(TimePanelTest, TabWalksThePanelInOrderAndEmptiesNothing)
{
    ClickTab(5);
    const BoxTexts span = {"2.5", "3", "15", "1.36"};
    FillBoxes(span);
    Picker("DTPDate_0")->setFocus(Qt::TabFocusReason);

    // A picker is one Tab stop: each press moves on to the next control.
    std::vector<QString> visited{FocusControl()};
    for (int presses = 0; presses < 6; ++presses) {
        Key(Qt::Key_Tab);
        visited.push_back(FocusControl());
    }
    EXPECT_EQ(visited, (std::vector<QString>{"DTPDate_0", "DTPDate_1", "DTPDate_2", "DTPDate_3",
                                             "TxtDate_5", "TxtDate_6", "TxtDate_4"}));
    ExpectBoxes(span);

    // Typing in a span box (over its text, selected on entry) empties no other box.
    QTest::keyClicks(QApplication::focusWidget(), "5");
    ExpectBoxes({"5", "3", "15", "1.36"});
}

// How the calendar of a button is closed, once it is open.
enum class Close { Esc, BrowseThenEsc, BrowseThenEnter, ClickDay20, ClickDay, ClickOutside };

// The fixture's present.
const ui::ClockReading kNow{QDate(2026, 3, 14), QTime(9, 5, 47)};

struct CloseUpRow {
    const char* name;
    const char* button;
    const char* picker;  // the date picker that takes the button's value
    const char* other;   // the other date picker, untouched
    std::vector<Close> closes;
    QDate day;  // what the button and its picker hold in the end
    // The present at the reset, whose time of day the button carries; ClickDay picks `day`.
    ui::ClockReading now = kNow;
};

// What the picker ends with; the row's name is already in the test's name.
void PrintTo(const CloseUpRow& row, std::ostream* os)
{
    *os << row.picker << " = " << row.day.toString(Qt::ISODate).toStdString();
}

class TimePanelCalendarTest : public TimePanelTest, public ::testing::WithParamInterface<CloseUpRow> {
protected:
    void OpenCalendar(QDateTimeEdit* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the calendar did not open";
    }

    void ClickDay(QDateTimeEdit* button, const QString& day)
    {
        auto* view = button->calendarWidget()->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* model = view->model();
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->index(r, c).data().toString() == day) {
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                      view->visualRect(model->index(r, c)).center());
                    return;
                }
        FAIL() << "no day " << day.toStdString() << " in the calendar";
    }
};

TEST_P(TimePanelCalendarTest, ClosingTheCalendarCopiesTheButtonIntoItsDatePicker)
{
    const CloseUpRow& row = GetParam();
    now = row.now;
    ClickTab(5);
    auto* button = Picker(row.button);
    for (Close close : row.closes) {
        // Whatever the picker showed before is replaced on every close.
        Picker(row.picker)->setDate(QDate(2001, 1, 1));
        OpenCalendar(button);
        switch (close) {
        case Close::Esc: Key(Qt::Key_Escape); break;
        case Close::BrowseThenEsc:
            Key(Qt::Key_Right);
            Key(Qt::Key_Down);
            Key(Qt::Key_Escape);
            break;
        case Close::BrowseThenEnter:
            Key(Qt::Key_Right);
            Key(Qt::Key_Return);
            break;
        case Close::ClickDay20: ClickDay(button, "20"); break;
        case Close::ClickDay: ClickDay(button, QString::number(row.day.day())); break;
        case Close::ClickOutside:
            Key(Qt::Key_Right);
            QTest::mouseClick(QApplication::activePopupWidget(), Qt::LeftButton, {}, QPoint(-30, -30));
            break;
        }
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the calendar did not close";
    }
    // The day comes with the time of day the button has held since the reset.
    const WallTime expected{row.day, row.now.time};
    EXPECT_EQ(Held(row.button), expected);
    EXPECT_EQ(Held(row.picker), expected);
    EXPECT_EQ(Held(row.other), (WallTime{row.now.date, QTime(0, 0)}));
    EXPECT_TRUE(window->isVisible());  // Esc in the calendar closes only the calendar
    EXPECT_TRUE(warnings.empty());
}

const QDate kToday = kNow.date;

INSTANTIATE_TEST_SUITE_P(
    CloseUps, TimePanelCalendarTest,
    ::testing::Values(
        CloseUpRow{"FromEscWithoutPicking", "DTPDateSet2", "DTPDate_0", "DTPDate_2", {Close::Esc}, kToday},
        CloseUpRow{"FromBrowsingIsNoPick", "DTPDateSet2", "DTPDate_0", "DTPDate_2", {Close::BrowseThenEsc}, kToday},
        CloseUpRow{"FromClickOutside", "DTPDateSet2", "DTPDate_0", "DTPDate_2", {Close::ClickOutside}, kToday},
        CloseUpRow{"FromEnterPicks", "DTPDateSet2", "DTPDate_0", "DTPDate_2", {Close::BrowseThenEnter},
                   QDate(2026, 3, 15)},
        CloseUpRow{"FromClickPicks", "DTPDateSet2", "DTPDate_0", "DTPDate_2", {Close::ClickDay20},
                   QDate(2026, 3, 20)},
        CloseUpRow{"FromKeepsThePickedDay", "DTPDateSet2", "DTPDate_0", "DTPDate_2",
                   {Close::ClickDay20, Close::BrowseThenEsc}, QDate(2026, 3, 20)},
        CloseUpRow{"ToEscWithoutPicking", "DTPDateSet", "DTPDate_2", "DTPDate_0", {Close::Esc}, kToday},
        CloseUpRow{"ToClickPicks", "DTPDateSet", "DTPDate_2", "DTPDate_0", {Close::ClickDay20},
                   QDate(2026, 3, 20)},
        // A picked day keeps the time of day the button holds, even where that time does not
        // exist on the picked day in its zone (the suite runs under each).
        CloseUpRow{"FromSantiagoDayWithoutAMidnight", "DTPDateSet2", "DTPDate_0", "DTPDate_2",
                   {Close::ClickDay}, QDate(2026, 9, 6), {QDate(2026, 9, 5), QTime(0, 30, 5)}},
        CloseUpRow{"ToBeirutDayWithoutAMidnight", "DTPDateSet", "DTPDate_2", "DTPDate_0",
                   {Close::ClickDay}, QDate(2026, 3, 29), {QDate(2026, 3, 28), QTime(0, 15)}},
        CloseUpRow{"FromBerlinSpringGap", "DTPDateSet2", "DTPDate_0", "DTPDate_2",
                   {Close::ClickDay}, QDate(2026, 3, 29), {QDate(2026, 3, 28), QTime(2, 30)}},
        CloseUpRow{"ToNewYorkSpringGap", "DTPDateSet", "DTPDate_2", "DTPDate_0",
                   {Close::ClickDay}, QDate(2026, 3, 8), {QDate(2026, 3, 7), QTime(2, 30)}},
        CloseUpRow{"FromLordHoweHalfHourGap", "DTPDateSet2", "DTPDate_0", "DTPDate_2",
                   {Close::ClickDay}, QDate(2026, 10, 4), {QDate(2026, 10, 3), QTime(2, 10)}},
        CloseUpRow{"ToEscOnLordHoweHalfHourBack", "DTPDateSet", "DTPDate_2", "DTPDate_0",
                   {Close::Esc}, QDate(2026, 4, 5), {QDate(2026, 4, 5), QTime(1, 45)}},
        CloseUpRow{"FromEscOnSantiagoDayWithoutAMidnight", "DTPDateSet2", "DTPDate_0", "DTPDate_2",
                   {Close::Esc}, QDate(2026, 9, 6), {QDate(2026, 9, 6), QTime(1, 0)}}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- The three Calculate buttons.

class TimePanelCalculateTest : public TimePanelTest {
protected:
    void SetUp() override
    {
        TimePanelTest::SetUp();
        ClickTab(5);
    }
    void SetEnd(const char* date, const char* time, const WallTime& value)
    {
        Picker(date)->setDate(value.date);
        Picker(time)->setTime(value.time);
    }
    // The two ends as the user reads them off the pickers.
    std::array<WallTime, 2> Ends() const
    {
        return {WallTime{Picker("DTPDate_0")->date(), Picker("DTPDate_1")->time()},
                WallTime{Picker("DTPDate_2")->date(), Picker("DTPDate_3")->time()}};
    }
};

TEST_F(TimePanelCalculateTest, EachButtonWritesTheSpanAndItsEnd)
{
    struct Row {
        const char* name;
        const char* button;
        WallTime from;
        WallTime to;
        // Typed after a click in each box: hours, minutes, decimal hours.
        std::array<const char*, 3> typed;
        BoxTexts after;  // TxtDate 4, 5, 6, 0
        WallTime fromAfter;
        WallTime toAfter;
        const char* shown;  // the computed date and time as the pickers show them
    };
    const WallTime at10(QDate(2002, 8, 28), QTime(10, 0));
    const std::vector<Row> rows = {
        {"elapsed", "CmdDateElapse", {QDate(2002, 8, 28), QTime(9, 10)}, {QDate(2002, 8, 29), QTime(17, 45)},
         {"", "", "7"}, {"32.5833", "32", "35", "1.36"},
         {QDate(2002, 8, 28), QTime(9, 10)}, {QDate(2002, 8, 29), QTime(17, 45)}, nullptr},
        {"to across the year end", "CmdDateTo", {QDate(2002, 12, 31), QTime(23, 30)}, at10,
         {"1", "45", ""}, {"1.7500", "1", "45", ".07"},
         {QDate(2002, 12, 31), QTime(23, 30)}, {QDate(2003, 1, 1), QTime(1, 15)}, "1/1/2003 1:15"},
        {"to 59 minutes to the second", "CmdDateTo", at10, at10,
         {"", "59", ""}, {"0.9833", "0", "59", ".04"}, at10, {QDate(2002, 8, 28), QTime(10, 59)},
         "8/28/2002 10:59"},
        {"from grouped decimal hours", "CmdDateFrom", at10, at10,
         {"", "", "1,234.5"}, {"1,234.5", "1234", "30", "51.44"},
         {QDate(2002, 7, 7), QTime(23, 30)}, at10, "7/7/2002 23:30"},
        // Wall-clock arithmetic on daylight-saving change days: an hour on the clock is an hour
        // of the span, in every zone.
        {"elapsed over Berlin's spring change", "CmdDateElapse", {QDate(2026, 3, 29), QTime(1, 0)},
         {QDate(2026, 3, 29), QTime(3, 0)}, {"", "", ""}, {"2.0000", "2", "0", ".08"},
         {QDate(2026, 3, 29), QTime(1, 0)}, {QDate(2026, 3, 29), QTime(3, 0)}, nullptr},
        {"elapsed over Santiago's autumn change", "CmdDateElapse", {QDate(2026, 4, 4), QTime(23, 0)},
         {QDate(2026, 4, 5), QTime(1, 0)}, {"", "", ""}, {"2.0000", "2", "0", ".08"},
         {QDate(2026, 4, 4), QTime(23, 0)}, {QDate(2026, 4, 5), QTime(1, 0)}, nullptr},
        {"to into Santiago's missing midnight", "CmdDateTo", {QDate(2026, 9, 5), QTime(23, 30)}, at10,
         {"", "", "1"}, {"1", "1", "0", ".04"},
         {QDate(2026, 9, 5), QTime(23, 30)}, {QDate(2026, 9, 6), QTime(0, 30)}, "9/6/2026 0:30"},
        {"from out of Beirut's missing midnight", "CmdDateFrom", at10, {QDate(2026, 3, 29), QTime(1, 0)},
         {"", "", "1.5"}, {"1.5", "1", "30", ".06"},
         {QDate(2026, 3, 28), QTime(23, 30)}, {QDate(2026, 3, 29), QTime(1, 0)}, "3/28/2026 23:30"},
        {"to over Lord Howe's half-hour change", "CmdDateTo", {QDate(2026, 10, 4), QTime(1, 45)}, at10,
         {"1", "", ""}, {"1.0000", "1", "0", ".04"},
         {QDate(2026, 10, 4), QTime(1, 45)}, {QDate(2026, 10, 4), QTime(2, 45)}, "10/4/2026 2:45"},
        {"to over New York's autumn change", "CmdDateTo", {QDate(2026, 11, 1), QTime(0, 30)}, at10,
         {"", "", "2"}, {"2", "2", "0", ".08"},
         {QDate(2026, 11, 1), QTime(0, 30)}, {QDate(2026, 11, 1), QTime(2, 30)}, "11/1/2026 2:30"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FillBoxes({"", "", "", "9.99"});
        SetEnd("DTPDate_0", "DTPDate_1", row.from);
        SetEnd("DTPDate_2", "DTPDate_3", row.to);
        const char* boxes[] = {"TxtDate_5", "TxtDate_6", "TxtDate_4"};
        for (std::size_t i = 0; i < 3; ++i)
            if (*row.typed[i]) {
                Click(boxes[i]);
                Type(boxes[i], row.typed[i]);
            }
        Click(row.button);

        ExpectBoxes(row.after);
        EXPECT_EQ(Ends(), (std::array<WallTime, 2>{row.fromAfter, row.toAfter}));
        // The computed date is a day at midnight.
        const bool from = QString(row.button) == "CmdDateFrom";
        EXPECT_EQ(Picker(from ? "DTPDate_0" : "DTPDate_2")->time(), QTime(0, 0));
        if (row.shown) {
            EXPECT_EQ(Picker(from ? "DTPDate_0" : "DTPDate_2")->text() + " " +
                          Picker(from ? "DTPDate_1" : "DTPDate_3")->text(),
                      row.shown);
        }
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TimePanelCalculateTest, RefusalsChangeNothingAndFocusTheSpan)
{
    struct Row {
        const char* name;
        const char* button;
        WallTime from;
        WallTime to;
        BoxTexts boxes;  // TxtDate 4, 5, 6, 0
        const char* text;
        const char* focus;
    };
    const WallTime at10(QDate(2002, 8, 28), QTime(10, 0));
    const WallTime last(QDate(9999, 12, 31), QTime(23, 30));
    const WallTime first(QDate(1601, 1, 1), QTime(0, 30));
    const std::vector<Row> rows = {
        {"no span for To", "CmdDateTo", at10, at10, {"", "", "", "1.36"},
         "Insufficient data for calculation", "TxtDate_4"},
        {"no number for From", "CmdDateFrom", at10, at10, {"abc", "x", "", "1.36"},
         "Insufficient data for calculation", "TxtDate_4"},
        // Not even the "0" of the empty minutes box goes in.
        {"To past 9999", "CmdDateTo", last, last, {"", "1", "", "1.36"},
         "The span gives a date outside the years 1601 to 9999", "TxtDate_5"},
        {"From before 1601", "CmdDateFrom", first, first, {"0.5002", "", "", "1.36"},
         "The span gives a date outside the years 1601 to 9999", "TxtDate_4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        warnings.clear();
        FillBoxes(row.boxes);
        SetEnd("DTPDate_0", "DTPDate_1", row.from);
        SetEnd("DTPDate_2", "DTPDate_3", row.to);
        Picker("DTPDate_0")->setFocus();
        Click(row.button);

        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].title, "Input problem");
        EXPECT_EQ(warnings[0].text, row.text);
        EXPECT_EQ(FocusName(), row.focus);
        ExpectBoxes(row.boxes);
        EXPECT_EQ(Ends(), (std::array<WallTime, 2>{row.from, row.to}));
    }
}

class TimePanelEndLocaleTest : public TimePanelCalculateTest,
                               public ::testing::WithParamInterface<LocaleRow> {
protected:
    TimePanelEndLocaleTest() { locale = GetParam().locale; }
};

// The end is set as a day, so a month-first locale or a two-digit-year window moves nothing.
TEST_P(TimePanelEndLocaleTest, TheEndOfASpanIsTheComputedDayInEveryLocale)
{
    SetEnd("DTPDate_0", "DTPDate_1", {QDate(2029, 12, 31), QTime(23, 30)});
    Click("TxtDate_4");
    Type("TxtDate_4", "1");
    Click("CmdDateTo");
    EXPECT_EQ(Ends()[1], WallTime(QDate(2030, 1, 1), QTime(0, 30)));
    EXPECT_EQ(Picker("DTPDate_2")->text(), GetParam().dateText);
    EXPECT_EQ(Picker("DTPDate_3")->text(), "0:30");
    EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TimePanelEndLocaleTest,
    ::testing::Values(LocaleRow{"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "1/1/2030"},
                      LocaleRow{"en_GB", QLocale(QLocale::English, QLocale::UnitedKingdom), "01/01/2030"},
                      LocaleRow{"de_DE", QLocale(QLocale::German, QLocale::Germany), "01.01.2030"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zelvo::test
