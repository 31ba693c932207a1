// Typing into the survey grid: key handling, station rules, hole-size stepping
// and the reformatting of a cell when the cursor leaves it.
#pragma once

#include <string>

namespace rz {

class frmMain;

// Runs before the survey grid's cursor leaves a cell: a text that converts as a
// whole to a number is rewritten through its column's pattern.
void Grid1_LeaveCell(frmMain& f);

// The text a cell of the column holds once the cursor has left it.
std::string LeftCellText(int col, const std::string& text);

// A character typed in the survey grid (its code; the handler may set it to 0
// to consume it).
void Grid1_KeyPress(frmMain& f, int& keyAscii);

// A key released in the survey grid: the clipboard keys. keyCode is the
// virtual key code, shift the modifier mask (1 Shift, 2 Ctrl, 4 Alt).
void Grid1_KeyUp(frmMain& f, int& keyCode, int shift);

}  // namespace rz
