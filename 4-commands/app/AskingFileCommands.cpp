#include "app/AskingFileCommands.h"

#include "files/FileCommands.h"
#include "files/SurveyImport.h"
#include "files/UnsavedChanges.h"
#include "form/frmMain.h"
#include "survey/SpreadsheetCommands.h"

namespace rz {

void FileNewCommand(frmMain& f) {
  if (MayDiscardDesign(f)) mnuFileNew_Click(f);
}

void FileOpenCommand(frmMain& f) {
  if (MayDiscardDesign(f)) mnuFileOpen_Click(f);
}

void ImportSurveyCommand(frmMain& f) {
  // Without the survey grid the import only says why it cannot run.
  if (SurveyGridOnShow(f) && !MayDiscardDesign(f)) return;
  mnuImportSurvey_Click(f);
}

}  // namespace rz
