// A calculation names the boxes it writes; a name its panel does not have is a fault the test
// programs see in every build, and the rest of the outcome is still shown.
#include "support/GuiFixture.h"
#include "ui/Messages.h"
#include "ui/ShowOutcome.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

TEST(ShowOutcomeTest, AnUnknownBoxIsReportedAndSkipped)
{
    QWidget panel;
    panel.setObjectName("picOptions_9");
    auto* known = new QLineEdit(&panel);
    known->setObjectName("TxtKnown");
    QStringList shown;
    ui::SetWarningHook([&](const QString&, const QString& text) { shown << text; });

    runtime::Outcome outcome;
    outcome.Write("TxtKnwon", "1").Write("TxtKnown", "2");
    outcome.Show({"Input problem", "First", "TxtMissing", runtime::Then::EmptyAndFocus});
    outcome.Show({"Input problem", "Second", "TxtKnown", runtime::Then::Nothing});
    {
        ExpectedCriticals reports;
        ui::ShowOutcome(&panel, outcome);
        EXPECT_EQ(reports.messages.size(), 2);
        EXPECT_TRUE(reports.messages.value(0).contains("TxtKnwon") && reports.messages.value(0).contains("picOptions_9"));
        EXPECT_TRUE(reports.messages.value(1).contains("TxtMissing"));
    }
    ui::SetWarningHook({});
    EXPECT_EQ(known->text(), "2");
    EXPECT_EQ(shown, (QStringList{"First", "Second"}));
}

}  // namespace
}  // namespace zelvo::test
