#pragma once

class QDateTimeEdit;

namespace zelvo::ui {

// A date or time typed as the user's locale writes it is the one the picker holds. The Left and
// Right keys move between the picker's fields and stop at its first and last; a separator ends a
// field as Right does (once, after a field the picker left by itself); a year typed with two
// digits is one from 1969 to 2068; and a day is never cut down to the month held while it is
// typed. The Tab key is the window's and leaves the picker.
void InstallPickerKeys(QDateTimeEdit* picker);

}  // namespace zelvo::ui
