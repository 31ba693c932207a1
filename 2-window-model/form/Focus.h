// Moving the keyboard focus between the window's controls, with the lost-focus
// event of the control it leaves and the got-focus event of the control it
// enters, as real controls raise them.
#pragma once

#include "form/frmMain.h"

namespace rz {

// Runs the lost-focus event of the focused control, gives the focus to the
// target, then runs the target's got-focus event. Moving to the control that
// already has the focus does nothing.
void SetFocus(frmMain& f, FocusTarget target);

}  // namespace rz
