/*
 * Handlers for mouse presses, moves, releases and selection changes on the main form's second
 * grid.
 */
#include "results/ResultsGridMouse.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void Grid2_MouseDown(frmMain&, int, int, int, int) {}
void Grid2_MouseMove(frmMain&, int, int, int, int) {}
void Grid2_MouseUp(frmMain&, int, int, int, int) {}
void Grid2_SelChange(frmMain&) {}

}  // namespace rz
