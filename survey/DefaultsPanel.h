// The defaults panel (txtDefault(0) to txtDefault(12)) and the defaults file.
#pragma once

namespace rz {

class frmMain;

// Runs after every change of a box's text: refreshes OrificeCoef and HazenC
// from boxes 2 and 3 and keeps boxes 9 and 11 in capitals.
void txtDefault_Change(frmMain& f, int index);

}  // namespace rz
