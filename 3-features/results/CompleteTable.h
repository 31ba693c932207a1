// The complete design table: the results grid filled with a row for every
// point with a hole and for the dry points that mark survey stations.
#pragma once

namespace rz {

class frmMain;

// Fills the results grid with one row per point with a hole plus the dry points
// that mark survey stations (only while the complete table is chosen).
void Display_Complete_Design(frmMain& f);

}  // namespace rz
