// A grid of the window as a table view over its GridModel: the title row as a
// fixed header in the grid's fixed colours, the column widths and row heights
// of the grid, and its current cell and selection. Input is not handled here:
// GridInput routes the view's keys and mouse to the form's grid and handlers.
#pragma once

#include <QItemSelection>
#include <QTableView>
#include <functional>

#include "desktop/GridModel.h"
#include "desktop/Twips.h"
#include "form/Grid.h"

namespace rz::qt {

class CellPainter;

class GridView : public QTableView {
  Q_OBJECT
 public:
  GridView(const Grid& grid, QWidget* parent);

  GridModel* Model() const { return model_; }
  const Grid& grid() const { return grid_; }

  // Brings the view in line with the grid: cells (at most one model reset),
  // widths, heights and colours, then the current cell, the selection and the
  // scrolling that keeps the current cell in view.
  void Sync(const TwipScale& scale);

  // The grid cell (title row 0 included) at a point of the viewport; row or
  // column -1 outside every cell.
  QPoint CellAt(QPoint viewportPoint) const;
  // The rectangle of a data cell (grid row 1 and below) in the viewport.
  QRect CellRect(int row, int col) const;
  // A point of the viewport in twips from the grid's top-left corner (the
  // title row included), as the grid's mouse events give it.
  QPoint TwipsAt(QPoint viewportPoint, const TwipScale& scale) const;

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
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Whether the view is laid out as the grid lays it out (left to right, no
  // rows hidden, no sections moved), so that paintEvent paints the cells
  // itself; otherwise the table paints them.
  bool PaintsDirectly() const;
  // What every part of one paint shares: the colours and font of the cells,
  // the grid lines, the selection and the current cell.
  struct PaintLook {
    QPalette palette;
    QFont font;
    int gridSize;
    QColor gridColor;
    QItemSelection selection;
    QModelIndex current;
  };
  // Paints the cells and grid lines within one rectangle of the viewport.
  void PaintPart(QPainter& painter, QRect area, const PaintLook& look);
  void ApplyShape(const TwipScale& scale);
  // The columns' widths: the grid's widths, grown in proportion where the
  // view is wider than they add up to, so that the columns fill it.
  void ApplyWidths();
  void ApplyCursor();

  const Grid& grid_;
  const TwipScale* scale_ = nullptr;
  // How much wider than the grid's widths the columns are shown.
  double stretch_ = 1.0;
  GridModel* model_;
  CellPainter* cells_;
  unsigned seenChanges_ = ~0u;
  int seenTopRow_ = -1, seenRow_ = -1, seenCol_ = -1;
  bool reset_ = true;
  bool tabReachesKeys_ = false;
};

}  // namespace rz::qt
