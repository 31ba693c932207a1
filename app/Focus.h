// Moving the keyboard focus between the window's controls, with the lost-focus
// and got-focus handling of the controls it leaves and enters.
#pragma once

#include "form/frmMain.h"

namespace rz {

// Runs the lost-focus handling of the focused control, gives the focus to the
// target, then runs the target's got-focus handling. Moving to the control that
// already has the focus does nothing.
void SetFocus(frmMain& f, FocusTarget target);

}  // namespace rz
