#include "app/Dispatcher.h"

#include <new>

#include "app/Shell.h"
#include "files/UnsavedChanges.h"
#include "form/frmMain.h"

namespace rz {

bool Dispatch(frmMain& f, const std::function<void()>& handler, HandlerKind kind) {
  if (f.RunInProgress && kind != HandlerKind::Cancel) return false;
  bool ran = false;
  // What the handler changes in the input becomes one step of Edit > Undo.
  BeginEdit(f);
  try {
    handler();
    ran = true;
  } catch (const std::exception& failure) {
    ReportRunTimeError(f, failure);
  }
  EndEdit(f);
  f.mnuEditUndo.Enabled = f.History.CanUndo();
  f.mnuEditRedo.Enabled = f.History.CanRedo();
  // The File menu's items are enabled as the menu would enable them when it
  // drops down, so that a shortcut of one acts exactly when the menu would let
  // it: printing never reaches results that are not valid.
  if (!f.RunInProgress) {
    mnuFile_Click(f);
    // The caption's "*" follows every change of the design.
    NoteDesignChanges(f);
  }
  return ran;
}

void ReportRunTimeError(frmMain& f, const std::exception& failure) {
  const char* description = failure.what();
  if (dynamic_cast<const std::bad_alloc*>(&failure)) description = "out of memory";
  f.Window.Pointer = MousePointer::Default;
  MsgBox(f, std::string("Run-time error: ") + description);
}

}  // namespace rz
