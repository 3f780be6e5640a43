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
        if (Pick(2)) {
            const int field = Pick(Picker()->sectionCount());
            Done(QStringLiteral("click%1").arg(field));
            QTest::mouseClick(Window(), Qt::LeftButton, {}, OverIndex(field));
        } else {
            Done("Tab");
            Find<QWidget>(Before(picker_))->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(Window(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), Picker());
    }

    // One random thing a user does in the picker; true when a field may be left being typed.
    bool Act()
    {
        static const QKeyCombination kKeys[] = {
            Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
            Qt::Key_End, Qt::Key_Backspace, Qt::Key_Delete, Qt::ShiftModifier | Qt::Key_End,
            Qt::ControlModifier | Qt::Key_A, Qt::ControlModifier | Qt::Key_Z, Qt::ControlModifier | Qt::Key_Y,
            Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z};
        const int sections = Picker()->sectionCount();
        switch (Pick(12)) {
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
        case 6: {
            const int field = Pick(sections);
            const bool twice = Pick(2);
            Done(QString(twice ? "dclick%1" : "click%1").arg(field));
            twice ? QTest::mouseDClick(Window(), Qt::LeftButton, {}, OverIndex(field))
                  : QTest::mouseClick(Window(), Qt::LeftButton, {}, OverIndex(field));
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
                typing = Act();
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
