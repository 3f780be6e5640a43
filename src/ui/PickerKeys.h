#pragma once

class QDateEdit;
class QTimeEdit;
class QWidget;

namespace zelvo::ui {

// Date and time pickers that take a date or time typed as the user's locale writes it. The Left
// and Right keys move between the fields and stop at the first and last; a separator ends a field
// as Right does (once, after a field the picker left by itself). The Tab key is the window's.
//
// A date picker holds, once the user leaves it (the focus goes to another control of the window,
// or Enter), the date it held on entering with every field the user gave: typed (a year of two
// digits is one from 1969 to 2068), stepped (keys, wheel, spin buttons: the value then shown), or
// pasted as a whole date. A day the resulting month lacks becomes its last day. Another window in
// between, or a click into the picker, is not leaving.
QDateEdit* MakeDatePicker(QWidget* parent);
QTimeEdit* MakeTimePicker(QWidget* parent);

}  // namespace zelvo::ui
