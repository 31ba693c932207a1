// The program's style for controls that repaint often but look the same each
// time: it paints each as the application style does but keeps the picture in
// the pixmap cache. The grids' scroll bars (the results after every run show
// the bar where it was) and the toolbar (repainted under the acreage line
// whenever that changes) then come from the cache instead of painting their
// full-length gradients and edges, which the raster engine farms out to
// worker threads and waits for; a grid's outline is filled, not stroked.
#pragma once

#include <QColor>
#include <QHash>
#include <QProxyStyle>
#include <QString>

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
  // A frame the style draws as four plain edges (a grid's outline) is drawn
  // as four filled strips of the edges' colours, learnt from the style's own
  // painting, instead of being stroked as a path each time.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  // The colours of a frame's top, bottom, left and right edges; none when the
  // style paints that frame as anything but four plain edges.
  struct FrameEdges {
    bool plain = false;
    QColor top, bottom, left, right;
  };
  static constexpr qsizetype kMostFrames = 64;
  mutable QHash<QString, FrameEdges> frames_;
};

}  // namespace rz::qt
