// Where the window shows the controls of its client area. The form keeps each
// control's place in twips as the design has it; the window maps those places
// onto the client area it has:
// - the survey grid takes the client area's width and height from its place;
// - the results grid does too, less a column at the right edge that holds
//   Re-Calculate, the table toggle and the summary panel, one under another
//   from the grid's top (higher where the client area is too low for that),
//   so that none of them lies over the grid;
// - the defaults panel moves up and left as far as it must to lie whole in
//   the client area;
// - every other control keeps its place.
// The client area is never made lower than the side column and the defaults
// panel need (a docked panel below gives way), so nothing is ever cut off.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

#include "desktop/Twips.h"
#include "form/frmMain.h"

namespace rz::qt {

// The client area's top in the form's twips: the toolbar is docked over the
// top 420 twips of the form.
inline constexpr int kToolBarTwips = 420;

class ClientLayout {
 public:
  ClientLayout(const frmMain& form, const TwipScale& scale) : f_(form), scale_(scale) {}

  // The pixel rectangle of a control of the client area (not one inside a
  // frame) in a client area of the given size.
  QRect Place(const Control& control, QSize client) const;
  // The least height of the client area: the side column and the defaults
  // panel lie whole in it.
  int LeastClientHeight() const;

 private:
  // The form's place of a control, in pixels of the client area.
  QRect DocumentPlace(const Control& control) const;
  // The top of a grid, below the labels over it.
  int GridTop(const Control& grid) const;
  // The left edge of the column beside the results grid.
  int SideColumnLeft(QSize client) const;
  int SideColumnTop(QSize client) const;
  int SideColumnHeight() const;
  QRect SideColumnPlace(const Control& control, QSize client) const;
  // The controls over the grids, which the side column never rises over.
  std::vector<const Control*> AboveGrids() const;

  const frmMain& f_;
  const TwipScale& scale_;
};

}  // namespace rz::qt
