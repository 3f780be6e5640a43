#pragma once

class QDateEdit;
class QTimeEdit;
class QWidget;

namespace zelvo::ui {

// Date and time pickers whose fields are typed whole, as the user's locale writes the value.
// Entering by the keyboard selects the first field, a click the field under the pointer when the
// button went down, and a selection across fields gives way to its first field; digits replace
// the selected field, the arrows move one field as the screen shows them, a separator goes to the
// next field (once: not after a field that moved on by itself, nor as a separator's second mark),
// and Backspace or Delete clears the field. The Tab key is the window's.
//
// A picker holds, once the user leaves it (the focus goes to another control of the window, or
// Enter), the value it held on entering with every field the user gave: typed (a year of two
// digits is one from 1969 to 2068), stepped (keys, wheel, spin buttons: the value then shown), or
// set as a whole value (a paste, an undo). A day the resulting month lacks becomes its last day.
// Another window in between, or a click into the picker, is not leaving. Whenever no field is
// being typed, the picker shows that value.
QDateEdit* MakeDatePicker(QWidget* parent);
QTimeEdit* MakeTimePicker(QWidget* parent);

}  // namespace zelvo::ui
