// The design input of a run in the window: built once per run from the
// window's data, and the survey cells the run emptied carried back to the
// survey grid.
#pragma once

#include "engine/DesignInput.h"

namespace rz {

class frmMain;

// The information fields, every survey row's cell texts, the defaults, the
// design kind (DesignType) with the Design menu's check mark, the pipe type
// and the results table shown.
DesignInput ReadDesignInput(const frmMain& f);

// Empties in the survey grid the cells the run emptied in the input (once).
void CarryBackEmptiedCells(DesignInput& input, frmMain& f);

}  // namespace rz
