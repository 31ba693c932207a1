// The grid view paints its cells itself, for speed; what it paints must be
// what the table view's own painting shows, pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <functional>
#include <string>

#include "DesktopFixture.h"
#include "desktop/GridView.h"

namespace rz::test {
namespace {

constexpr int kRows = 60, kCols = 6;
constexpr Color kCellBack = 0x00FFFF, kCellFore = 0x0000FF;

// A grid with texts long and short, centred and not, coloured cells, a
// hidden column and a selection with the cursor inside it.
void Fill(Grid& grid) {
  grid.SetShape(kRows, kCols);
  for (int col = 0; col < kCols; ++col) {
    grid.SetTextMatrix(0, col, "Title " + std::to_string(col));
    grid.SetColWidth(col, 900);
  }
  grid.SetColWidth(2, 0);
  grid.SetColAlignment(1, kAlignCenter);
  for (int row = 1; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col)
      grid.SetTextMatrix(
          row, col,
          col == 4 ? "a text far too long for its cell" : std::to_string(row * 7.25 + col));
  }
  grid.SetCellBackColorAt(3, 3, kCellBack);
  grid.SetCellForeColorAt(4, 1, kCellFore);
  grid.MoveTo(5, 1);
  grid.SetRowSel(8);
  grid.SetColSel(3);
}

// Lays a plain table over the grid view's model out as the view: the same
// font, title height, columns and scrolling. setUp readies the table first,
// once it has the model.
void LayOutLikeTheView(QTableView& table, qt::GridView& view, const std::function<void()>& setUp) {
  table.setModel(view.Model());
  table.setFont(view.font());
  table.verticalHeader()->hide();
  setUp();
  table.horizontalHeader()->setFixedHeight(view.horizontalHeader()->height());
  for (int col = 0; col < kCols; ++col) {
    table.setColumnHidden(col, view.isColumnHidden(col));
    table.setColumnWidth(col, view.columnWidth(col));
  }
  table.resize(view.size());
  table.show();
  table.verticalScrollBar()->setValue(view.verticalScrollBar()->value());
  table.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value());
}

// The table view's own painting of the same model, selection and cell
// painter, laid out as the grid view.
QImage TablePainting(qt::GridView& view) {
  QTableView table;
  LayOutLikeTheView(table, view, [&] {
    table.setSelectionModel(view.selectionModel());
    table.setItemDelegate(view.itemDelegate());
    table.setWordWrap(false);
    table.verticalHeader()->setMinimumSectionSize(1);
    table.verticalHeader()->setDefaultSectionSize(view.verticalHeader()->defaultSectionSize());
  });
  return table.viewport()->grab().toImage();
}

TEST(GridPaintingTest, CellsPaintAsTheTableViewPaintsThem) {
  Application();
  const qt::TwipScale scale;
  for (const bool scrolled : {false, true}) {
    SCOPED_TRACE(scrolled ? "scrolled" : "at the top");
    Grid grid;
    Fill(grid);
    if (scrolled) grid.SetTopRow(20);
    qt::GridView view(grid, nullptr);
    view.resize(250, 300);
    view.show();
    view.Sync(scale);
    if (scrolled) view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    const QImage own = view.viewport()->grab().toImage();
    const QImage table = TablePainting(view);
    ASSERT_EQ(own.size(), table.size());
    EXPECT_EQ(DifferentPixels(own, table), 0);
  }
}

// A shorter table clears the texts of the rows below it but leaves their cell
// colours: a row without text shows none of them.
TEST(GridPaintingTest, RowsWithoutTextShowNoCellColour) {
  Application();
  const qt::TwipScale scale;
  Grid grid;
  Fill(grid);
  constexpr int kEmptyRow = 10, kColouredCol = 3;
  grid.ClearTexts(kEmptyRow, kRows - 1, 0, kCols - 1);
  for (int row = 1; row < kRows; ++row)
    grid.SetCellBackColorAt(row, kColouredCol, kCellBack);
  qt::GridView view(grid, nullptr);
  view.resize(600, 400);
  view.show();
  view.Sync(scale);
  const QImage shown = view.viewport()->grab().toImage();
  const QColor plain = view.palette().color(QPalette::Base);
  for (const int row : {kEmptyRow - 1, kEmptyRow, kEmptyRow + 2}) {
    SCOPED_TRACE(row);
    const QColor expected = row < kEmptyRow ? qt::ToQColor(kCellBack) : plain;
    // A corner of the cell, clear of its text.
    const QPoint corner = view.CellRect(row, kColouredCol).topLeft() + QPoint(1, 1);
    EXPECT_EQ(shown.pixelColor(corner).name(), expected.name());
  }
}

}  // namespace
}  // namespace rz::test
