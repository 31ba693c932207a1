// The File commands New, Open, Save and Save As, on the design file format.
#pragma once

#include <string>

namespace rz {

class frmMain;

void mnuFileNew_Click(frmMain& f);
void mnuFileOpen_Click(frmMain& f);
// What Open does with the path its dialog returned: New, then OpenFile. The
// desktop program opens a file named on its command line the same way. The
// design then shown (opened, or what a failed open left) counts as unchanged.
// True when the file was read.
bool OpenChosenFile(frmMain& f, const std::string& path);
// Reads the file named by FileTitle into the window and shows it.
void OpenFile(frmMain& f);
void mnuFileSave_Click(frmMain& f);
void mnuFileSaveAs_Click(frmMain& f);
// Writes the current design to the path SavePath leads to. A design that has
// no file yet (after start-up, New or an open that failed) asks for a name
// first, proposing the Name field (or "NoName") with the kind's extension.
// False when no file was written (no name chosen, or the save failed).
bool SaveFile(frmMain& f);

// OpenFile, telling whether the file was read (false: the open-error message
// has been shown).
bool OpenDesignFile(frmMain& f);
// Writes the current design at exactly this path; false when it failed (the
// save-error message has been shown and the previous file is unchanged).
bool SaveDesignTo(frmMain& f, const std::string& path);

// The design kind's file extension (".PFD" ...), empty for no design kind.
std::string DesignExtension(int designType);

}  // namespace rz
