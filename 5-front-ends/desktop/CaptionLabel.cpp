#include "desktop/CaptionLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace rz::qt {

const QStaticText& CaptionLabel::Laid() {
  if (laidText_ != text() || laidFont_ != font() || laid_.text().isEmpty()) {
    laidText_ = text();
    laidFont_ = font();
    laid_.setText(laidText_);
    laid_.setTextFormat(Qt::PlainText);
    laid_.setPerformanceHint(QStaticText::AggressiveCaching);
    laid_.prepare(QTransform(), laidFont_);
  }
  return laid_;
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
  const QString& caption = text();
  if (textFormat() != Qt::PlainText || wordWrap() || caption.isEmpty() || !isEnabled() ||
      caption.contains(QLatin1Char('\n')) || caption.isRightToLeft() || buddy()) {
    QLabel::paintEvent(event);
    return;
  }
  // The rectangle the label gives its text: its contents less the margin and
  // the indent (half an x beside a frame when no indent is set).
  QRect area = contentsRect();
  const int m = margin();
  area.adjust(m, m, -m, -m);
  const int align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
  int indentBy = indent();
  if (indentBy < 0 && frameWidth())
    indentBy = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
  if (indentBy > 0) {
    if (align & Qt::AlignLeft) area.setLeft(area.left() + indentBy);
    if (align & Qt::AlignRight) area.setRight(area.right() - indentBy);
    if (align & Qt::AlignTop) area.setTop(area.top() + indentBy);
    if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indentBy);
  }
  const QStaticText& laid = Laid();
  const QSizeF size = laid.size();
  // A caption that does not fit is clipped by the label's own painting.
  if (size.width() > area.width() || size.height() > area.height()) {
    QLabel::paintEvent(event);
    return;
  }
  // Placed as the label places a line: the line's height is its ascent and
  // descent with the font's whole-pixel leading above; that height is
  // aligned in the rectangle, and the line drawn below the leading.
  const QFontMetricsF metrics(laidFont_);
  const qreal leading = QFontMetrics(laidFont_).leading();
  const qreal height = leading + metrics.ascent() + metrics.descent();
  qreal x = 0, y = 0;
  if (align & Qt::AlignRight)
    x = area.width() - size.width();
  else if (align & Qt::AlignHCenter)
    x = (area.width() - size.width()) / 2;
  if (align & Qt::AlignBottom)
    y = area.height() - height;
  else if (align & Qt::AlignVCenter)
    y = (area.height() - height) / 2;
  y += leading;
  QPainter painter(this);
  drawFrame(&painter);
  painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
  painter.drawStaticText(QPointF(area.x() + x, area.y() + y), laid);
}

}  // namespace rz::qt
