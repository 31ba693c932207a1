#include "desktop/printing/QtPagePrinter.h"

#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QString>

namespace rz {

namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::PenStyle PenStyleOf(LineStyle style) {
  switch (style) {
    case LineStyle::Dash:
      return Qt::DashLine;
    case LineStyle::Dot:
      return Qt::DotLine;
    case LineStyle::Solid:
      break;
  }
  return Qt::SolidLine;
}

QPolygonF OnDevice(const std::vector<PagePoint>& inches) {
  constexpr double k = kPrintDevicePixelsPerInch;
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(inches.size()));
  for (const PagePoint& p : inches)
    polygon.append(QPointF(p.x * k, p.y * k));
  return polygon;
}

}  // namespace

QtPagePrinter::QtPagePrinter(QPaintDevice& device, QRectF printableInches)
    : device_(device), printable_{printableInches.width(), printableInches.height()} {}

QtPagePrinter::~QtPagePrinter() = default;

Printer::Extent QtPagePrinter::PrintableArea() const {
  return printable_;
}

const QtPagePrinter::Face& QtPagePrinter::FaceOf(double points) {
  auto found = faces_.find(points);
  if (found != faces_.end()) return found->second;
  QFont font(kPrintFace);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return faces_.emplace(points, Face{font, QFontMetricsF(font, &device_)}).first->second;
}

Printer::Extent QtPagePrinter::MeasureText(std::string_view text, double points) {
  const QFontMetricsF& metrics = FaceOf(points).metrics;
  return {metrics.horizontalAdvance(ToQString(text)) / kPrintDevicePixelsPerInch,
          metrics.height() / kPrintDevicePixelsPerInch};
}

bool QtPagePrinter::BeginPainting() {
  painterFontPoints_ = 0;
  painterPenKnown_ = false;
  return painter_.begin(&device_);
}

void QtPagePrinter::UseStroke(const Stroke& stroke) {
  if (painterPenKnown_ && painterStroke_.widthPixels == stroke.widthPixels &&
      painterStroke_.color == stroke.color && painterStroke_.style == stroke.style)
    return;
  painter_.setPen(
      QPen(QColor::fromRgb(stroke.color), stroke.widthPixels, PenStyleOf(stroke.style)));
  painterStroke_ = stroke;
  painterPenKnown_ = true;
}

void QtPagePrinter::DrawText(double x, double y, std::string_view text, double points) {
  // Texts are black whatever colour the last line had.
  if (painterPenKnown_ && painterStroke_.color != kBlack) {
    Stroke black = painterStroke_;
    black.color = kBlack;
    UseStroke(black);
  }
  const Face& face = FaceOf(points);
  if (painterFontPoints_ != points) {
    painter_.setFont(face.font);
    painterFontPoints_ = points;
  }
  // The position is the text's top-left corner; Qt places the baseline.
  QPointF baseline(x * kPrintDevicePixelsPerInch,
                   y * kPrintDevicePixelsPerInch + face.metrics.ascent());
  painter_.drawText(baseline, ToQString(text));
}

void QtPagePrinter::DrawLine(double x1, double y1, double x2, double y2, const Stroke& stroke) {
  UseStroke(stroke);
  constexpr double k = kPrintDevicePixelsPerInch;
  painter_.drawLine(QLineF(x1 * k, y1 * k, x2 * k, y2 * k));
}

void QtPagePrinter::DrawPolyline(const std::vector<PagePoint>& inches, const Stroke& stroke) {
  UseStroke(stroke);
  const QPolygonF polygon = OnDevice(inches);
  painter_.drawPolyline(polygon);
}

void QtPagePrinter::DrawFilledPolygon(const std::vector<PagePoint>& inches, Color fill) {
  const QPolygonF polygon = OnDevice(inches);
  painter_.save();
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(QColor::fromRgb(fill));
  painter_.drawPolygon(polygon, Qt::WindingFill);
  painter_.restore();
}

}  // namespace rz
