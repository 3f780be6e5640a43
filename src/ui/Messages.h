#pragma once

#include <QString>
#include <functional>

namespace zelvo::ui {

// Every message of the program: a modal box with the warning icon and one OK button. Returns
// once the user has closed it, whichever way.
void ShowWarning(const QString& title, const QString& text);

// The shared message for a box that holds no number, in the words of Outcome::NotNumeric.
void numbertest();

// Tests replace the modal box with a recorder; an empty hook restores the real box.
using WarningHook = std::function<void(const QString& title, const QString& text)>;
void SetWarningHook(WarningHook hook);

}  // namespace zelvo::ui
