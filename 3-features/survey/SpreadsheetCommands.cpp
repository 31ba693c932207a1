/*
 * Moves survey cells between the survey grid and the system clipboard as spreadsheet text. Both
 * commands first check SurveyGridOnShow and refuse with a message when it fails. Copying hands a
 * row and column range to SurveyBlockText. Pasting hands the clipboard text and the cursor cell to
 * WriteSurveyText, whose result is either a problem to report or the block it wrote.
 */
#include "survey/SpreadsheetCommands.h"

#include <algorithm>
#include <string>

#include "form/Focus.h"
#include "form/frmMain.h"
#include "survey/SurveySpreadsheetText.h"

namespace rz {

namespace {

constexpr const char* kCopyNotOnShow =
    "Copy for Spreadsheet copies from the survey grid, which is not on show; nothing was "
    "copied.\nChoose Window > Information and Survey (or leave the Defaults panel with Exit) to "
    "show the survey, then copy again.";
constexpr const char* kPasteNotOnShow =
    "Paste from Spreadsheet writes into the survey grid, which is not on show; nothing was "
    "pasted.\nChoose Window > Information and Survey (or leave the Defaults panel with Exit) to "
    "show the survey, then paste again.";
constexpr const char* kClipboardEmpty =
    "Nothing was pasted: the clipboard is empty.\nCopy the survey's cells in a spreadsheet, then "
    "choose Paste from Spreadsheet again.";

// The last row holding any text, at least row 1.
int LastSurveyRowWithText(const Grid& grid) {
  // Row 1 is never tested: it is the answer whether or not it holds text.
  for (int r = kLastSurveyRow; r > 1; --r) {
    for (int c = 0; c < kSurveyGridCols; ++c) {
      if (!grid.TextMatrix(r, c).empty()) return r;
    }
  }
  return 1;
}

}  // namespace

bool SurveyGridOnShow(const frmMain& f) {
  return f.Grid1.Visible && !f.Grid2.Visible && !f.Frame1.Visible;
}

void CopySurveyForSpreadsheet(frmMain& f) {
  if (!SurveyGridOnShow(f)) {
    MsgBox(f, kCopyNotOnShow);
    return;
  }
  const Grid& grid = f.Grid1;
  // A single selected cell copies the whole survey, from row 1 to the last row with text, across
  // every column; a larger selection copies itself, with a title row in it clipped to row 1.
  const bool oneCell =
      grid.SelTopRow() == grid.SelBottomRow() && grid.SelLeftCol() == grid.SelRightCol();
  std::string text =
      oneCell ? SurveyBlockText(f, 1, LastSurveyRowWithText(grid), 0, kSurveyGridCols - 1)
              : SurveyBlockText(f, std::max(grid.SelTopRow(), 1), std::max(grid.SelBottomRow(), 1),
                                grid.SelLeftCol(), grid.SelRightCol());
  f.platform.ClipboardClear();
  f.platform.ClipboardSetText(text);
}

void mnuPasteFromSpreadsheet_Click(frmMain& f) {
  if (!SurveyGridOnShow(f)) {
    MsgBox(f, kPasteNotOnShow);
    return;
  }
  const std::string text = f.platform.ClipboardText();
  if (text.empty()) {
    MsgBox(f, kClipboardEmpty);
    return;
  }
  Grid& grid = f.Grid1;
  auto written = WriteSurveyText(f, text, SurveyTextPlace{grid.Row(), grid.Col(), false});
  // On a problem only the refusal message is shown and the command ends here.
  if (const auto* problem = std::get_if<SurveyTextProblem>(&written)) {
    MsgBox(f, SurveyTextRefusal(f, *problem, nullptr));
    return;
  }
  // The pasted block stays selected, with the cursor on its first cell.
  const auto& block = std::get<SurveyTextBlock>(written);
  grid.MoveTo(block.top, block.left);
  grid.SetRowSel(block.bottom);
  grid.SetColSel(block.right);
  SetFocus(f, FocusTarget{FocusTarget::Kind::Grid1});
}

}  // namespace rz
