// The grid view paints the form's grid itself: its cells must look as a stock
// table paints the same cells, pixel for pixel, and its cursor and titles as
// the grid's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <functional>
#include <string>

#include "DesktopFixture.h"
#include "desktop/FormColor.h"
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

// A stock table over a copy of the grid's cells (texts, colours shown,
// alignments), laid out as the view: the same font, row height, columns,
// selection and scrolling, its viewport as large.
class StockTable {
 public:
  explicit StockTable(const qt::GridView& view) {
    const Grid& grid = view.grid();
    const int rows = grid.Rows() - grid.FixedRows;
    model_.setRowCount(rows);
    model_.setColumnCount(grid.Cols());
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < grid.Cols(); ++col) {
        const int gridRow = row + grid.FixedRows;
        auto* item = new QStandardItem(view.CellText(gridRow, col));
        item->setTextAlignment(grid.ColAlignment(col) == kAlignCenter
                                   ? Qt::AlignCenter
                                   : (Qt::AlignLeft | Qt::AlignVCenter));
        const QColor back = qt::ToQColor(grid.CellBackColorAt(gridRow, col));
        if (back.isValid() && !view.CellText(gridRow, col).isEmpty()) item->setBackground(back);
        const QColor fore = qt::ToQColor(grid.CellForeColorAt(gridRow, col));
        if (fore.isValid()) item->setForeground(fore);
        model_.setItem(row, col, item);
      }
    }
    table_.setModel(&model_);
    table_.setFont(view.font());
    table_.horizontalHeader()->hide();
    table_.verticalHeader()->hide();
    table_.verticalHeader()->setMinimumSectionSize(1);
    table_.verticalHeader()->setDefaultSectionSize(view.RowHeight());
    table_.setWordWrap(false);
    table_.setTextElideMode(Qt::ElideNone);
    table_.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (int col = 0; col < grid.Cols(); ++col) {
      table_.setColumnHidden(col, view.ColumnWidth(col) == 0);
      if (view.ColumnWidth(col) > 0) table_.setColumnWidth(col, view.ColumnWidth(col));
    }
    QItemSelection selected;
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < grid.Cols(); ++col) {
        if (view.IsSelected(row + grid.FixedRows, col))
          selected.select(model_.index(row, col), model_.index(row, col));
      }
    }
    table_.selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
    table_.resize(view.viewport()->size());
    table_.show();
    table_.resize(table_.size() + view.viewport()->size() - table_.viewport()->size());
    table_.verticalScrollBar()->setValue(view.FirstShownRow() - grid.FixedRows);
    table_.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value());
  }

  QImage Painting() { return table_.viewport()->grab().toImage(); }

 private:
  QStandardItemModel model_;
  QTableView table_;
};

// Blanks a rectangle of a picture.
void Blank(QImage& image, const QRect& area) {
  QPainter painter(&image);
  painter.fillRect(area, Qt::black);
}

TEST(GridPaintingTest, CellsPaintAsAStockTablePaintsThem) {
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
    QImage own = view.viewport()->grab().toImage();
    StockTable stock(view);
    QImage table = stock.Painting();
    ASSERT_EQ(own.size(), table.size());
    // The cursor's frame is the grid's own.
    const QRect cursor = view.CellRect(grid.Row(), grid.Col());
    Blank(own, cursor);
    Blank(table, cursor);
    EXPECT_EQ(DifferentPixels(own, table), 0);
  }
}

// The cursor: a frame in the text colour round the current cell, dotted while
// the grid has the focus; the title row in the grid's fixed colours.
TEST(GridPaintingTest, CursorFrameAndTitleRow) {
  Application();
  const qt::TwipScale scale;
  Grid grid;
  Fill(grid);
  grid.BackColorFixed = kTeal;
  grid.ForeColorFixed = kWhite;
  qt::GridView view(grid, nullptr);
  view.resize(400, 300);
  view.show();
  view.Sync(scale);
  const QColor text = view.palette().color(QPalette::Text);
  const QRect cursor = view.CellRect(grid.Row(), grid.Col());
  const QImage shown = view.viewport()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(cursor.topLeft()), text);
  EXPECT_EQ(shown.pixelColor(cursor.bottomLeft() - QPoint(0, 2)), text);  // solid, unfocused

  const QImage whole = view.grab().toImage();
  const QRect title = view.TitleRect(1);
  ASSERT_EQ(title.height(), view.TitleHeight());
  EXPECT_EQ(whole.pixelColor(title.topLeft() + QPoint(1, 1)), qt::ToQColor(kTeal));
  // The title's text is drawn in white on it.
  int light = 0;
  for (int x = title.left(); x < title.right(); ++x) {
    for (int y = title.top(); y < title.bottom(); ++y)
      light += whole.pixelColor(x, y).red() > 200;
  }
  EXPECT_GT(light, 5);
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
