#pragma once

class QDateTimeEdit;
class QWidget;

namespace zelvo::ui {

// Whether the user can see any part of the control: it is shown, lies inside every container up
// to its window (a parked control lies outside) and no opaque panel in front of it covers it whole.
bool InView(const QWidget* control);

// Whether the Tab key may stop on the control: a Tab stop by its focus policy, enabled and in
// view; of an option group that has a selected option, only that option.
bool IsTabStop(const QWidget* control);

// Moves the focus of the window to the next (or previous) Tab stop along its focus chain, as the
// Tab key does. False when there is none besides the control that has the focus.
bool FocusNextStop(QWidget* window, bool next);

// The Left and Right keys move between the picker's fields and stop at its first and last; the
// Tab key is the window's and leaves the picker. A date or time typed as the locale writes it is
// the one held: a separator ends a field as Right does (once, after a field the picker left by
// itself), and a year typed with two digits is one from 1969 to 2068.
void ArrowKeysMoveBetweenFields(QDateTimeEdit* picker);

}  // namespace zelvo::ui
