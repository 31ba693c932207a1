/*
 * Main window handlers for File, Exit, Help, unload and toolbar clicks; each returns at once.
 */
#include "app/Shell.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void mnuFile_Click(frmMain&) {}
void mnuFileExit_Click(frmMain&) {}
void mnuHelpContents_Click(frmMain&) {}
void mnuHelpAbout_Click(frmMain&) {}
void Form_Unload(frmMain&) {}
void tbToolBar_ButtonClick(frmMain&, const std::string&) {}

}  // namespace rz
