// Random keys and clicks in the four pickers: whenever no field is being typed, leaving a picker
// holds exactly the value it showed. A long run by hand: ZELVO_PICKER_STEPS=200000.
#include "timecalc/PickerDriver.h"

#include <map>
#include <random>

namespace zelvo::test {
namespace {

class PickerRuleTest : public PickerTest {
protected:
    std::mt19937 random_;
    int Pick(int count) { return int(random_() % unsigned(count)); }
    // What was done since the picker was entered, for the message of a failure.
    QString done_;
    void Done(const QString& act) { done_ += ' ' + act; }

    // The number each field shows; none where a field shows nothing (cleared).
    std::optional<std::map<Section, int>> ShownFields() const
    {
        std::map<Section, int> fields;
        for (int i = 0; i < Picker()->sectionCount(); ++i) {
            const Section section = Picker()->sectionAt(i);
            if ((fields[section] = Shown(section)) < 0)
                return std::nullopt;
        }
        return fields;
    }

    void Enter()
    {
        static const char* const kPickers[] = {"DTPDate_0", "DTPDate_1", "DTPDate_2", "DTPDate_3"};
        picker_ = kPickers[Pick(4)];
        done_ = QStringLiteral("%1 %2:").arg(QString::fromLatin1(picker_), Picker()->text());
        const int way = Pick(3);
        if (way == 0) {
            const int field = Pick(Picker()->sectionCount());
            Done(QStringLiteral("click%1").arg(field));
            QTest::mouseClick(Window(), Qt::LeftButton, {}, OverIndex(field));
        } else {
            Done(way == 1 ? "Tab" : "Shift+Tab");
            Find<QWidget>(InTabOrder(picker_, way == 1 ? -1 : 1))->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(Window(), way == 1 ? Qt::Key_Tab : Qt::Key_Backtab, way == 1 ? Qt::NoModifier : Qt::ShiftModifier);
        }
        ASSERT_EQ(QApplication::focusWidget(), Picker());
    }

    // One random thing a user does in the picker; true when a field may be left being typed.
    bool Act(bool typing)
    {
        static const QKeyCombination kKeys[] = {
            Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
            Qt::Key_End, Qt::Key_Backspace, Qt::Key_Delete, Qt::ShiftModifier | Qt::Key_End,
            Qt::ControlModifier | Qt::Key_A, Qt::ControlModifier | Qt::Key_Z, Qt::ControlModifier | Qt::Key_Y,
            Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z};
        const int sections = Picker()->sectionCount();
        switch (Pick(15)) {
        case 0:
        case 1:
        case 2: {  // a digit, in the locale's digits or from a keyboard's
            const QString digit = QString::number(Pick(10));
            Done(digit);
            TypeKeys(Pick(2) ? Digits(digit) : digit);
            return true;
        }
        case 3: {  // a mark the locale writes between fields, or another
            const QString marks = Unmarked(Pieces(Picker()->displayFormat())[1 + Pick(sections - 1)].marks) + "./:- ";
            const QString mark = marks.mid(Pick(int(marks.size())), 1);
            Done("'" + mark + "'");
            TypeKeys(mark);
            return false;
        }
        case 4: {
            const int delta = Pick(2) ? 120 : -120;
            Done(QStringLiteral("wheel%1").arg(delta));
            Wheel(delta);
            return false;
        }
        case 5:
        case 6: {  // one click anywhere in the text (a field's start, inside, end), or 2-4 quick ones
            const int position = Pick(int(Edit()->text().size()) + 1), clicks = 1 + Pick(4);
            const QPoint at = AtPosition(position);
            Done(QStringLiteral("click@%1x%2").arg(position).arg(clicks));
            for (int pair = 0; pair < clicks / 2; ++pair)
                QTest::mouseDClick(Window(), Qt::LeftButton, {}, at);
            if (clicks % 2)
                QTest::mouseClick(Window(), Qt::LeftButton, {}, at);
            return false;
        }
        case 7:  // another window in between: the field being typed goes on
            Done("away");
            GoAway();
            return typing;
        case 8: {  // a paste over the whole text, of a value as the locale writes it or of another text
            const QDateTime value(QDate(1990 + Pick(60), 1 + Pick(12), 1 + Pick(28)), QTime(Pick(24), Pick(60)));
            const QString text = Pick(4) ? locale.toString(value, Picker()->displayFormat()) : Digits("12");
            Done("paste " + text);
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Window(), Qt::Key_V, Qt::ControlModifier);
            return false;
        }
        default: {  // a key, alone or with modifiers
            const QKeyCombination keys = kKeys[Pick(std::size(kKeys))];
            Done(QKeySequence(keys).toString());
            QTest::keyClick(Window(), keys.key(), keys.keyboardModifiers());
            return false;
        }
        }
    }

    // Leaves the picker with Tab: it holds what it showed just before.
    void LeaveAndCheck(const std::map<Section, int>& shown)
    {
        const QString text = Picker()->text();
        QTest::keyClick(Window(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), Picker());
        for (const auto& [section, value] : shown)
            ASSERT_EQ(Held(section), value) << done_.toStdString() << " showed " << text.toStdString()
                                            << ", holds " << Picker()->text().toStdString();
    }

    void Run(unsigned seed, int steps)
    {
        random_.seed(seed);
        Enter();
        bool typing = false;
        for (int step = 0; step < steps && !HasFatalFailure(); ++step) {
            const std::optional<std::map<Section, int>> shown = typing ? std::nullopt : ShownFields();
            if (shown && Pick(6) == 0) {
                LeaveAndCheck(*shown);
                Enter();
                typing = false;
            } else {
                typing = Act(typing);
            }
        }
    }
};

TEST_P(PickerRuleTest, WhenNoFieldIsTypedThePickerHoldsOnLeavingWhatItShows)
{
    ClickTab(5);
    const int steps = qEnvironmentVariableIsSet("ZELVO_PICKER_STEPS") ? qEnvironmentVariableIntValue("ZELVO_PICKER_STEPS")
                                                                      : 400;
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Run(seed, steps);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, PickerRuleTest, ::testing::Values("de_DE", "en_US", "ar_EG", "ko_KR", "fa_IR"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

}  // namespace
}  // namespace zelvo::test
