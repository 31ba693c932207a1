// A grid of the window: one scrolling widget that paints the form's grid
// straight from its text matrix, the fixed title row above the rows, in the
// platform style's colours and the grid's own. The grid's cursor, selection,
// first row shown and colours are its only state; the view keeps no copy of a
// cell. Input is not handled here: GridInput routes the view's keys and mouse
// to the form's grid and handlers. Screen readers see it as a table
// (GridAccessible).
#pragma once

#include <QAbstractScrollArea>
#include <algorithm>
#include <functional>
#include <vector>

#include "desktop/Twips.h"
#include "form/Grid.h"

namespace rz::qt {

class GridView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  GridView(const Grid& grid, QWidget* parent);

  const Grid& grid() const { return grid_; }

  // Brings the view in line with the grid: its shape, widths, heights and
  // colours, then the scrolling that shows the grid's first row and keeps the
  // current cell in view, then a repaint.
  void Sync(const TwipScale& scale);

  // The grid row (title row 0 included) and column at a point of the
  // viewport: row or column -1 outside every cell.
  QPoint CellAt(QPoint viewportPoint) const;
  // The data row at a height of the viewport, or -1 below the last row; the
  // column at a width of it, or -1 beside every column shown.
  int RowAt(int viewportY) const;
  int ColumnAt(int viewportX) const;
  // A point of the viewport in twips from the grid's top-left corner (the
  // title row included), as the grid's mouse events give it.
  QPoint TwipsAt(QPoint viewportPoint, const TwipScale& scale) const;

  // The rectangle of a data cell (grid row 1 and below) in the viewport, and
  // of a column's title in the view's own coordinates.
  QRect CellRect(int row, int col) const;
  QRect TitleRect(int col) const;
  // The heights of the title row and of every other row, and a column's
  // width as shown (0 for a column the grid does not show).
  int TitleHeight() const { return titleHeight_; }
  int RowHeight() const { return rowHeight_; }
  int ColumnWidth(int col) const;
  // The width of all the columns shown, side by side.
  int ColumnsWidth() const { return lefts_.empty() ? 0 : lefts_.back(); }
  // Whether a cell is painted as selected (the current cell never is).
  bool IsSelected(int row, int col) const;
  // A cell's text as shown.
  QString CellText(int row, int col) const;
  // Scrolls the least that shows a data cell whole.
  void ScrollToShow(int row, int col);

  // The grid row shown at the top of the view, and the number of rows that
  // fit in it whole (at least 1).
  int FirstShownRow() const;
  int RowsPerPage() const;

  // Whether the Tab and Shift+Tab keys reach keyPressed (which ignores the
  // event to let the focus move on) instead of moving the focus at once.
  // Only real keys do: a focus the program passes on moves no cursor.
  void SetTabReachesKeys(bool reaches) { tabReachesKeys_ = reaches; }

  // Where the view's input goes. Each is optional.
  std::function<void(QKeyEvent*)> keyPressed, keyReleased;
  std::function<void(QMouseEvent*)> mousePressed, mouseMoved, mouseReleased;
  // The view scrolled (wheel, scroll bar, or keeping the cursor in view):
  // the grid row now shown at its top.
  std::function<void(int firstRow)> scrolled;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // The heights, the title row's margin and the scroll bars' ranges.
  void ApplyShape();
  // The columns' widths: the grid's widths, grown in proportion where the
  // view is wider than they add up to, so that the columns fill it.
  void ApplyWidths();
  void ApplyScrollRanges();
  // Scrolls to the grid's first row when it changed, and to the current cell
  // when it moved.
  void ApplyScrolling();
  // The title row's strip along the top of the view, and its painting.
  QRect TitlesArea() const;
  void PaintTitles(QPainter& painter, const QRect& area);
  void PaintCells(QPainter& painter, const QRect& area);
  // Tells a screen reader of the current cell and of a new shape.
  void AnnounceCurrentCell();
  int DataRows() const { return std::max(0, grid_.Rows() - grid_.FixedRows); }
  // The left edge of a column in the viewport, scrolled.
  int ColumnX(int col) const;

  const Grid& grid_;
  const TwipScale* scale_ = nullptr;
  // How much wider than the grid's widths the columns are shown.
  double stretch_ = 1.0;
  // The left edge of each column in the whole row, and the right edge of the
  // last: lefts_[col + 1] - lefts_[col] is a column's width.
  std::vector<int> lefts_;
  int rowHeight_ = 16, titleHeight_ = 16;
  unsigned seenChanges_ = ~0u, seenCellChanges_ = ~0u;
  int seenRows_ = -1, seenCols_ = -1;
  int seenTopRow_ = -1, seenRow_ = -1, seenCol_ = -1;
  bool tabReachesKeys_ = false;
};

}  // namespace rz::qt
