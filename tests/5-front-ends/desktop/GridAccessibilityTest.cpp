// A grid as a screen reader sees it: a table of the data rows and the
// columns shown, with each cell's text, the titles, the selection and the
// current cell, following the form's grid.
#include <gtest/gtest.h>

#include <QAccessible>
#include <string>

#include "DesktopFixture.h"
#include "desktop/GridView.h"

namespace rz::test {
namespace {

constexpr int kRows = 5, kCols = 3, kHiddenCol = 1;

TEST(GridAccessibilityTest, ReadsAsATableOfTheShownCells) {
  Application();
  const qt::TwipScale scale;
  Grid grid;
  grid.SetShape(kRows, kCols);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col)
      grid.SetTextMatrix(
          row, col, row == 0 ? "Title " + std::to_string(col) : std::to_string(row * 10 + col));
    grid.SetColWidth(row % kCols, 900);
  }
  grid.SetColWidth(kHiddenCol, 0);
  grid.MoveTo(2, 2);
  grid.SetRowSel(3);
  qt::GridView view(grid, nullptr);
  view.resize(300, 200);
  view.show();
  view.Sync(scale);

  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  // The title row is no row of the table; the hidden column no column.
  EXPECT_EQ(cells->rowCount(), kRows - 1);
  EXPECT_EQ(cells->columnCount(), kCols - 1);
  EXPECT_EQ(table->childCount(), (kRows - 1) * (kCols - 1));
  EXPECT_EQ(cells->columnDescription(1), "Title 2");
  EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), "22");
  EXPECT_EQ(cells->cellAt(kRows, 0), nullptr);

  // The current cell, and the selection from it down a row.
  QAccessibleInterface* current = table->focusChild();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->text(QAccessible::Name), "22");
  EXPECT_EQ(current->tableCellInterface()->rowIndex(), 1);
  EXPECT_EQ(table->indexOfChild(current), 1 * (kCols - 1) + 1);
  EXPECT_EQ(cells->selectedCellCount(), 2);
  EXPECT_TRUE(cells->cellAt(2, 1)->state().selected);
  EXPECT_FALSE(cells->cellAt(2, 0)->state().selected);

  // A point on the screen finds its cell.
  const QRect cell = view.CellRect(3, 0);
  QAccessibleInterface* found = table->childAt(view.viewport()->mapToGlobal(cell.center()).x(),
                                               view.viewport()->mapToGlobal(cell.center()).y());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->text(QAccessible::Name), "30");

  // The table follows the grid's shape and texts.
  grid.SetShape(3, kCols);
  grid.SetTextMatrix(1, 0, "new");
  view.Sync(scale);
  EXPECT_EQ(cells->rowCount(), 2);
  EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), "new");
}

}  // namespace
}  // namespace rz::test
