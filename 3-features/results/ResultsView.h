// The results view: summary panel, uniformity and crown slope lines, and the
// choice between the complete and the summary table.
#pragma once

namespace rz {

class frmMain;

// Switches to the results view and fills the results grid.
void DisplayDesign(frmMain& f);
// Flips the view between the complete and the summary table.
void cmdDesignToggle_Click(frmMain& f);

}  // namespace rz
