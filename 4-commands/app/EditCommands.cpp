/*
 * Edit menu commands that act on whichever grid is visible. Go to Station searches the results
 * grid when it shows, else the survey grid, for the smallest station not below a typed number.
 * Undo and Redo go through the window's History once the results screen is left. Copy for
 * Spreadsheet puts the results text on the clipboard, or passes the work to the survey copy.
 */
#include "app/EditCommands.h"

#include <optional>

#include "app/DesignCommands.h"
#include "engine/Numbers.h"
#include "form/Focus.h"
#include "form/frmMain.h"
#include "results/ResultsSpreadsheetText.h"
#include "survey/SpreadsheetCommands.h"

namespace rz {

namespace {

constexpr const char* kPrompt = "Go to the station at or after (feet):";
constexpr const char* kTitle = "Go to Station";

}  // namespace

void mnuEditGoToStation_Click(frmMain& f) {
  const std::optional<std::string> typed = f.platform.InputBox(kPrompt, kTitle);
  if (!typed) return;
  GoToStation(f, *typed);
}

bool GoToStation(frmMain& f, const std::string& typed) {
  // The typed text and every grid cell go through the same WholeNumber parse, so both are read
  // alike; an empty optional means no number.
  const std::optional<double> wanted = WholeNumber(typed);
  if (!wanted) {
    MsgBox(f, "\"" + typed + "\" is not a station: type a number of feet, such as 1250.");
    return false;
  }
  const bool results = f.Grid2.Visible;
  Grid& grid = results ? f.Grid2 : f.Grid1;
  const int stationCol = results ? static_cast<int>(kResultsStationCol) : kStationCol;
  // A bestRow of 0 means no row found yet. The loop keeps the smallest station not below the one
  // wanted, so rows need not be in order: stations 1300, 1000 and 1200 with 1250 typed give the
  // 1300 row.
  int bestRow = 0;
  double bestStation = 0;
  for (int row = grid.FixedRows; row < grid.Rows(); ++row) {
    const std::optional<double> station = WholeNumber(grid.TextMatrix(row, stationCol));
    if (!station || *station < *wanted) continue;
    if (bestRow == 0 || *station < bestStation) {
      bestRow = row;
      bestStation = *station;
    }
  }
  if (bestRow == 0) {
    MsgBox(f, "No station at or after " + typed +
                  " in the table on show. Type a smaller station, or complete the survey first.");
    return false;
  }
  // The grid takes the focus, so that typing goes on at the row found.
  SetFocus(f, FocusTarget{results ? FocusTarget::Kind::Grid2 : FocusTarget::Kind::Grid1});
  // Only the row changes; the cursor keeps its column.
  grid.MoveTo(bestRow, grid.Col());
  return true;
}

namespace {

void UndoOrRedo(frmMain& f, bool redo) {
  // With nothing to undo or redo it only beeps, and no screen changes.
  if (!(redo ? f.History.CanRedo() : f.History.CanUndo())) {
    f.platform.Beep();
    return;
  }
  // mnuWindowInfo_Click runs first while results are on show, so the edit lands with the input
  // screen showing.
  if (f.Grid2.Visible) mnuWindowInfo_Click(f);
  if (redo) {
    RedoEdit(f);
  } else {
    UndoEdit(f);
  }
}

}  // namespace

void mnuEditUndo_Click(frmMain& f) {
  UndoOrRedo(f, false);
}

void mnuEditRedo_Click(frmMain& f) {
  UndoOrRedo(f, true);
}

void mnuCopyForSpreadsheet_Click(frmMain& f) {
  if (!f.Grid2.Visible) {
    CopySurveyForSpreadsheet(f);
    return;
  }
  f.platform.ClipboardClear();
  f.platform.ClipboardSetText(ResultsSpreadsheetText(f));
  f.Window.StatusText = "Copied results for a spreadsheet";
}

}  // namespace rz
