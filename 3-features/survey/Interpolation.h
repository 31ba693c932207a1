// Completing the survey grid in place before a design: survey count, station
// checks, interpolated elevations and furrow lengths, carried-down columns.
#pragma once

namespace rz {

class frmMain;

// The "Interpolate Furrow Length and Calculate Elevations" command.
void cmdInterpolate_Click(frmMain& f);

}  // namespace rz
