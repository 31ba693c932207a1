#include "survey/SurveyGridEditing.h"

#include <optional>
#include <string>

#include "engine/HoleSizes.h"
#include "engine/Numbers.h"
#include "form/Keys.h"
#include "form/TextEditing.h"
#include "form/frmMain.h"
#include "survey/DefaultsPanel.h"
#include "survey/RowEditing.h"

namespace rz {

void Grid1_LeaveCell(frmMain& f) {
  Grid& grid = f.Grid1;
  const std::string& text = grid.Text();
  std::string left = LeftCellText(grid.Col(), text);
  if (left != text) grid.SetTextMatrix(grid.Row(), grid.Col(), left);
}

std::string LeftCellText(int col, const std::string& text) {
  if (col == kHoleSizeCol) return text;  // hole labels stay as typed
  // Elevations, spacings and pipe diameters keep two decimals; stations, furrow
  // lengths, hole counts and mils are whole numbers.
  const char* pattern =
      (col == kElevationCol || col == kHoleSpacingCol || col == kPipeDiaCol) ? "###.00" : "#####0";
  if (auto value = WholeNumber(text)) return FormatPattern(*value, pattern);
  return text;
}

namespace {

constexpr int kLastCol = kSurveyGridCols - 1;
// A station may be at most one mile along the pipe.
constexpr double kFirstStationTooFar = 5281;
constexpr const char* kStationTooFarText = "Station length can not be greater than 5280 feet.";
constexpr const char* kStationTooFarTitle = "Station Length";

// Keeps the cursor's cell in view: the grid scrolls back up to a cursor above
// its first visible row; the front end scrolls down to one below its last.
void ShowCursor(Grid& grid) {
  if (grid.Row() < grid.TopRow()) grid.SetTopRow(grid.Row());
}

// A station cell at the cursor of one mile and more is refused and emptied.
void RefuseStationBeyondOneMile(frmMain& f) {
  Grid& grid = f.Grid1;
  if (grid.Col() != kStationCol || LeadingNumber(grid.Text()) < kFirstStationTooFar) return;
  MsgBox(f, kStationTooFarText, MsgButtons::Ok, kStationTooFarTitle);
  grid.SetTextMatrix(grid.Row(), kStationCol, "");
}

// The hole-size keys: "+" steps the row's hole size up the series, "-" down.
void StepRowHoleSize(frmMain& f, bool up) {
  Grid& grid = f.Grid1;
  DesignState& ds = f.ds;
  const int r = grid.Row();
  auto cell = [&](int row) -> const std::string& { return grid.TextMatrix(row, kHoleSizeCol); };

  // An empty row takes up the step from the nearest row above holding a size.
  if (cell(r).empty()) {
    for (int i = 1; i <= r; ++i) {
      for (int j = 1; j < kHoleSizeCount; ++j) {
        if (cell(i) == ds.HoleSizeLabel[j]) ds.DefaultHoleIndex = double(up ? j + 1 : j - 1);
      }
    }
  }

  // Fill from above; the title row counts as holding a size.
  auto filled = [&](int row) { return row == 0 || !cell(row).empty(); };
  if (cell(r).empty() && r > 1 && filled(r - 1)) {
    grid.SetTextMatrix(r, kHoleSizeCol, cell(r - 1));
  } else if (!filled(r - 1)) {
    int above = r;
    while (above > 1 && cell(above).empty())
      --above;
    grid.SetTextMatrix(r, kHoleSizeCol, cell(above));
  }

  // Step from the size the row now holds, unless the remembered step has reached
  // the end of the series, where it wraps round.
  const double* remembered = std::get_if<double>(&ds.DefaultHoleIndex);
  const double index = remembered ? *remembered : 0;
  const std::optional<int> held = HoleIndexOfLabel(ds, cell(r));
  constexpr int kLastHoleIndex = kHoleSizeCount - 1;
  if (up ? index < kLastHoleIndex : index > 0) {
    if (held) ds.DefaultHoleIndex = double(StepHoleIndex(*held, up));
  } else {
    ds.DefaultHoleIndex = double(up ? 0 : kLastHoleIndex);
  }
  grid.SetTextMatrix(r, kHoleSizeCol, ds.HoleSizeLabel[HoleIndexOf(ds.DefaultHoleIndex)]);
}

// The text Enter puts into an empty cell below the first row: the cell above in
// its column's form.
std::string FilledFromAbove(frmMain& f, int r, int c) {
  const std::string& above = f.Grid1.TextMatrix(r - 1, c);
  if (c == kStationCol) return ShortestText(LeadingNumber(above) + f.ds.StationInterval);
  const std::optional<double> value = WholeNumber(above);
  if (c == kHoleSizeCol || c == kLastCol || !value) return above;
  // Pipe diameters are filled as whole inches ("7.5" above gives "8").
  if (c == kPipeDiaCol) return FormatPattern(*value, "#####");
  return FormatPattern(*value, "##.00");
}

// Enter: completes the cell at the cursor and moves on.
void CompleteCell(frmMain& f) {
  Grid& grid = f.Grid1;
  const int r = grid.Row(), c = grid.Col();
  if (grid.Text().empty() && c == kStationCol && r == 1) grid.SetTextMatrix(r, c, "0");
  if (grid.Text().empty() && r > 1) grid.SetTextMatrix(r, c, FilledFromAbove(f, r, c));

  // Stations rise from row to row; a station not beyond the one above is
  // emptied and the cursor comes back to it.
  if (c == kStationCol && r > 1) {
    const std::string& above = grid.TextMatrix(r - 1, c);
    if (LeadingNumber(above) >= LeadingNumber(grid.Text())) {
      f.platform.Beep();
      MsgBox(f, "You must enter a value greater than " + above);
      grid.SetTextMatrix(r, c, "");
      grid.MoveTo(r - 1, c);
    }
  }
  RefuseStationBeyondOneMile(f);

  if (grid.Row() == kLastSurveyRow) {
    grid.MoveTo(1, grid.Col() == kLastCol ? 1 : grid.Col() + 1);
  } else {
    grid.MoveTo(grid.Row() + 1, grid.Col());
  }
  ShowCursor(grid);
}

void TypeCharacter(frmMain& f, int keyAscii) {
  Grid& grid = f.Grid1;
  if (keyAscii != '.' && (keyAscii < '0' || keyAscii > '9')) {
    f.platform.Beep();
    return;
  }
  grid.SetTextMatrix(grid.Row(), grid.Col(), grid.Text() + static_cast<char>(keyAscii));
  RefuseStationBeyondOneMile(f);
}

}  // namespace

void Grid1_KeyPress(frmMain& f, int& keyAscii) {
  Grid& grid = f.Grid1;
  if (keyAscii == '*') {
    if (grid.Col() < kLastCol) grid.MoveTo(1, grid.Col() + 1);
    ShowCursor(grid);
  } else if (keyAscii == '+' || keyAscii == '-') {
    StepRowHoleSize(f, keyAscii == '+');
    keyAscii = 0;
  } else if (keyAscii == kKeyEnter) {
    CompleteCell(f);
  } else if (keyAscii == kKeyBackspace) {
    if (grid.Text().find_first_not_of(' ') != std::string::npos)
      grid.SetTextMatrix(grid.Row(), grid.Col(), WithoutLastCharacter(grid.Text()));
  } else if (keyAscii >= kFirstPrintable) {
    TypeCharacter(f, keyAscii);
  }

  // Row 1 is station 0, whatever was typed.
  if (grid.Row() == 1 && grid.Col() == kStationCol && grid.Text() != "0") {
    MsgBox(f, "First Crown Station must be Zero.");
    grid.SetTextMatrix(1, kStationCol, "0");
  }
}

void Grid1_KeyUp(frmMain& f, int& keyCode, int shift) {
  if (shift == kCtrlMask && (keyCode == kKeyC || keyCode == kKeyV || keyCode == kKeyX)) {
    if (keyCode == kKeyC) mnuEditCopy_Click(f);
    if (keyCode == kKeyV) mnuEditPaste_Click(f);
    if (keyCode == kKeyX) mnuEditCut_Click(f);
    keyCode = 0;
  } else if (keyCode == kKeyDelete) {
    mnuEditCut_Click(f);
  }
}

}  // namespace rz
