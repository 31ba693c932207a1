// The Edit menu: cut, copy and paste of the focused text box (through the
// system clipboard) or of survey grid blocks (through the program's own store),
// and inserting and deleting survey rows.
#pragma once

namespace rz {

class frmMain;

void mnuEditCut_Click(frmMain& f);
void mnuEditCopy_Click(frmMain& f);
void mnuEditPaste_Click(frmMain& f);
void mnuInsertRow_Click(frmMain& f);
void mnuDeleteRow_Click(frmMain& f);

}  // namespace rz
