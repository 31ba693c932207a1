#include "survey/SurveyGridEditing.h"

#include "app/frmMain.h"
#include "engine/Numbers.h"

namespace rz {

void Grid1_LeaveCell(frmMain& f) {
  Grid& grid = f.Grid1;
  int col = grid.Col();
  if (col == 5) return;  // hole labels stay as typed
  // Elevations, spacings and pipe diameters keep two decimals; stations, furrow
  // lengths, hole counts and mils are whole numbers.
  const char* pattern = (col == 1 || col == 3 || col == 4) ? "###.00" : "#####0";
  if (auto value = WholeNumber(grid.Text())) {
    grid.SetTextMatrix(grid.Row(), col, FormatPattern(*value, pattern));
  }
}

// Not built yet.
void Grid1_KeyPress(frmMain&, int&) {}
void Grid1_KeyUp(frmMain&, int&, int) {}

}  // namespace rz
