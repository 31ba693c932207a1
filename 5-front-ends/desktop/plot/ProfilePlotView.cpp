#include "desktop/plot/ProfilePlotView.h"

#include <QPainter>

#include "desktop/printing/QtPlotCanvas.h"
#include "results/ProfileLayout.h"

namespace rz::qt {

namespace {

// A plot reads well from about this size; below the minimum its texts crowd.
// The minimum leaves the window of a 1024x768 screen the client area its
// controls need below a docked plot.
constexpr QSize kPreferredSize(900, 340);
constexpr QSize kMinimumSize(360, 120);
// A plot without results is one line of note: the panel then takes little
// of the window's height.
constexpr int kNoteHeight = 48;

}  // namespace

ProfilePlotView::ProfilePlotView(QWidget* parent) : QWidget(parent) {
  setObjectName("ProfilePlotView");
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProfilePlotView::SetPlot(ProfilePlot plot) {
  const bool hadResults = plot_.hasResults;
  plot_ = std::move(plot);
  if (plot_.hasResults != hadResults) updateGeometry();
  update();
}

QSize ProfilePlotView::sizeHint() const {
  return kPreferredSize;
}

QSize ProfilePlotView::minimumSizeHint() const {
  return plot_.hasResults ? kMinimumSize : QSize(kMinimumSize.width(), kNoteHeight);
}

void ProfilePlotView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  QtPlotCanvas canvas(painter, *this, QSizeF(size()));
  DrawProfilePlot(plot_, canvas);
}

}  // namespace rz::qt
