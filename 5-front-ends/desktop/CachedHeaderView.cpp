/*
 * Paints a header section from a kept pixmap for each logical index, made afresh whenever any
 * field of its SectionLook differs from the one it was made for. A section is painted directly
 * instead when it has no model, no area, a transformed painter or a sort indicator shown. Sections
 * whose picture is not fully opaque are also painted directly.
 */
#include "desktop/CachedHeaderView.h"

#include <QImage>
#include <QPainter>

#include "desktop/CachedPictureStyle.h"

namespace rz::qt {

CachedHeaderView::CachedHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {}

QSize CachedHeaderView::sizeHint() const {
  // A horizontal header whose minimum and maximum heights are equal returns its total length by
  // that fixed height, skipping the base class's measuring of every title.
  if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
    return QSize(length(), maximumHeight());
  return QHeaderView::sizeHint();
}

CachedHeaderView::SectionLook CachedHeaderView::LookOf(const QRect& rect, int logicalIndex,
                                                       const QPainter& painter) const {
  const QAbstractItemModel* titles = model();
  SectionLook look;
  look.size = rect.size();
  look.visualIndex = visualIndex(logicalIndex);
  look.count = count();
  look.alignment = titles->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt();
  look.enabled = isEnabled();
  look.active = window()->isActiveWindow();
  look.pixelRatio = painter.device()->devicePixelRatio();
  look.palette = palette().cacheKey();
  look.font = painter.font();
  look.styleSheet = styleSheet();
  look.title = titles->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
  return look;
}

void CachedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!model() || rect.isEmpty() || !painter->transform().isIdentity() || isSortIndicatorShown()) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  SectionLook look = LookOf(rect, logicalIndex, *painter);
  // A new entry has visualIndex -1 and pixelRatio 0, which never equal a real look, so its first
  // use always paints a picture.
  Picture& picture = pictures_[logicalIndex];
  if (!(picture.look == look)) {
    // The section painted alone at the origin, as the header paints it.
    const qreal ratio = look.pixelRatio;
    // The image is sized in device pixels. Its device pixel ratio is then set so the header paints
    // in logical coordinates.
    QImage image(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
      QPainter imagePainter(&image);
      imagePainter.setFont(painter->font());
      QHeaderView::paintSection(&imagePainter, QRect(QPoint(0, 0), rect.size()), logicalIndex);
    }
    picture.look = std::move(look);
    // A see-through picture is stored as a null pixmap alongside its look. Later paints with the
    // same look then go straight to direct painting without rendering again.
    picture.pixmap = IsOpaque(image)
                         ? QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32))
                         : QPixmap();
  }
  if (picture.pixmap.isNull()) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  painter->drawPixmap(rect.topLeft(), picture.pixmap);
}

}  // namespace rz::qt
