#pragma once

#include "shell/frmOptions.h"

#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zelvo::test {

// A fresh calculator window per test, shown offscreen under a pinned locale and clock, with
// every message recorded instead of shown.
class GuiTest : public ::testing::Test {
protected:
    struct Warning {
        QString title;
        QString text;
    };

    void SetUp() override;
    void TearDown() override;

    // Finds a control by its design name; fails the test when it is missing.
    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << "no control named " << name.toStdString();
        return widget;
    }
    QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(name); }
    QString Text(const QString& name) const;

    // Acts like a user: focus by mouse where possible, keys typed one by one.
    void Type(const QString& box, const QString& text);
    void ReplaceText(const QString& box, const QString& text);
    void Click(const QString& name);
    void ClickTab(int tab);  // 1..8
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString FocusName() const;

    // The pinned present; tests may move it before an action.
    QDateTime now{QDate(2026, 3, 14), QTime(9, 5, 47)};
    std::vector<Warning> warnings;
    std::unique_ptr<shell::frmOptions> window;
    QLocale locale{QLocale::English, QLocale::UnitedStates};
};

}  // namespace zelvo::test
