/*
 * Defines the main window's Design menu, recalculate, cancel and window-info handlers; each body
 * returns at once and leaves the window unchanged.
 */
#include "app/DesignCommands.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void mnuDesignField_Click(frmMain&) {}
void mnuDesignConstSlope_Click(frmMain&) {}
void mnuDesignDualSlope_Click(frmMain&) {}
void mnuMultipleHole_Click(frmMain&) {}
void mnuExistingDesign_Click(frmMain&) {}
void RunDesignCommand(frmMain&, int) {}
void mnuLayflatPipe_Click(frmMain&) {}
void mnuRigidPipe_Click(frmMain&) {}
void cmdReCalc_Click(frmMain&) {}
void cmdCancel_Click(frmMain&) {}
void mnuWindowInfo_Click(frmMain&) {}

}  // namespace rz
