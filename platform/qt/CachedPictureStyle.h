// The program's style for controls that repaint often but look the same each
// time: it paints each as the application style does but keeps the picture in
// the pixmap cache. The grids' scroll bars (the results after every run show
// the bar where it was) and the toolbar (repainted under the acreage line
// whenever that changes) then come from the cache instead of painting their
// full-length gradients and edges, which the raster engine farms out to
// worker threads and waits for.
#pragma once

#include <QProxyStyle>

class QImage;

namespace rz::qt {

// Whether every pixel of a picture is opaque, so that drawing it copies it: a
// picture with see-through pixels would not come out the same drawn over
// whatever lies beneath it, so only opaque pictures are kept.
bool IsOpaque(const QImage& image);

class CachedPictureStyle : public QProxyStyle {
  Q_OBJECT
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

}  // namespace rz::qt
