// Typing into the survey grid: key handling, station rules, hole-size stepping
// and the reformatting of a cell when the cursor leaves it.
#pragma once

namespace rz {

class frmMain;

// Runs before the survey grid's cursor leaves a cell: a text that converts as a
// whole to a number is rewritten through its column's pattern.
void Grid1_LeaveCell(frmMain& f);

}  // namespace rz
