// The keys and the mouse of one grid of the window, bound to the form's grid
// and its handlers. Every move of the cursor or the selection goes through
// the form, so that the grid's leave-cell handling runs first and the cursor
// never rests on the title row; typed characters and released keys reach the
// grid's key handlers; the mouse reaches its mouse handlers in twips, and a
// selection the user changed reaches its selection-change handler.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

#include "desktop/Twips.h"
#include "form/Grid.h"

class QKeyEvent;
class QMouseEvent;
class QTimer;

namespace rz::qt {

class GridView;

struct GridHandlers {
  // Runs a handler as one handled event of the window: through the
  // dispatcher, then the widgets brought in line.
  std::function<void(const std::function<void()>&)> run;
  // Keys that belong to the window's menus: they reach their commands there.
  std::function<bool(const QKeyEvent&)> isMenuShortcut;
  // The grid's own handlers, each optional.
  std::function<void(int& keyAscii)> keyPress;
  std::function<void(int& keyCode, int shift)> keyUp;
  std::function<void(int button, int shift, int x, int y)> mouseDown, mouseMove, mouseUp;
  std::function<void()> selChange;
  // A grid typed into: Tab and Shift+Tab move the cursor along the rows (and
  // leave the grid only past its first or last cell).
  bool tabMovesCursor = false;
};

class GridInput : public QObject {
 public:
  GridInput(GridView* view, Grid& grid, const TwipScale& scale, GridHandlers handlers);

 private:
  void KeyPressed(QKeyEvent* event);
  void KeyReleased(QKeyEvent* event);
  void MousePressed(QMouseEvent* event);
  void MouseMoved(QMouseEvent* event);
  void MouseReleased(QMouseEvent* event);

  // A key that moves the cursor (or with Shift the selection's far corner):
  // false when the key is no such key.
  bool MoveByKey(QKeyEvent* event);
  // Tab and Shift+Tab in a grid typed into; false when the cursor is at the
  // end it would leave past, so the focus moves on.
  bool MoveByTab(bool forward);
  // Runs a move of the cursor or the selection through the form as one
  // handled event, with the selection-change handler when the selection
  // changed, then `after` (the mouse handler of the same event).
  void MoveSelection(const std::function<void()>& move, const std::function<void()>& after = {});
  // The data row (and column) of a point of the viewport, kept inside the grid.
  int RowAt(QPoint viewportPoint) const;
  int ColAt(QPoint viewportPoint) const;
  // While the left button drags a selection past the top or bottom of the
  // view, the view scrolls a row at a time and the selection follows.
  void AutoScroll();
  int LastRowWithText() const;
  int LastShownCol() const;
  int FirstShownCol() const;
  int Twips(int pixels) const { return scale_.Twips(pixels); }

  GridView* view_;
  Grid& grid_;
  const TwipScale& scale_;
  GridHandlers handlers_;
  QTimer* autoScroll_;
  bool dragging_ = false;
  QPoint lastPointer_;
  Qt::KeyboardModifiers lastModifiers_;
};

}  // namespace rz::qt
