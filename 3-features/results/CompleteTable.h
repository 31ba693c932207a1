// The complete design table: the results grid filled with a row for every
// point with a hole and for the dry points that mark survey stations.
#pragma once

#include <vector>

namespace rz {

class frmMain;

// Fills the results grid with one row per point with a hole plus the dry points
// that mark survey stations (only while the complete table is chosen).
void Display_Complete_Design(frmMain& f);

// The point whose cells each row of the complete table holds, by row (entry 0
// unused): the listed points, then, when the last points are not listed, the
// row after the last listed one, which keeps the last point's station, head,
// elevation, mil and pipe diameter. Empty when the design has no points.
std::vector<int> CompleteTableRowPoints(const frmMain& f);

}  // namespace rz
