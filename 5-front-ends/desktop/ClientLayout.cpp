#include "desktop/ClientLayout.h"

#include <algorithm>
#include <vector>

namespace rz::qt {

namespace {

// The space between the grids and the client area's right and bottom edges,
// and between the results grid and the side column.
constexpr int kEdgeTwips = 120;
// The side column's controls below the results grid's top, as the design
// stacks them: Re-Calculate, the table toggle, then the summary panel.
constexpr int kReCalcBelowGridTwips = 95;
constexpr int kToggleBelowGridTwips = 420;
constexpr int kPanelBelowGridTwips = 1020;

}  // namespace

QRect ClientLayout::DocumentPlace(const Control& control) const {
  return scale_.Rect(control.Placement).translated(0, -scale_.Px(kToolBarTwips));
}

int ClientLayout::GridTop(const Control& grid) const {
  // The row of labels above the grids reaches a pixel or two into their
  // place: the grids start below it, so that the labels show whole.
  const int labelsBottom =
      std::max(DocumentPlace(f_.lblEffic).bottom(), DocumentPlace(f_.lblCrownSlope).bottom());
  return std::max(DocumentPlace(grid).top(), labelsBottom + 1);
}

int ClientLayout::SideColumnLeft(QSize client) const {
  const int width = scale_.Px(f_.frmDisplay.Placement.get().Width);
  return client.width() - scale_.Px(kEdgeTwips) - width;
}

int ClientLayout::SideColumnHeight() const {
  return scale_.Px(kPanelBelowGridTwips) + scale_.Px(f_.frmDisplay.Placement.get().Height);
}

int ClientLayout::SideColumnTop(QSize client) const {
  // Level with the grid's top; on a client area too low for that it rises
  // as far as it must, beside the information fields when it clears them.
  const int edge = scale_.Px(kEdgeTwips);
  const int gridTop = GridTop(f_.Grid2);
  const int fitting = client.height() - edge - SideColumnHeight();
  if (fitting >= gridTop) return gridTop;
  int lowestAbove = edge;
  const int left = SideColumnLeft(client);
  for (const Control* above : AboveGrids()) {
    const QRect place = DocumentPlace(*above);
    if (place.right() >= left) lowestAbove = std::max(lowestAbove, place.bottom() + 1 + edge);
  }
  return std::max(fitting, lowestAbove);
}

std::vector<const Control*> ClientLayout::AboveGrids() const {
  std::vector<const Control*> controls = {&f_.lblName,  &f_.lblGPM,        &f_.lblLocation,
                                          &f_.lblDate,  &f_.lblHead,       &f_.lblRodOrElev,
                                          &f_.lblEffic, &f_.lblCrownSlope, &f_.cmdInterpolate};
  for (const TextBox& box : f_.txtInfo)
    controls.push_back(&box);
  return controls;
}

QRect ClientLayout::SideColumnPlace(const Control& control, QSize client) const {
  const int gridTop = SideColumnTop(client);
  const int columnLeft = SideColumnLeft(client);
  const int columnWidth = scale_.Px(f_.frmDisplay.Placement.get().Width);
  QRect rect = scale_.Rect(control.Placement);
  int below = kPanelBelowGridTwips;
  if (&control == &f_.cmdReCalc) below = kReCalcBelowGridTwips;
  if (&control == &f_.cmdDesignToggle) below = kToggleBelowGridTwips;
  // Buttons stand centred over the panel.
  rect.moveTo(columnLeft + (columnWidth - rect.width()) / 2, gridTop + scale_.Px(below));
  return rect;
}

QRect ClientLayout::Place(const Control& control, QSize client) const {
  QRect rect = DocumentPlace(control);
  const int edge = scale_.Px(kEdgeTwips);
  const int bottom = client.height() - edge;
  if (&control == &f_.Grid1 || &control == &f_.Grid2) {
    const int right = &control == &f_.Grid2 ? SideColumnLeft(client) - edge : client.width() - edge;
    rect.moveTop(GridTop(control));
    rect.setRight(std::max(right, rect.left() + edge));
    rect.setBottom(std::max(bottom, rect.top() + edge));
    return rect;
  }
  if (&control == &f_.cmdReCalc || &control == &f_.cmdDesignToggle || &control == &f_.frmDisplay)
    return SideColumnPlace(control, client);
  if (&control == &f_.Frame1) {
    rect.moveRight(std::min(rect.right(), client.width() - 1));
    rect.moveBottom(std::min(rect.bottom(), client.height() - 1));
    rect.moveTopLeft(QPoint(std::max(rect.left(), 0), std::max(rect.top(), 0)));
  }
  return rect;
}

int ClientLayout::LeastClientHeight() const {
  const int column = SideColumnHeight() + 2 * scale_.Px(kEdgeTwips);
  const int panel = scale_.Px(f_.Frame1.Placement.get().Height);
  return std::max(column, panel);
}

}  // namespace rz::qt
