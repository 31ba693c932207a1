/*
 * Draws the reports' pages on a Qt paint device at 300 device pixels per inch, scaling every
 * coordinate given in inches. Faces are cached by point size, and each face caches every text it
 * has laid out, so MeasureText and DrawText read the same layout and a measured width matches the
 * drawn glyphs. DrawText only queues glyphs in pending_; they reach the painter as one glyph run
 * when a line or polygon is drawn, the font changes, or FlushTexts is called. The painter's pen is
 * remembered so that UseStroke only calls setPen when it has to, and BeginPainting forgets it
 * along with any queued glyphs.
 */
#include "desktop/printing/QtPagePrinter.h"

#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QTextLayout>

namespace rz {

namespace {

// Uses the view's explicit length, so the text needs no terminating null.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Any value other than Dash or Dot falls through to a solid pen.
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

// Scales inches to device pixels: (1.5, 2) becomes (450, 600).
QPolygonF OnDevice(const std::vector<PagePoint>& inches) {
  constexpr double k = kPrintDevicePixelsPerInch;
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(inches.size()));
  for (const PagePoint& p : inches)
    polygon.append(QPointF(p.x * k, p.y * k));
  return polygon;
}

}  // namespace

// Only the size of the printable rectangle is kept; its top-left offset is not used here.
QtPagePrinter::QtPagePrinter(QPaintDevice& device, QRectF printableInches)
    : device_(device), printable_{printableInches.width(), printableInches.height()} {}

QtPagePrinter::~QtPagePrinter() = default;

Printer::Extent QtPagePrinter::PrintableArea() const {
  return printable_;
}

// One Face per point size, made on first request, with metrics taken on the device so heights come
// out in device pixels. References into a std::map stay valid as other sizes are added, so callers
// may hold one. The key is the exact double, so 10 and 10.0001 points make two faces.
QtPagePrinter::Face& QtPagePrinter::FaceOf(double points) {
  auto found = faces_.find(points);
  if (found != faces_.end()) return found->second;
  QFont font(kPrintFace);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return faces_.emplace(points, Face{font, QFontMetricsF(font, &device_), {}}).first->second;
}

// The returned reference stays valid as more texts are added, since rehashing an unordered_map
// does not move its elements.
const QtPagePrinter::Face::LaidOutText& QtPagePrinter::LaidOut(Face& face, std::string_view text) {
  auto found = face.laidOut.find(std::string(text));
  if (found != face.laidOut.end()) return found->second;
  // Shaped as QPainter::drawText shapes it on this device, on one line of
  // unlimited width with its top at 0.
  QTextLayout layout(ToQString(text), face.font, &device_);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  Face::LaidOutText laidOut;
  // When no valid line comes back, the advance stays 0.
  if (line.isValid()) {
    line.setPosition(QPointF(0, 0));
    laidOut.advance = line.horizontalAdvance();
  }
  // Runs are taken after the line sits at (0, 0), so glyph positions are relative to the text's
  // top-left corner, which DrawText adds.
  laidOut.runs = layout.glyphRuns();
  return face.laidOut.emplace(std::string(text), std::move(laidOut)).first->second;
}

// The height is the face's line height, the same for every text of that size. An advance of 600
// pixels gives 2 inches.
Printer::Extent QtPagePrinter::MeasureText(std::string_view text, double points) {
  Face& face = FaceOf(points);
  return {LaidOut(face, text).advance / kPrintDevicePixelsPerInch,
          face.metrics.height() / kPrintDevicePixelsPerInch};
}

double QtPagePrinter::MeasureLineHeight(double points) {
  return FaceOf(points).metrics.height() / kPrintDevicePixelsPerInch;
}

// Queued glyphs belonged to the previous painter and are dropped, not drawn; the new painter's pen
// is no longer the remembered one.
bool QtPagePrinter::BeginPainting() {
  DiscardTexts();
  painterPenKnown_ = false;
  return painter_.begin(&device_);
}

void QtPagePrinter::FlushTexts() {
  if (pending_.indexes.isEmpty()) return;
  // Texts are black whatever colour the last line had.
  if (!painterPenKnown_ || painterStroke_.color != kBlack) {
    Stroke black = painterStroke_;
    black.color = kBlack;
    UseStroke(black);
  }
  // Positions are already absolute device pixels, so the run is drawn at the origin.
  QGlyphRun run;
  run.setRawFont(pending_.font);
  run.setGlyphIndexes(pending_.indexes);
  run.setPositions(pending_.positions);
  painter_.drawGlyphRun(QPointF(0, 0), run);
  DiscardTexts();
}

void QtPagePrinter::DiscardTexts() {
  pending_.indexes.clear();
  pending_.positions.clear();
}

// Compares width, colour and style, and calls setPen only when one of them differs from the
// painter's current pen.
void QtPagePrinter::UseStroke(const Stroke& stroke) {
  if (painterPenKnown_ && painterStroke_.widthPixels == stroke.widthPixels &&
      painterStroke_.color == stroke.color && painterStroke_.style == stroke.style)
    return;
  painter_.setPen(
      QPen(QColor::fromRgb(stroke.color), stroke.widthPixels, PenStyleOf(stroke.style)));
  painterStroke_ = stroke;
  painterPenKnown_ = true;
}

// A text at (1, 0.5) inches has every glyph shifted by (300, 150) pixels.
void QtPagePrinter::DrawText(double x, double y, std::string_view text, double points) {
  const QPointF topLeft(x * kPrintDevicePixelsPerInch, y * kPrintDevicePixelsPerInch);
  for (const QGlyphRun& run : LaidOut(FaceOf(points), text).runs) {
    if (pending_.indexes.isEmpty()) {
      pending_.font = run.rawFont();
    } else if (!(run.rawFont() == pending_.font)) {
      FlushTexts();
      pending_.font = run.rawFont();
    }
    pending_.indexes.append(run.glyphIndexes());
    for (const QPointF& position : run.positions())
      pending_.positions.append(topLeft + position);
  }
}

void QtPagePrinter::DrawLine(double x1, double y1, double x2, double y2, const Stroke& stroke) {
  // Queued texts go out before the line, so the order of painting matches the order of the calls.
  FlushTexts();
  UseStroke(stroke);
  constexpr double k = kPrintDevicePixelsPerInch;
  painter_.drawLine(QLineF(x1 * k, y1 * k, x2 * k, y2 * k));
}

void QtPagePrinter::DrawPolyline(const std::vector<PagePoint>& inches, const Stroke& stroke) {
  FlushTexts();
  UseStroke(stroke);
  const QPolygonF polygon = OnDevice(inches);
  painter_.drawPolyline(polygon);
}

void QtPagePrinter::DrawFilledPolygon(const std::vector<PagePoint>& inches, Color fill) {
  FlushTexts();
  const QPolygonF polygon = OnDevice(inches);
  // save and restore bring back the previous pen and brush, so painterStroke_ still describes the
  // painter after the fill.
  painter_.save();
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(QColor::fromRgb(fill));
  painter_.drawPolygon(polygon, Qt::WindingFill);
  painter_.restore();
}

}  // namespace rz
