// The shell commands of the main window: the File menu's opening, Exit, help
// contents, About, the window's unload and the toolbar.
#pragma once

#include <string>

namespace rz {

class frmMain;

// The author credit of the About box and the splash.
inline constexpr const char* kAuthorCredit = "Written by Verodizoz for RERIVOZOV";

// True while the design holds valid results, which the toolbar's Print button
// prints in either screen.
bool ResultsToPrint(const frmMain& f);
// The File menu drops down: the print items and Export Results follow the
// results grid while its results are valid, Import Survey the survey grid.
void mnuFile_Click(frmMain& f);
// Closes the window (the front end ends the program when no window is left).
void mnuFileExit_Click(frmMain& f);
void mnuHelpContents_Click(frmMain& f);
void mnuHelpAbout_Click(frmMain& f);
// The window is about to close (Exit, or closing it): false when it must stay
// open, the user having cancelled the question whether to save its changes
// (or the save chosen there having failed).
bool Form_QueryUnload(frmMain& f);
// The window closes: its placement is stored unless it is minimised.
void Form_Unload(frmMain& f);
// A toolbar button by its key ("New", "Open", "Save", "Print", "Cut", "Copy",
// "Paste"); errors of the command it runs are swallowed.
void tbToolBar_ButtonClick(frmMain& f, const std::string& key);

}  // namespace rz
