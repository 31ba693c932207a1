/*
 * Turns a GridView's keys and mouse into moves of the form's grid and calls to its handlers. The
 * constructor points the view's callbacks at this object, a child of the view that goes with it.
 * Arrow, page, Home and End keys (and Tab, when tabMovesCursor is set) move the cursor, or with
 * Shift the selection's far corner. A left drag stretches the selection, and a timer scrolls while
 * the pointer is past the view's top or bottom. Every move goes through MoveSelection, which runs
 * it inside handlers_.run and calls selChange only on a real change, before the mouse report in
 * twips.
 */
#include "desktop/GridInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "desktop/GridView.h"
#include "desktop/KeyCodes.h"

namespace rz::qt {

namespace {

// The mouse buttons as the grid's mouse handlers count them.
constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
// How often a drag past the top or bottom of the view scrolls it by a row.
constexpr int kAutoScrollMs = 50;

// Example: left and right held together give 1 | 2 = 3.
int ButtonMask(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= kLeftButton;
  if (buttons & Qt::RightButton) mask |= kRightButton;
  if (buttons & Qt::MiddleButton) mask |= kMiddleButton;
  return mask;
}

}  // namespace

GridInput::GridInput(GridView* view, Grid& grid, const TwipScale& scale, GridHandlers handlers)
    : QObject(view),
      view_(view),
      grid_(grid),
      scale_(scale),
      handlers_(std::move(handlers)),
      autoScroll_(new QTimer(this)) {
  view_->keyPressed = [this](QKeyEvent* event) { KeyPressed(event); };
  view_->keyReleased = [this](QKeyEvent* event) { KeyReleased(event); };
  view_->mousePressed = [this](QMouseEvent* event) { MousePressed(event); };
  view_->mouseMoved = [this](QMouseEvent* event) { MouseMoved(event); };
  view_->mouseReleased = [this](QMouseEvent* event) { MouseReleased(event); };
  // The form knows which row the view shows at its top, however it scrolled.
  view_->scrolled = [this](int firstRow) { grid_.SetTopRow(firstRow); };
  view_->SetTabReachesKeys(handlers_.tabMovesCursor);
  if (handlers_.mouseMove) {
    // Moves with no button held are reported too.
    view_->setMouseTracking(true);
    view_->viewport()->setMouseTracking(true);
  }
  autoScroll_->setInterval(kAutoScrollMs);
  connect(autoScroll_, &QTimer::timeout, this, [this] { AutoScroll(); });
}

// ---- keys -------------------------------------------------------------------

void GridInput::KeyPressed(QKeyEvent* event) {
  if (handlers_.tabMovesCursor &&
      (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
    // Backtab, which Shift+Tab sends, moves back as well.
    const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    // At the first or last cell the key is ignored, so Qt passes it on to the parent widget.
    if (!MoveByTab(forward)) event->ignore();
    return;
  }
  // Keys that move the cursor are not reported as typed characters.
  if (MoveByKey(event)) return;
  int keyAscii = KeyAsciiOf(*event);
  // Ctrl and Alt combinations are commands, not characters typed into a cell.
  if (handlers_.keyPress && keyAscii != 0 &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    handlers_.run([&] { handlers_.keyPress(keyAscii); });
  }
}

void GridInput::KeyReleased(QKeyEvent* event) {
  // A key bound to a menu shortcut has run its command through the menu: it
  // must not run a second time here.
  if (!handlers_.keyUp || event->isAutoRepeat() || handlers_.isMenuShortcut(*event)) return;
  // A key with no key code (0) is not reported.
  int keyCode = KeyCodeOf(*event);
  if (keyCode == 0) return;
  const int shift = ShiftMaskOf(*event);
  handlers_.run([&] { handlers_.keyUp(keyCode, shift); });
}

int GridInput::FirstShownCol() const {
  for (int col = 0; col < grid_.Cols(); ++col) {
    if (grid_.ColWidth(col) != 0) return col;
  }
  // With no shown column, column 0.
  return 0;
}

int GridInput::LastShownCol() const {
  // The loop stops before column 0, which is the answer anyway when no later column is shown.
  for (int col = grid_.Cols() - 1; col > 0; --col) {
    if (grid_.ColWidth(col) != 0) return col;
  }
  return 0;
}

int GridInput::LastRowWithText() const {
  // Scans upward and stops above the first data row: when no later row has text, the first data
  // row is the answer.
  for (int row = grid_.Rows() - 1; row > grid_.FixedRows; --row) {
    for (int col = 0; col < grid_.Cols(); ++col) {
      if (!grid_.TextMatrix(row, col).empty()) return row;
    }
  }
  return grid_.FixedRows;
}

bool GridInput::MoveByKey(QKeyEvent* event) {
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  // With Shift the move starts from the selection's far corner and leaves the cursor where it is.
  int row = extend ? grid_.RowSel() : grid_.Row();
  int col = extend ? grid_.ColSel() : grid_.Col();
  // Left and Right pass over the columns the grid does not show.
  auto step = [this](int from, int by) {
    // Example: from column 2, with column 3 of width 0, Right gives column 4; with no shown column
    // that way, the column stays.
    for (int col = from + by; col >= 0 && col < grid_.Cols(); col += by) {
      if (grid_.ColWidth(col) != 0) return col;
    }
    return from;
  };
  // PageUp and PageDown scroll the view by a page as well.
  bool byPage = false;
  int top = 0;
  const int page = view_->RowsPerPage();
  switch (event->key()) {
    case Qt::Key_Up:
      --row;
      break;
    case Qt::Key_Down:
      ++row;
      break;
    case Qt::Key_Left:
      col = step(col, -1);
      break;
    case Qt::Key_Right:
      col = step(col, 1);
      break;
    case Qt::Key_PageUp:
      row -= page;
      // The top moves by the same page as the cursor, so both shift together.
      top = view_->FirstShownRow() - page;
      byPage = true;
      break;
    case Qt::Key_PageDown:
      row += page;
      top = view_->FirstShownRow() + page;
      byPage = true;
      break;
    case Qt::Key_Home:
      if (ctrl) {
        row = grid_.FixedRows;
      } else {
        col = FirstShownCol();
      }
      break;
    case Qt::Key_End:
      if (ctrl) {
        row = LastRowWithText();
      } else {
        col = LastShownCol();
      }
      break;
    default:
      // Any other key is left to KeyPressed as a typed character.
      return false;
  }
  // The max keeps the clamp's range valid on a grid with only fixed rows, where the row then
  // becomes the first one after them.
  const int lastRow = std::max(grid_.Rows() - 1, grid_.FixedRows);
  row = std::clamp(row, grid_.FixedRows, lastRow);
  MoveSelection([&] {
    if (extend) {
      grid_.SetRowSel(row);
      grid_.SetColSel(col);
    } else {
      grid_.MoveTo(row, col);
    }
    if (byPage) grid_.SetTopRow(std::clamp(top, grid_.FixedRows, lastRow));
  });
  return true;
}

bool GridInput::MoveByTab(bool forward) {
  int row = grid_.Row(), col = grid_.Col();
  const int firstCol = FirstShownCol(), lastCol = LastShownCol();
  if (forward) {
    if (col < lastCol) {
      ++col;
    } else if (row < grid_.Rows() - 1) {
      ++row;
      col = firstCol;
    } else {
      return false;
    }
  } else {
    if (col > firstCol) {
      --col;
    } else if (row > grid_.FixedRows) {
      --row;
      col = lastCol;
    } else {
      return false;
    }
  }
  MoveSelection([&] { grid_.MoveTo(row, col); });
  return true;
}

void GridInput::MoveSelection(const std::function<void()>& move,
                              const std::function<void()>& after) {
  handlers_.run([&] {
    const int before[4] = {grid_.Row(), grid_.Col(), grid_.RowSel(), grid_.ColSel()};
    if (move) move();
    const int now[4] = {grid_.Row(), grid_.Col(), grid_.RowSel(), grid_.ColSel()};
    // All four values are compared, so a cursor move that keeps the selection end, or the reverse,
    // still counts.
    if (handlers_.selChange && !std::equal(before, before + 4, now)) handlers_.selChange();
    // The mouse reports run after selChange, inside the same run.
    if (after) after();
  });
}

// ---- mouse ------------------------------------------------------------------

int GridInput::RowAt(QPoint point) const {
  const int lastRow = std::max(grid_.Rows() - 1, grid_.FixedRows);
  int row;
  // Above the view the drag reaches the first shown row; below it, y is held to the last pixel,
  // and past the last row the last row is taken.
  if (point.y() < 0) {
    row = view_->FirstShownRow();
  } else {
    const int y = std::min(point.y(), view_->viewport()->height() - 1);
    const int shown = view_->RowAt(y);
    row = shown < 0 ? lastRow : shown;
  }
  return std::clamp(row, grid_.FixedRows, lastRow);
}

int GridInput::ColAt(QPoint point) const {
  const int col = view_->ColumnAt(point.x());
  if (col >= 0) return col;
  // Beyond the columns the pointer takes the first or last shown column, by the side it is on.
  return point.x() < 0 ? FirstShownCol() : LastShownCol();
}

void GridInput::MousePressed(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  lastPointer_ = point;
  lastModifiers_ = event->modifiers();
  const QPoint cell = view_->CellAt(point);
  // A press in the title row or outside the columns starts no drag and moves nothing.
  const bool onCell = cell.y() >= grid_.FixedRows && cell.x() >= 0;
  const bool left = event->button() == Qt::LeftButton;
  dragging_ = left && onCell;
  std::function<void()> select;
  if (left && onCell) {
    // Shift+click stretches the selection from the cursor; a plain click
    // moves the cursor there.
    select = [this, cell, extend = bool(event->modifiers() & Qt::ShiftModifier)] {
      if (extend) {
        grid_.SetRowSel(cell.y());
        grid_.SetColSel(cell.x());
      } else {
        grid_.MoveTo(cell.y(), cell.x());
      }
    };
  }
  std::function<void()> report;
  if (handlers_.mouseDown) {
    // The form's handlers get the point in twips, not pixels.
    const QPoint twips = view_->TwipsAt(point, scale_);
    report = [this, twips, button = ButtonMask(event->button()),
              shift = ShiftMaskOf(event->modifiers())] {
      handlers_.mouseDown(button, shift, twips.x(), twips.y());
    };
  }
  if (select || report) MoveSelection(select, report);
}

void GridInput::MouseMoved(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  lastPointer_ = point;
  lastModifiers_ = event->modifiers();
  std::function<void()> select;
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    // Past the top or bottom of the view the drag scrolls it.
    const bool outside = point.y() < 0 || point.y() >= view_->viewport()->height();
    // The timer starts once when the pointer leaves the view and stops as soon as it comes back.
    if (outside && !autoScroll_->isActive()) autoScroll_->start();
    if (!outside) autoScroll_->stop();
    const int row = RowAt(point), col = ColAt(point);
    // Only a change of cell is passed on; moves within one cell select nothing.
    if (row != grid_.RowSel() || col != grid_.ColSel()) {
      select = [this, row, col] {
        grid_.SetRowSel(row);
        grid_.SetColSel(col);
      };
    }
  }
  std::function<void()> report;
  if (handlers_.mouseMove) {
    const QPoint twips = view_->TwipsAt(point, scale_);
    // buttons() gives every button held, not the one that changed.
    report = [this, twips, buttons = ButtonMask(event->buttons()),
              shift = ShiftMaskOf(event->modifiers())] {
      handlers_.mouseMove(buttons, shift, twips.x(), twips.y());
    };
  }
  if (select || report) MoveSelection(select, report);
}

void GridInput::MouseReleased(QMouseEvent* event) {
  // Only the left button ends a drag, but every button's release is reported.
  if (event->button() == Qt::LeftButton) {
    dragging_ = false;
    autoScroll_->stop();
  }
  if (!handlers_.mouseUp) return;
  const QPoint twips = view_->TwipsAt(event->position().toPoint(), scale_);
  const int button = ButtonMask(event->button()), shift = ShiftMaskOf(event->modifiers());
  handlers_.run([&] { handlers_.mouseUp(button, shift, twips.x(), twips.y()); });
}

void GridInput::AutoScroll() {
  if (!dragging_) {
    autoScroll_->stop();
    return;
  }
  const int lastRow = std::max(grid_.Rows() - 1, grid_.FixedRows);
  const int first = view_->FirstShownRow();
  int row, top;
  // Each tick moves one row. Above the view, the selection end and the top go to the row before
  // the first shown one. Below it, the end goes just past the page and the top down by one.
  if (lastPointer_.y() < 0) {
    row = std::max(first - 1, grid_.FixedRows);
    top = row;
  } else if (lastPointer_.y() >= view_->viewport()->height()) {
    // Example: with row 10 first and 20 rows per page, the end goes to row 30 and the top to row
    // 11, both held to the last row.
    row = std::min(first + view_->RowsPerPage(), lastRow);
    top = std::min(first + 1, lastRow);
  } else {
    autoScroll_->stop();
    return;
  }
  const int col = ColAt(lastPointer_);
  std::function<void()> report;
  if (handlers_.mouseMove) {
    const QPoint twips = view_->TwipsAt(lastPointer_, scale_);
    // The pointer has not moved, so the report uses its last place and modifiers, as a left-button
    // drag.
    report = [this, twips, shift = ShiftMaskOf(lastModifiers_)] {
      handlers_.mouseMove(kLeftButton, shift, twips.x(), twips.y());
    };
  }
  MoveSelection(
      [&] {
        grid_.SetRowSel(row);
        grid_.SetColSel(col);
        grid_.SetTopRow(top);
      },
      report);
}

}  // namespace rz::qt
