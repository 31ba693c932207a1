// The mouse on the results grid: acreage of the selected rows, and the
// hole-equivalent box for rigid pipe.
#pragma once

namespace rz {

class frmMain;

void Grid2_MouseDown(frmMain& f, int button, int shift, int x, int y);
void Grid2_MouseMove(frmMain& f, int button, int shift, int x, int y);
void Grid2_MouseUp(frmMain& f, int button, int shift, int x, int y);
void Grid2_SelChange(frmMain& f);

}  // namespace rz
