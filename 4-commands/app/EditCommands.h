// Edit menu commands that act on whichever grid is on show: Go to Station,
// which moves the cursor of the results grid (else the survey grid) to the row
// of the nearest station at or after a typed number, and Copy for Spreadsheet.
#pragma once

#include <string>

namespace rz {

class frmMain;

// Asks for the station, then goes there.
void mnuEditGoToStation_Click(frmMain& f);
// Goes to the station typed; a text that is no number, or a station beyond
// the last row's, is told in a message and moves nothing. False then.
bool GoToStation(frmMain& f, const std::string& typed);

// Edit > Undo and Redo: the last step of the input undone or redone. With
// results shown, the input screen comes first, so that no result on show
// changes.
void mnuEditUndo_Click(frmMain& f);
void mnuEditRedo_Click(frmMain& f);

// Copy for Spreadsheet: the selected rows of the results on show, else the
// survey grid's block.
void mnuCopyForSpreadsheet_Click(frmMain& f);

}  // namespace rz
