#pragma once

namespace rz {

class frmMain;

// Fills the results grid with one row per point with a hole plus the dry points
// that mark survey stations (only while the complete table is chosen).
void Display_Complete_Design(frmMain& f);

}  // namespace rz
