#include "desktop/plot/ProfilePlotView.h"

#include <QPainter>

#include "desktop/printing/QtPlotCanvas.h"
#include "results/ProfileLayout.h"

namespace rz::qt {

namespace {

// A plot reads well from about this size; below the minimum its texts crowd.
constexpr QSize kPreferredSize(900, 340);
constexpr QSize kMinimumSize(360, 240);

}  // namespace

ProfilePlotView::ProfilePlotView(QWidget* parent) : QWidget(parent) {
  setObjectName("ProfilePlotView");
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProfilePlotView::SetPlot(ProfilePlot plot) {
  plot_ = std::move(plot);
  update();
}

QSize ProfilePlotView::sizeHint() const {
  return kPreferredSize;
}

QSize ProfilePlotView::minimumSizeHint() const {
  return kMinimumSize;
}

void ProfilePlotView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  QtPlotCanvas canvas(painter, *this, QSizeF(size()));
  DrawProfilePlot(plot_, canvas);
}

}  // namespace rz::qt
