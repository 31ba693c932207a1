/*
 * Checks the Grid control model: cell texts and colours, cursor and selection, and how they
 * survive reshaping. Cells outside the current shape read empty and ignore writes. Cells that
 * still fit a new shape keep their text and colours. The cursor is pulled back inside the grid and
 * off the title row. LeaveCell runs before each move to another cell, and FillStyle 1 makes
 * SetText write to the whole selection. TextBox and Label must report only real changes.
 */
#include "form/Grid.h"

#include <gtest/gtest.h>

#include "form/Controls.h"

namespace rz {
namespace {

TEST(Grid, SameCountsKeepCellsAndOutsideCellsReadEmpty) {
  Grid g;
  g.SetRows(10);
  g.SetCols(4);
  g.SetTextMatrix(9, 3, "x");
  g.SetCellBackColorAt(9, 3, kYellow);
  // Setting the same counts again must clear nothing.
  g.SetRows(10);
  g.SetCols(4);
  EXPECT_EQ(g.TextMatrix(9, 3), "x");
  EXPECT_EQ(g.CellBackColorAt(9, 3), kYellow);
  g.SetRows(12);
  EXPECT_EQ(g.TextMatrix(9, 3), "x");
  EXPECT_EQ(g.TextMatrix(12, 0), "");
  // Negative and past-the-end indices read as empty instead of failing.
  EXPECT_EQ(g.TextMatrix(-1, 0), "");
  EXPECT_EQ(g.TextMatrix(0, 4), "");
  // A write outside the grid is dropped; the grid does not grow.
  g.SetTextMatrix(50, 50, "ignored");
  EXPECT_EQ(g.TextMatrix(50, 50), "");
}

TEST(Grid, ReshapingKeepsTheCellsThatStillFitAndClearsTheRest) {
  Grid g;
  g.SetShape(6, 4);
  g.SetTextMatrix(2, 1, "kept");
  g.SetCellBackColorAt(2, 1, kYellow);
  g.SetTextMatrix(5, 3, "cut");
  g.SetCellForeColorAt(5, 3, kYellow);
  g.MoveTo(5, 3);

  g.SetRows(3);  // rows off the bottom
  // The cursor was on row 5, so it moves to the new last row, 2.
  EXPECT_EQ(g.Row(), 2);
  g.SetRows(6);  // and back: the cut rows come back empty
  // Cut cells do not come back: both their text and their colour are reset.
  EXPECT_EQ(g.TextMatrix(5, 3), "");
  EXPECT_EQ(g.CellForeColorAt(5, 3), kDefaultColor);
  g.SetCols(2);
  // The same holds for columns: column 3 is pulled back to 1.
  EXPECT_EQ(g.Col(), 1);
  g.SetShape(8, 5);
  EXPECT_EQ(g.TextMatrix(2, 1), "kept");
  EXPECT_EQ(g.CellBackColorAt(2, 1), kYellow);
  EXPECT_EQ(g.TextMatrix(2, 3), "");
  EXPECT_EQ(g.Rows(), 8);
  EXPECT_EQ(g.Cols(), 5);
}

TEST(Grid, AResultsSizedGridClearsABlockOfTextsAndReshapesKeepingTheRest) {
  // As large as the results table: its cells live in blocks of their own.
  constexpr int kRows = 5284, kCols = 12;
  Grid g;
  g.SetShape(kRows, kCols);
  g.SetTextMatrix(0, 0, "Station");
  g.SetTextMatrix(1, 0, "0");
  g.SetTextMatrix(kRows - 1, 10, "12");
  g.SetTextMatrix(kRows - 1, 11, "spare");
  g.SetCellBackColorAt(kRows - 1, 10, kYellow);

  // CellChanges counts changes, and one ClearTexts call over thousands of cells counts as one.
  const unsigned before = g.CellChanges();
  // Both ranges include their ends, as the check on the last row, column 10 shows.
  g.ClearTexts(1, kRows - 1, 0, 10);
  EXPECT_EQ(g.CellChanges(), before + 1);
  EXPECT_EQ(g.TextMatrix(1, 0), "");
  EXPECT_EQ(g.TextMatrix(kRows - 1, 10), "");
  EXPECT_EQ(g.TextMatrix(0, 0), "Station");              // the title row is outside the block
  EXPECT_EQ(g.TextMatrix(kRows - 1, 11), "spare");       // and so is the last column
  EXPECT_EQ(g.CellBackColorAt(kRows - 1, 10), kYellow);  // colours stay
  // The range is clipped to the grid. With nothing left to clear, the counter stays put.
  g.ClearTexts(1, kRows + 50, -3, 10);  // nothing left to clear, and beyond the grid
  EXPECT_EQ(g.CellChanges(), before + 1);

  g.SetShape(kRows, kCols + 1);
  EXPECT_EQ(g.TextMatrix(kRows - 1, 11), "spare");
  EXPECT_EQ(g.CellBackColorAt(kRows - 1, 10), kYellow);
  // Shrinking to two rows cuts the last row, so reading it afterwards gives empty.
  g.SetShape(2, kCols);
  EXPECT_EQ(g.TextMatrix(0, 0), "Station");
  EXPECT_EQ(g.TextMatrix(kRows - 1, 11), "");
}

TEST(Grid, HiddenGridKeepsItsCells) {
  Grid g;
  g.SetRows(5);
  // Hiding the grid leaves its cells untouched.
  g.Visible = false;
  g.SetTextMatrix(3, 1, "10.50");
  EXPECT_EQ(g.TextMatrix(3, 1), "10.50");
}

TEST(Grid, LeaveCellRunsOnceBeforeEachMoveThatChangesTheCell) {
  Grid g;
  g.SetRows(10);
  g.SetCols(5);
  std::vector<std::pair<int, int>> left;
  // The handler reads the cursor before the move takes effect, so it records the cell being left.
  g.LeaveCell = [&] { left.emplace_back(g.Row(), g.Col()); };
  // The cursor starts at (1,0), row 0 being the title row. Moving there runs nothing, so the three
  // entries come from the three later moves.
  g.MoveTo(1, 0);  // already there
  g.MoveTo(3, 2);
  g.SetRow(4);
  g.SetCol(4);
  EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{1, 0}, {3, 2}, {4, 2}}));
  // Each move also brings the selection end to the new cursor.
  EXPECT_EQ(g.RowSel(), 4);
  EXPECT_EQ(g.ColSel(), 4);
}

TEST(Grid, FillStyleRepeatWritesTheSelectionAndKeepsColours) {
  Grid g;
  g.SetRows(6);
  g.SetCols(4);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 4; ++c)
      g.SetTextMatrix(r, c, "v");
  g.SetCellBackColorAt(3, 2, kLightYellow);
  g.MoveTo(4, 3);
  // The selection runs from the cursor at (4,3) up to (2,1). The fill still covers rows 2 to 4 and
  // columns 1 to 3.
  g.SetRowSel(2);  // selection from the bottom up
  g.SetColSel(1);
  g.FillStyle = 1;
  g.SetText("");
  for (int r = 2; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(g.TextMatrix(r, c), "") << r << "," << c;
  EXPECT_EQ(g.TextMatrix(1, 1), "v");
  EXPECT_EQ(g.TextMatrix(4, 0), "v");
  EXPECT_EQ(g.CellBackColorAt(3, 2), kLightYellow);
  // With FillStyle 0, SetText writes only the cursor cell.
  g.FillStyle = 0;
  g.SetText("one");
  EXPECT_EQ(g.TextMatrix(4, 3), "one");
  EXPECT_EQ(g.TextMatrix(2, 1), "");
}

TEST(Controls, ChangeHandlerRunsOnlyOnARealChange) {
  TextBox box;
  int runs = 0;
  box.Change = [&] { ++runs; };
  // Setting the same text again runs nothing, so a, a, b make two runs.
  box.SetText("a");
  box.SetText("a");
  box.SetText("b");
  EXPECT_EQ(runs, 2);
  Label label;
  unsigned before = label.Changes();
  label.Caption = "x";
  // Assigning an equal caption does not count as a change.
  label.Caption = "x";
  EXPECT_EQ(label.Changes(), before + 1);
}

TEST(Grid, TheCursorAndSelectionNeverRestOnTheTitleRow) {
  Grid g;
  g.SetRows(10);
  g.SetCols(4);
  g.SetTextMatrix(0, 2, "Title");
  // Asking for row 0 lands on row 1.
  g.MoveTo(0, 2);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 2);
  g.MoveTo(5, 1);
  // A selection end on the title row is moved to row 1, so the fill below leaves the title alone.
  g.SetRowSel(0);
  EXPECT_EQ(g.SelTopRow(), 1);
  g.FillStyle = 1;
  g.SetText("");
  EXPECT_EQ(g.TextMatrix(0, 2), "Title");
  // A negative row is moved to row 1 as well.
  g.SetRow(-3);
  EXPECT_EQ(g.Row(), 1);
}

}  // namespace
}  // namespace rz
