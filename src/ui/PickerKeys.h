#pragma once

class QDateEdit;
class QTimeEdit;
class QWidget;

namespace zelvo::ui {

// Date and time pickers whose fields are typed whole, as the user's locale writes the value.
// Entering by the keyboard selects the first field, a click the field under it, and a selection
// across fields gives way to its first field; digits replace the selected field, Right or a
// separator goes to the next field, Left to the one before, and Backspace or Delete clears it.
// The Tab key is the window's.
//
// A picker holds, once the user leaves it (the focus goes to another control of the window, or
// Enter), the value it held on entering with every field the user gave: typed (a year of two
// digits is one from 1969 to 2068), stepped (keys, wheel, spin buttons: the value then shown), or
// pasted as a whole value. A day the resulting month lacks becomes its last day. Another window
// in between, or a click into the picker, is not leaving.
QDateEdit* MakeDatePicker(QWidget* parent);
QTimeEdit* MakeTimePicker(QWidget* parent);

}  // namespace zelvo::ui
