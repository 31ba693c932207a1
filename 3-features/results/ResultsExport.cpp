/*
 * Exports the results table on show as a CSV file, from the File menu. The click handler first
 * checks ResultsToExport; when nothing can be exported, it shows a message and stops. Otherwise it
 * asks for a file through the platform's save dialog, which proposes a name and confirms
 * overwriting, and hands the chosen path to ExportResultsTo. That function writes ResultsCsvText
 * through WriteFileAtomically, then reports success in the window's status text or shows a
 * FileError in a message box.
 */
#include "results/ResultsExport.h"

#include <filesystem>
#include <optional>

#include "filesyntax/FileError.h"
#include "filesyntax/FileIO.h"
#include "form/frmMain.h"
#include "results/ResultsCsv.h"

namespace rz {

namespace {

constexpr const char* kDialogTitle = "Export Results";
constexpr const char* kDialogFilter = "Comma-separated values (*.csv)|*.csv";
constexpr const char* kCsvExtension = ".csv";
constexpr const char* kNoNameTitle = "NoName";
constexpr const char* kNothingToExport =
    "There are no results on show, so nothing was exported.\nRun a design, or open a design "
    "file that holds results, then choose Export Results again.";

// The proposed name: the design's file (opened or saved), else its Name field,
// else "NoName", with the CSV extension in place of its own.
std::string ProposedName(const frmMain& f) {
  // The saved path comes first, then the Name field, then "NoName"; for example, "north.dsn"
  // becomes "north.csv" and a Name of "North" becomes "North.csv".
  std::string base = f.ds.SavePath;
  if (base.empty()) base = f.txtInfo[kNameField].Text();
  if (base.empty()) base = kNoNameTitle;
  return std::filesystem::path(base).replace_extension(kCsvExtension).string();
}

// What went wrong, with the system's reason where it is known.
std::string FailureReason(const FileError& failure) {
  const std::string& reason = failure.reason();
  // A disk-full error is worded as an incomplete write, and any other error as a file that cannot
  // be written; an empty system reason is replaced by a likely cause.
  if (failure.number() == kErrDiskFull) {
    return "could not be written completely (" +
           (reason.empty() ? std::string("the disk may be full") : reason) + ")";
  }
  return "cannot be written (" +
         (reason.empty() ? std::string("its folder may be missing or not writable, or the file "
                                       "may be read-only")
                         : reason) +
         ")";
}

}  // namespace

bool ResultsToExport(const frmMain& f) {
  // All three must hold: the grid is visible, there is at least one point, and the results are
  // marked valid.
  return f.Grid2.Visible && f.ds.PointCount > 0 && f.ds.ResultsValid;
}

void mnuExportResults_Click(frmMain& f) {
  if (!ResultsToExport(f)) {
    MsgBox(f, kNothingToExport);
    return;
  }
  FileDialogRequest request;
  request.title = kDialogTitle;
  request.filter = kDialogFilter;
  request.proposedName = ProposedName(f);
  request.confirmOverwrite = true;
  std::optional<std::string> chosen = f.platform.SaveFileDialog(request);
  // A cancelled dialog (no value) or an empty name exports nothing and shows no message.
  if (!chosen || chosen->empty()) return;
  ExportResultsTo(f, *chosen);
}

bool ExportResultsTo(frmMain& f, const std::string& path) {
  try {
    // The whole text is built before the write; the old file is replaced only once the new one is
    // complete, which lets the failure message say that any existing file is unchanged.
    WriteFileAtomically(path, ResultsCsvText(f));
    f.Window.StatusText = "Exported the results to " + path;
    return true;
  } catch (const FileError& failure) {
    MsgBox(f, "The results were not exported: the file \"" + path + "\" " + FailureReason(failure) +
                  ". Any file of that name is unchanged.\nChoose another folder or name and "
                  "export again.");
    return false;
  }
}

}  // namespace rz
