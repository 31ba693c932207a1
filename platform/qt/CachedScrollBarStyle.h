// The program's style for the grids' scroll bars, painting each as the
// application style does but keeping the picture of a bar in the pixmap
// cache: a grid shown again with its bar where it was (the results after
// every run) takes its bar from the cache instead of painting its full-length
// gradient and edges, which the raster engine farms out to worker threads.
#pragma once

#include <QProxyStyle>

namespace rz::qt {

class CachedScrollBarStyle : public QProxyStyle {
  Q_OBJECT
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
};

}  // namespace rz::qt
