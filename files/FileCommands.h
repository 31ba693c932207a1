// The File commands New, Open, Save and Save As, on the design file format.
#pragma once

namespace rz {

class frmMain;

void mnuFileNew_Click(frmMain& f);
void mnuFileOpen_Click(frmMain& f);
// Reads the file named by FileTitle into the window and shows it.
void OpenFile(frmMain& f);
void mnuFileSave_Click(frmMain& f);
void mnuFileSaveAs_Click(frmMain& f);
// Writes the current design to the path SavePath leads to.
void SaveFile(frmMain& f);

}  // namespace rz
