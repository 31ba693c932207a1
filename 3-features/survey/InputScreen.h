// The input screen: the information fields, the Interpolate button and the
// survey grid, with no design kind chosen.
#pragma once

namespace rz {

class frmMain;

// Leaves the results view (or a run's remains) for the input screen: its
// caption, the survey grid in place of the results controls, the acreage line
// emptied, Window > Information and Survey disabled, no Design item checked,
// DesignType 0, and the hole-spacing question asked again by the next run.
void ShowInputScreen(frmMain& f);

}  // namespace rz
