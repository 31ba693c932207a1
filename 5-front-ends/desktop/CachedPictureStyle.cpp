/*
 * A proxy style that reuses pictures of scroll bars, toolbars and plain frames. A scroll bar or
 * toolbar is painted once at the origin into an image. If every pixel is opaque, it is stored in
 * QPixmapCache under a key built from its option's fields and copied in place afterwards. A frame
 * is painted once per key and read edge by edge; when it proves to be four single-colour edges
 * around a transparent inside, later frames with that key are filled as four strips. Any option or
 * painter outside these cases goes to the application style unchanged.
 */
#include "desktop/CachedPictureStyle.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionSlider>
#include <QStyleOptionToolBar>

namespace rz::qt {

namespace {

// What every option's picture depends on.
QString CommonKey(const char* what, const QStyleOption& option, qreal pixelRatio) {
  // The rectangle's size is in the key but not its position, because pictures are painted at the
  // origin and copied wherever the option is.
  return QString("rz-%1-%2x%3-%4-%5-%6-%7-%8")
      .arg(what)
      .arg(option.rect.width())
      .arg(option.rect.height())
      .arg(QString::number(option.state.toInt()), QString::number(option.direction),
           QString::number(pixelRatio), QString::number(option.palette.cacheKey()),
           QString::number(option.palette.currentColorGroup()));
}

QString ScrollBarKey(const QStyleOptionSlider& bar, qreal pixelRatio) {
  // The slider's range, position, step sizes and active parts are all in the key. A moved or
  // hovered bar therefore finds, or makes, a picture of its own.
  return CommonKey("scrollbar", bar, pixelRatio) + QString("-%1-%2-%3-%4-%5-%6-%7-%8-%9-%10")
                                                       .arg(bar.subControls.toInt())
                                                       .arg(bar.activeSubControls.toInt())
                                                       .arg(bar.orientation)
                                                       .arg(bar.minimum)
                                                       .arg(bar.maximum)
                                                       .arg(bar.sliderPosition)
                                                       .arg(bar.sliderValue)
                                                       .arg(bar.singleStep)
                                                       .arg(bar.pageStep)
                                                       .arg(bar.upsideDown);
}

QString ToolBarKey(const QStyleOptionToolBar& bar, qreal pixelRatio) {
  return CommonKey("toolbar", bar, pixelRatio) + QString("-%1-%2-%3-%4-%5-%6")
                                                     .arg(bar.toolBarArea)
                                                     .arg(bar.positionOfLine)
                                                     .arg(bar.positionWithinLine)
                                                     .arg(bar.features.toInt())
                                                     .arg(bar.lineWidth)
                                                     .arg(bar.midLineWidth);
}

// Draws the picture of an option from the cache, first painting it there with
// paintAt (the option moved to the origin) when the cache lacks it. Only a
// picture that covers its whole rectangle is kept: one with see-through
// pixels would not come out the same drawn over whatever lies beneath it,
// so such a picture is painted in place with paintAt each time.
template <typename Option, typename PaintAt>
void DrawFromCache(const QString& key, const Option& option, QPainter* painter,
                   const PaintAt& paintAt) {
  QPixmap picture;
  // On a hit the cached pixmap is copied straight away, and no style painting happens.
  if (!QPixmapCache::find(key, &picture)) {
    const qreal pixelRatio = painter->device()->devicePixelRatio();
    QImage image(option.rect.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    Option atOrigin = option;
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    {
      QPainter imagePainter(&image);
      paintAt(atOrigin, &imagePainter);
    }
    // Nothing is inserted for a see-through picture, so the next call with this key paints it
    // offscreen again before painting in place.
    if (!IsOpaque(image)) {
      paintAt(option, painter);
      return;
    }
    // The conversion drops an alpha channel that IsOpaque has just shown is 255 everywhere.
    picture = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    QPixmapCache::insert(key, picture);
  }
  painter->drawPixmap(option.rect.topLeft(), picture);
}

bool Cacheable(const QStyleOption* option, const QPainter* painter) {
  // The picture is made without the painter's transform. Only an identity transform makes copying
  // it equal to the style's own painting.
  return !option->rect.isEmpty() && painter->transform().isIdentity();
}

}  // namespace

bool IsOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    // The scan line is read as QRgb values, which holds for the 32-bit image formats both callers
    // create. An image with no pixels counts as opaque.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return false;
    }
  }
  return true;
}

void CachedPictureStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar || !Cacheable(option, painter)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  DrawFromCache(ScrollBarKey(*bar, painter->device()->devicePixelRatio()), *bar, painter,
                [&](const QStyleOptionSlider& at, QPainter* to) {
                  QProxyStyle::drawComplexControl(control, &at, to, widget);
                });
}

void CachedPictureStyle::drawControl(ControlElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
  if (element != CE_ToolBar || !bar || !Cacheable(option, painter)) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  DrawFromCache(ToolBarKey(*bar, painter->device()->devicePixelRatio()), *bar, painter,
                [&](const QStyleOptionToolBar& at, QPainter* to) {
                  QProxyStyle::drawControl(element, &at, to, widget);
                });
}

void CachedPictureStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
  const QRect& rect = option->rect;
  // The frame shortcut needs at least 3 by 3 pixels, so each side has an edge and there is an
  // inside. It also needs a ratio of 1 and no antialiasing, so each learnt edge is exactly one
  // device pixel wide.
  if (element != PE_Frame || !Cacheable(option, painter) || rect.width() < 3 || rect.height() < 3 ||
      painter->device()->devicePixelRatio() != 1.0 ||
      painter->testRenderHint(QPainter::Antialiasing)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // The key is built with a fixed ratio of 1.0, matching the only ratio this path accepts.
  const QString key = CommonKey("frame", *option, 1.0);
  auto it = frames_.find(key);
  if (it == frames_.end()) {
    // The frame painted alone at the origin, then read edge by edge.
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QStyleOption atOrigin = *option;
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    {
      QPainter imagePainter(&image);
      QProxyStyle::drawPrimitive(element, &atOrigin, &imagePainter, widget);
    }
    // For example, a 10 by 5 frame gives right 9 and bottom 4. The top run is row 0, columns 0 to
    // 9, and the side runs are rows 1 to 3.
    const int right = image.width() - 1, bottom = image.height() - 1;
    // One opaque colour along a run of pixels, or an invalid colour.
    auto runColour = [&image](int x0, int y0, int x1, int y1) {
      const QRgb first = image.pixel(x0, y0);
      // A run starting with a pixel that is not fully opaque, or holding any pixel unequal to the
      // first, gives an invalid colour.
      if (qAlpha(first) != 255) return QColor();
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          if (image.pixel(x, y) != first) return QColor();
        }
      }
      return QColor::fromRgb(first);
    };
    FrameEdges edges;
    edges.top = runColour(0, 0, right, 0);
    edges.bottom = runColour(0, bottom, right, bottom);
    // The side runs leave out the corner pixels, which the top and bottom rows already cover.
    edges.left = runColour(0, 1, 0, bottom - 1);
    edges.right = runColour(right, 1, right, bottom - 1);
    bool clearInside = true;
    // The inside must be fully transparent, because filling the four strips leaves it untouched.
    for (int y = 1; y < bottom && clearInside; ++y) {
      for (int x = 1; x < right; ++x) {
        if (qAlpha(image.pixel(x, y)) != 0) {
          clearInside = false;
          break;
        }
      }
    }
    edges.plain = clearInside && edges.top.isValid() && edges.bottom.isValid() &&
                  edges.left.isValid() && edges.right.isValid();
    // Each size of frame is learnt once; a window resized many times keeps
    // only the latest few.
    if (frames_.size() >= kMostFrames) frames_.clear();
    // A frame found not to be plain is remembered too, so it is not painted and read again for the
    // same key.
    it = frames_.insert(key, edges);
  }
  if (!it->plain) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const int w = rect.width(), h = rect.height();
  // Top and bottom strips span the full width. The side strips fill the h - 2 rows between them,
  // matching the runs that were read. For a 10 by 5 frame, the sides are each 3 pixels tall.
  painter->fillRect(QRect(rect.left(), rect.top(), w, 1), it->top);
  painter->fillRect(QRect(rect.left(), rect.bottom(), w, 1), it->bottom);
  painter->fillRect(QRect(rect.left(), rect.top() + 1, 1, h - 2), it->left);
  painter->fillRect(QRect(rect.right(), rect.top() + 1, 1, h - 2), it->right);
}

}  // namespace rz::qt
