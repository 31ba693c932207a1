/*
 * Imports a survey text file into the survey grid, either from the Import Survey dialog or from a
 * dropped file. Both routes first refuse with the same message while the survey grid is not on
 * show. ImportSurveyFrom reads at most kLargestSurveyFile bytes, converts them to UTF-8 and hands
 * them to WriteSurveyText to write from row 1. It then selects the written block, scrolls to the
 * top, focuses the grid and reports the rows in the status bar.
 */
#include "files/SurveyImport.h"

#include <cstdint>
#include <optional>

#include "filesyntax/FileError.h"
#include "filesyntax/FileIO.h"
#include "filesyntax/TextFileEncoding.h"
#include "form/Focus.h"
#include "form/frmMain.h"
#include "survey/SpreadsheetCommands.h"
#include "survey/SurveySpreadsheetText.h"

namespace rz {

namespace {

constexpr const char* kDialogTitle = "Import Survey";
constexpr const char* kDialogFilter =
    "Comma-separated values (*.csv)|*.csv|Tab-separated text (*.txt)|*.txt|"
    "Tab-separated values (*.tsv)|*.tsv|All file types (*.*)|*.*";
constexpr const char* kNotOnShow =
    "Import Survey writes into the survey grid, which is not on show; nothing was imported.\n"
    "Choose Window > Information and Survey (or leave the Defaults panel with Exit) to show the "
    "survey, then import again.";
// A survey of 318 rows takes a few dozen kilobytes; a larger file is not one,
// and is refused before it is read into memory.
constexpr std::uintmax_t kLargestSurveyFile = 1u << 20;

// The path is quoted in the form TextForMessage gives it for messages.
std::string Named(const std::string& path) {
  std::string named = "the file \"";
  named += TextForMessage(path, kWholeText);
  named += '"';
  return named;
}

}  // namespace

void mnuImportSurvey_Click(frmMain& f) {
  if (!SurveyGridOnShow(f)) {
    MsgBox(f, kNotOnShow);
    return;
  }
  FileDialogRequest request;
  request.title = kDialogTitle;
  request.filter = kDialogFilter;
  std::optional<std::string> chosen = f.platform.OpenFileDialog(request);
  // A cancelled dialog, or an empty name, imports nothing and shows no message.
  if (!chosen || chosen->empty()) return;
  ImportSurveyFrom(f, *chosen);
}

void ImportDroppedSurvey(frmMain& f, const std::string& path) {
  if (!SurveyGridOnShow(f)) {
    MsgBox(f, kNotOnShow);
    return;
  }
  ImportSurveyFrom(f, path);
}

bool ImportSurveyFrom(frmMain& f, const std::string& path) {
  std::string bytes;
  try {
    // Passing the limit lets the read refuse an oversized file before holding it in memory.
    // FileTooLarge is caught before FileError so that it gets the message that names the size.
    bytes = ReadFileBytes(path, kLargestSurveyFile);
  } catch (const FileTooLarge& tooLarge) {
    MsgBox(f, "Nothing was imported: " + Named(path) + " holds " + std::to_string(tooLarge.size()) +
                  " bytes, more than any survey (at most 1 MB).\nChoose the survey's file and "
                  "import it again.");
    return false;
  } catch (const FileError&) {
    MsgBox(f, "Nothing was imported: " + Named(path) +
                  " cannot be read (it is missing, a folder, or not readable).\nCheck the file "
                  "and import it again.");
    return false;
  }
  // The result holds either a problem, shown through SurveyTextRefusal together with the file's
  // path, or the block of cells that was written.
  auto written = WriteSurveyText(f, TextFileToUtf8(bytes), SurveyTextPlace{1, 0, true});
  if (const auto* problem = std::get_if<SurveyTextProblem>(&written)) {
    MsgBox(f, SurveyTextRefusal(f, *problem, &path));
    return false;
  }
  const auto& block = std::get<SurveyTextBlock>(written);
  Grid& grid = f.Grid1;
  // The block is selected from its top-left corner to its bottom-right corner, and the view is
  // scrolled back to row 1.
  grid.MoveTo(block.top, block.left);
  grid.SetRowSel(block.bottom);
  grid.SetColSel(block.right);
  grid.SetTopRow(1);
  SetFocus(f, FocusTarget{FocusTarget::Kind::Grid1});
  // Example: a block covering rows 1 to 12 gives "Imported rows 1 to 12 of the survey from "
  // followed by the path.
  f.Window.StatusText = "Imported rows " + std::to_string(block.top) + " to " +
                        std::to_string(block.bottom) + " of the survey from " + path;
  return true;
}

}  // namespace rz
