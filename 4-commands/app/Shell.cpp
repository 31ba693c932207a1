/*
 * Handlers for the main window's shell: File menu enabling, Exit, help, About, close-time checks
 * with placement saving, and the toolbar. ResultsToPrint is the one test of printable results,
 * shared by the File menu and the toolbar's Print button. Exit only sets CloseRequested;
 * Form_QueryUnload then decides through MayDiscardDesign whether the window may close.
 */
#include "app/Shell.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "app/AskingFileCommands.h"
#include "engine/Numbers.h"
#include "files/FileCommands.h"
#include "files/UnsavedChanges.h"
#include "form/frmMain.h"
#include "platform/UserFolders.h"
#include "reports/PrintCommands.h"
#include "results/ResultsExport.h"
#include "survey/RowEditing.h"
#include "survey/SpreadsheetCommands.h"

namespace rz {

namespace {

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kHelpFileName = "RIDARAZHELP.html";

// A placement value as the settings store keeps it: the text of a single real.
std::string PlacementText(int twips) {
  // The twips pass through float, so the store gets the text of a single-precision value.
  return ShortestText(static_cast<float>(twips));
}

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload keeps a missing or unreadable path from throwing; it then just answers
  // false.
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool ResultsToPrint(const frmMain& f) {
  return f.ds.ResultsValid;
}

void mnuFile_Click(frmMain& f) {
  // The print items need both the results grid on show and valid results; the toolbar's Print
  // checks validity only.
  const bool resultsShown = f.Grid2.Visible && ResultsToPrint(f);
  f.mnuPrintSummary.Enabled = resultsShown;
  f.mnuPrintComplete.Enabled = resultsShown;
  f.mnuPrtHoleSummary.Enabled = resultsShown;
  // The preview goes with the print items.
  f.mnuPrintPreview.Enabled = f.mnuPrintSummary.Enabled.get();
  f.mnuImportSurvey.Enabled = SurveyGridOnShow(f);
  f.mnuExportResults.Enabled = ResultsToExport(f);
}

void mnuFileExit_Click(frmMain& f) {
  f.CloseRequested = true;
}

void mnuHelpContents_Click(frmMain& f) {
  // Beside the program, or for an installed program (bin/) in its share folder.
  const std::string folder = f.platform.ProgramFolder();
  std::filesystem::path help = std::filesystem::path(folder) / kHelpFileName;
  // The data folder is tried only when the file beside the program is missing and a data folder is
  // known.
  if (const std::string data = InstalledDataFolder(folder); !IsRegularFile(help) && !data.empty())
    help = std::filesystem::path(data) / kHelpFileName;
  // One message covers both a missing file and a help viewer that refused it.
  if (!IsRegularFile(help) || !f.platform.ShowHelp(help.lexically_normal().string()))
    MsgBox(f, "The help File is missing.");
}

void mnuHelpAbout_Click(frmMain& f) {
  const std::string version = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
                              "." + std::to_string(kVersionRevision);
  MsgBox(f, "           Version " + version + "\n        Revised July 2001\n" + kAuthorCredit);
}

bool Form_QueryUnload(frmMain& f) {
  return MayDiscardDesign(f);
}

void Form_Unload(frmMain& f) {
  // A minimised window has no placement worth restoring.
  if (f.Window.Minimized) return;
  const Place place = f.Window.Placement;
  f.platform.SaveSetting(kAppTitle, kSettingsSection, "MainLeft", PlacementText(place.Left));
  f.platform.SaveSetting(kAppTitle, kSettingsSection, "MainTop", PlacementText(place.Top));
  f.platform.SaveSetting(kAppTitle, kSettingsSection, "MainWidth", PlacementText(place.Width));
  f.platform.SaveSetting(kAppTitle, kSettingsSection, "MainHeight", PlacementText(place.Height));
}

void tbToolBar_ButtonClick(frmMain& f, const std::string& key) {
  struct Button {
    const char* key;
    void (*command)(frmMain&);
  };
  // Keys must match exactly; an unknown key does nothing.
  static constexpr Button kButtons[] = {
      {"New", FileNewCommand},          {"Open", FileOpenCommand}, {"Save", mnuFileSave_Click},
      {"Print", mnuPrintSummary_Click}, {"Cut", mnuEditCut_Click}, {"Copy", mnuEditCopy_Click},
      {"Paste", mnuEditPaste_Click},
  };
  for (const Button& button : kButtons) {
    if (key != button.key) continue;
    // Results that are not valid are not printed (the button is disabled).
    if (button.command == mnuPrintSummary_Click && !ResultsToPrint(f)) return;
    try {
      button.command(f);
    } catch (const std::exception&) {
      // A toolbar click ends quietly whatever its command raised.
      f.Window.Pointer = MousePointer::Default;
    }
    return;
  }
}

}  // namespace rz
