// The Design menu, the pipe type, Re-Calculate, Cancel and the return to the
// input screen.
#pragma once

namespace rz {

class frmMain;

void mnuDesignField_Click(frmMain& f);
void mnuDesignConstSlope_Click(frmMain& f);
void mnuDesignDualSlope_Click(frmMain& f);
void mnuMultipleHole_Click(frmMain& f);
void mnuExistingDesign_Click(frmMain& f);
// Runs the Design command of the given kind (1..5).
void RunDesignCommand(frmMain& f, int designType);

void mnuLayflatPipe_Click(frmMain& f);
void mnuRigidPipe_Click(frmMain& f);
void cmdReCalc_Click(frmMain& f);
void cmdCancel_Click(frmMain& f);
void mnuWindowInfo_Click(frmMain& f);
// Leaving the GPM, target-head or reading-mode field while a design is shown
// re-runs the design.
void txtInfo_LostFocus(frmMain& f, int index);

}  // namespace rz
