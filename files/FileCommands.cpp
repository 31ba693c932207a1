/*
 * Gives the File command entry points their definitions; each body is empty, so a call leaves the
 * window unchanged.
 */
#include "files/FileCommands.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void mnuFileNew_Click(frmMain&) {}
void mnuFileOpen_Click(frmMain&) {}
void OpenFile(frmMain&) {}
void mnuFileSave_Click(frmMain&) {}
void mnuFileSaveAs_Click(frmMain&) {}
void SaveFile(frmMain&) {}

}  // namespace rz
