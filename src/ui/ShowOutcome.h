#pragma once

#include "runtime/Outcome.h"

class QWidget;

namespace zelvo::ui {

// Shows a calculation's outcome on a panel: each text into the control of that name under
// `panel` (a line edit, an editable combo box or a label), then each message through
// ShowWarning, each followed by the emptying and focus it asks for. A name that no control
// under the panel carries is a programming fault: it is reported as a critical message of the
// category "zelvo.outcome" in every build, and skipped.
void ShowOutcome(QWidget* panel, const runtime::Outcome& outcome);

}  // namespace zelvo::ui
