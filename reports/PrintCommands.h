// The three printed reports: the summary and complete design reports and the
// hole summary for the crew that punches the holes.
#pragma once

namespace rz {

class frmMain;

void mnuPrintSummary_Click(frmMain& f);
void mnuPrintComplete_Click(frmMain& f);
void mnuPrtHoleSummary_Click(frmMain& f);

}  // namespace rz
