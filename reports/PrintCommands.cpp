#include "reports/PrintCommands.h"

#include "form/frmMain.h"

namespace rz {

// Not built yet.
void mnuPrintSummary_Click(frmMain&) {}
void mnuPrintComplete_Click(frmMain&) {}
void mnuPrtHoleSummary_Click(frmMain&) {}

}  // namespace rz
