/*
 * Carries out the program's printer operations on a Qt paint device, taking positions and sizes in
 * inches and converting with kPrintDevicePixelsPerInch. A font and its device metrics are built
 * once per point size and kept in faces_ for measuring and drawing. BeginPainting must open the
 * painter before DrawText or DrawLine. It resets the remembered font size and pen width to 0, so
 * any nonzero size or width is set again on the newly begun painter.
 */
#include "platform/qt/printing/QtPagePrinter.h"

#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QString>

namespace rz {

namespace {

constexpr const char* kPrintFace = "Liberation Sans";

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtPagePrinter::QtPagePrinter(QPaintDevice& device, QRectF printableInches)
    : device_(device), printable_{printableInches.width(), printableInches.height()} {}

QtPagePrinter::~QtPagePrinter() = default;

Printer::Extent QtPagePrinter::PrintableArea() const {
  return printable_;
}

// Faces are keyed by the exact point size, so 10 and 10.5 points are two entries; a miss builds
// the font with metrics measured against the device.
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
  // The metrics are in device pixels; dividing by kPrintDevicePixelsPerInch gives inches, the unit
  // PrintableArea also reports.
  return {metrics.horizontalAdvance(ToQString(text)) / kPrintDevicePixelsPerInch,
          metrics.height() / kPrintDevicePixelsPerInch};
}

bool QtPagePrinter::BeginPainting() {
  painterFontPoints_ = 0;
  painterPenWidth_ = 0;
  return painter_.begin(&device_);
}

void QtPagePrinter::DrawText(double x, double y, std::string_view text, double points) {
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

void QtPagePrinter::DrawLine(double x1, double y1, double x2, double y2, int widthPixels) {
  // A new pen is made only when the width changes, as DrawText does with the font.
  if (painterPenWidth_ != widthPixels) {
    painter_.setPen(QPen(Qt::black, widthPixels));
    painterPenWidth_ = widthPixels;
  }
  constexpr double k = kPrintDevicePixelsPerInch;
  painter_.drawLine(QLineF(x1 * k, y1 * k, x2 * k, y2 * k));
}

}  // namespace rz
