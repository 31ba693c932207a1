/*
 * Edit-menu handlers of the main form: cut, copy, paste, and inserting or deleting a row.
 */
#include "survey/RowEditing.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void mnuEditCut_Click(frmMain&) {}
void mnuEditCopy_Click(frmMain&) {}
void mnuEditPaste_Click(frmMain&) {}
void mnuInsertRow_Click(frmMain&) {}
void mnuDeleteRow_Click(frmMain&) {}

}  // namespace rz
