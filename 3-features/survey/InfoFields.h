// The information fields txtInfo(0) to txtInfo(5): name, date, GPM, target head,
// location and reading mode.
#pragma once

namespace rz {

class frmMain;

// Runs after every change of a field's text: refreshes TargetGpm from the GPM
// field, keeps the reading mode in capitals, re-titles the reading-mode columns
// and sets the fields' maximum lengths.
void txtInfo_Change(frmMain& f, int index);

// Keys and focus of the fields (keyAscii / keyCode may be set to 0 to consume
// the key; shift is the modifier mask).
void txtInfo_KeyPress(frmMain& f, int index, int& keyAscii);
void txtInfo_KeyDown(frmMain& f, int index, int& keyCode, int shift);
void txtInfo_GotFocus(frmMain& f, int index);
// txtInfo_LostFocus, which re-runs the design, is one of the design commands
// (app/DesignCommands.h).

}  // namespace rz
