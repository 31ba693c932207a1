#include "results/ResultsView.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet: only switches to the results grid.
void DisplayDesign(frmMain& f) {
  f.Grid1.Visible = false;
  f.Grid2.Visible = true;
}
void cmdDesignToggle_Click(frmMain&) {}

}  // namespace rz
