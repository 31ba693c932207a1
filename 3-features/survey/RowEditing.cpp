#include "survey/RowEditing.h"

#include <algorithm>
#include <string>

#include "form/Focus.h"
#include "form/TextEditing.h"
#include "form/frmMain.h"

namespace rz {

namespace {

// The text box holding the focus, or nothing when the focus is elsewhere.
TextBox* FocusedTextBox(frmMain& f) {
  const FocusTarget focus = f.Window.Focus;
  if (focus.kind == FocusTarget::Kind::TxtInfo && focus.index >= 0 && focus.index < kInfoFieldCount)
    return &f.txtInfo[focus.index];
  if (focus.kind == FocusTarget::Kind::TxtDefault && focus.index >= 0 &&
      focus.index < kDefaultBoxCount)
    return &f.txtDefault[focus.index];
  return nullptr;
}

// The survey rows a grid command works on: the selection, without the title row.
struct Block {
  int top, bottom, left, right;
};

Block SurveySelection(const Grid& grid) {
  return Block{std::max(grid.SelTopRow(), 1), std::max(grid.SelBottomRow(), 1), grid.SelLeftCol(),
               grid.SelRightCol()};
}

// The grid is hidden while a command writes its cells, then shown with the focus.
void ShowSurveyGrid(frmMain& f) {
  f.Grid1.Visible = true;
  SetFocus(f, FocusTarget{FocusTarget::Kind::Grid1});
}

enum class Taking { Copy, Cut };

// Stores the survey grid's selection in the block store at its own place, row
// by row; a cut makes each cell current in turn and empties it. The grid is
// hidden meanwhile and shown again with the focus.
void StoreSelection(frmMain& f, Taking taking) {
  DesignState& ds = f.ds;
  Grid& grid = f.Grid1;
  const Block block = SurveySelection(grid);
  ds.ClipTopRow = static_cast<int16_t>(block.top);
  ds.ClipLeftCol = static_cast<int16_t>(block.left);
  grid.Visible = false;
  for (int r = block.top; r <= block.bottom; ++r) {
    for (int c = block.left; c <= block.right; ++c) {
      ds.ClipCells[{r, c}] = grid.TextMatrix(r, c);
      if (taking == Taking::Cut) {
        grid.MoveTo(r, c);
        grid.SetTextMatrix(r, c, "");
      }
    }
  }
  ShowSurveyGrid(f);
}

void CopyRow(Grid& grid, int from, int to) {
  for (int c = 0; c < kSurveyGridCols; ++c)
    grid.SetTextMatrix(to, c, grid.TextMatrix(from, c));
}

void EmptyRow(Grid& grid, int row) {
  for (int c = 0; c < kSurveyGridCols; ++c)
    grid.SetTextMatrix(row, c, "");
}

// The store's text at a grid position (empty where nothing was stored).
std::string Stored(const DesignState& ds, int row, int col) {
  auto cell = ds.ClipCells.find({row, col});
  return cell == ds.ClipCells.end() ? std::string() : cell->second;
}

// Rows move only in a survey the user sees, and never under the results grid.
bool SurveyRowsEditable(const frmMain& f) {
  return f.Grid1.Visible && !f.Grid2.Visible;
}

}  // namespace

void mnuEditCopy_Click(frmMain& f) {
  f.ds.ClipCells.clear();
  f.platform.ClipboardClear();
  if (TextBox* box = FocusedTextBox(f)) {
    f.platform.ClipboardSetText(SelectedText(*box));
    return;
  }
  if (f.Grid1.Visible) StoreSelection(f, Taking::Copy);
}

void mnuEditCut_Click(frmMain& f) {
  f.platform.ClipboardClear();
  if (TextBox* box = FocusedTextBox(f)) {
    f.platform.ClipboardSetText(SelectedText(*box));
    if (!box->Locked) ReplaceSelection(*box, "");
    return;
  }
  // The survey's cells are cut only where the user sees them: not from under
  // the results view.
  if (f.Grid1.Visible) StoreSelection(f, Taking::Cut);
}

void mnuEditPaste_Click(frmMain& f) {
  DesignState& ds = f.ds;
  if (TextBox* box = FocusedTextBox(f)) {
    if (!box->Locked) ReplaceSelection(*box, f.platform.ClipboardText());
    return;
  }
  Grid& grid = f.Grid1;
  if (!grid.Visible) return;
  const Block target = SurveySelection(grid);
  grid.Visible = false;
  // The block is read from its own place in the store: a target taller than the
  // block repeats its last row, and an empty cell takes the text above it.
  int s = ds.ClipTopRow == 0 ? 1 : ds.ClipTopRow;
  for (int r = target.top; r <= target.bottom; ++r) {
    int t = ds.ClipLeftCol;
    for (int c = target.left; c <= target.right; ++c, ++t) {
      if (Stored(ds, s, t).empty()) {
        std::string above = Stored(ds, s - 1, t);
        if (!above.empty()) ds.ClipCells[{s, t}] = std::move(above);
      }
      grid.SetTextMatrix(r, c, Stored(ds, s, t));
    }
    if (s < kLastSurveyRow) ++s;
  }
  // The cursor never rests on the title row, also before any copy.
  grid.MoveTo(std::max<int>(ds.ClipTopRow, 1), ds.ClipLeftCol);
  ShowSurveyGrid(f);
}

void mnuInsertRow_Click(frmMain& f) {
  if (!SurveyRowsEditable(f)) return;
  Grid& grid = f.Grid1;
  const int r = std::max(grid.Row(), 1);
  for (int i = kLastSurveyRow - 1; i >= r; --i)
    CopyRow(grid, i, i + 1);
  grid.MoveTo(r, grid.Col());
  EmptyRow(grid, r);
}

void mnuDeleteRow_Click(frmMain& f) {
  if (!SurveyRowsEditable(f)) return;
  Grid& grid = f.Grid1;
  const int r = std::max(grid.Row(), 1);
  for (int i = r; i < kLastSurveyRow; ++i)
    CopyRow(grid, i + 1, i);
  EmptyRow(grid, kLastSurveyRow);
  grid.MoveTo(r, grid.Col());
}

}  // namespace rz
