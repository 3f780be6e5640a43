#pragma once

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

// Moves a control horizontally, keeping its top and size (the design's Left property). A control
// moved out of view with the focus hands it on to the next Tab stop, as a hidden one does.
void SetLeft(QWidget* widget, int leftTwips);

}  // namespace zelvo::ui
