#include "platform/qt/CachedScrollBarStyle.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionSlider>

namespace rz::qt {

namespace {

// Everything of a bar's option that its picture depends on.
QString CacheKey(const QStyleOptionSlider& bar, qreal pixelRatio) {
  return QString("rz-scrollbar-%1x%2-%3-%4-%5-%6-%7-%8-%9")
      .arg(bar.rect.width())
      .arg(bar.rect.height())
      .arg(QString::number(bar.state.toInt()), QString::number(bar.subControls.toInt()),
           QString::number(bar.activeSubControls.toInt()), QString::number(bar.orientation),
           QString::number(bar.direction), QString::number(pixelRatio))
      .arg(QString("%1-%2-%3-%4-%5-%6-%7-%8-%9")
               .arg(bar.minimum)
               .arg(bar.maximum)
               .arg(bar.sliderPosition)
               .arg(bar.sliderValue)
               .arg(bar.singleStep)
               .arg(bar.pageStep)
               .arg(bar.upsideDown)
               .arg(bar.palette.cacheKey())
               .arg(bar.palette.currentColorGroup()));
}

// Whether every pixel of the picture is opaque, so that drawing it copies it.
bool Opaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return false;
    }
  }
  return true;
}

}  // namespace

void CachedScrollBarStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  const qreal pixelRatio = painter->device()->devicePixelRatio();
  if (control != CC_ScrollBar || !bar || bar->rect.isEmpty() ||
      !painter->transform().isIdentity()) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QString key = CacheKey(*bar, pixelRatio);
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    // The bar painted alone at the origin. Only a bar that covers its whole
    // rectangle is kept: a picture with see-through pixels would not come
    // out the same drawn over whatever lies beneath it.
    QImage image(bar->rect.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QStyleOptionSlider atOrigin = *bar;
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    {
      QPainter imagePainter(&image);
      QProxyStyle::drawComplexControl(control, &atOrigin, &imagePainter, widget);
    }
    if (!Opaque(image)) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    picture = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    QPixmapCache::insert(key, picture);
  }
  painter->drawPixmap(bar->rect.topLeft(), picture);
}

}  // namespace rz::qt
