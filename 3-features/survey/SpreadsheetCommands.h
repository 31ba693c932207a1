// The Edit menu's exchange with spreadsheets through the system clipboard:
// Copy for Spreadsheet and Paste from Spreadsheet. They work beside the Edit
// menu's own Copy, Cut and Paste and leave its block store alone.
#pragma once

namespace rz {

class frmMain;

// The menu shortcuts of the two commands (the Edit menu's own Copy and Paste
// keep Ctrl+C and Ctrl+V).
inline constexpr const char* kCopyForSpreadsheetShortcut = "Ctrl+Shift+C";
inline constexpr const char* kPasteFromSpreadsheetShortcut = "Ctrl+Shift+V";

// True while the survey grid is on show: the input screen, with neither the
// results nor the defaults panel over the grid.
bool SurveyGridOnShow(const frmMain& f);

// Puts the survey grid's selected block, or the whole survey when one cell is
// selected, on the system clipboard as tab-separated text with the column
// titles as the first line.
void CopySurveyForSpreadsheet(frmMain& f);

// Writes the clipboard's text into the survey grid from the cursor's cell, by
// the rules of the survey's columns, all or nothing; a refusal shows one message
// and changes nothing. The pasted block is selected afterwards.
void mnuPasteFromSpreadsheet_Click(frmMain& f);

}  // namespace rz
