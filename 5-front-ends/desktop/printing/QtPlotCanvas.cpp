/*
 * Draws plots with QPainter in device pixels, where one point is the device's logical vertical
 * resolution divided by 72. Faces are cached by point size and measured on the device itself. Long
 * polylines are stroked in pieces of 64 segments, with the dash pattern carried from one piece to
 * the next. PngPicture owns a white QImage, begins a painter on it and only then makes a
 * QtPlotCanvas over both, forwarding every drawing call to that canvas. Save ends the painter,
 * encodes the PNG in memory, checks its first bytes and hands the whole file to
 * WriteFileAtomically.
 */
#include "desktop/printing/QtPlotCanvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "desktop/printing/QtPagePrinter.h"
#include "filesyntax/FileError.h"
#include "filesyntax/FileIO.h"

namespace rz {

namespace {

constexpr double kPointsPerInch = 72;
// About 39.37 inches to the meter.
constexpr double kInchesPerMeter = 1 / 0.0254;
// The segments of a long line drawn at a time.
constexpr qsizetype kPiecePoints = 64;
// The first bytes of every PNG file.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::PenStyle PenStyleOf(LineDash dash) {
  switch (dash) {
    case LineDash::Dashed:
      return Qt::DashLine;
    case LineDash::Dotted:
      return Qt::DotLine;
    case LineDash::Solid:
      break;
  }
  return Qt::SolidLine;
}

// Copied without scaling, since canvas units are already device pixels.
QPolygonF ToPolygon(const std::vector<CanvasPoint>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const CanvasPoint& p : points)
    polygon.append(QPointF(p.x, p.y));
  return polygon;
}

}  // namespace

// At a logical resolution of 96 dpi one point is 96 / 72 = 1.333 pixels; at 144 dpi it is 2.
QtPlotCanvas::QtPlotCanvas(QPainter& painter, const QPaintDevice& device, QSizeF size)
    : painter_(painter),
      device_(device),
      size_(size),
      unitsPerPoint_(device.logicalDpiY() / kPointsPerInch) {
  // Antialiasing is set once on the shared painter and applies to everything drawn through this
  // canvas.
  painter_.setRenderHint(QPainter::Antialiasing);
}

const QtPlotCanvas::Face& QtPlotCanvas::FaceOf(double points) {
  auto found = faces_.find(points);
  if (found != faces_.end()) return found->second;
  QFont font(kPrintFace);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  // Metrics on the device itself, whose resolution turns points into pixels.
  QPaintDevice* device = const_cast<QPaintDevice*>(&device_);
  return faces_.emplace(points, Face{font, QFontMetricsF(font, device)}).first->second;
}

double QtPlotCanvas::TextWidth(std::string_view text, double points) {
  return FaceOf(points).metrics.horizontalAdvance(ToQString(text));
}

double QtPlotCanvas::TextHeight(double points) {
  return FaceOf(points).metrics.height();
}

// y is the top of the text, but drawText places the baseline, so the ascent is added. The pen is
// set to black on every call because Polyline and FillPolygon leave their own pen behind.
void QtPlotCanvas::Text(double x, double y, std::string_view text, double points) {
  const Face& face = FaceOf(points);
  painter_.setFont(face.font);
  painter_.setPen(Qt::black);
  painter_.drawText(QPointF(x, y + face.metrics.ascent()), ToQString(text));
}

void QtPlotCanvas::Polyline(const std::vector<CanvasPoint>& points, const Pen& pen) {
  // Fewer than two points leave nothing to stroke.
  if (points.size() < 2) return;
  // 0.5 points at 1.333 pixels per point is a pen of 0.667 pixels.
  const double width = pen.widthPoints * unitsPerPoint_;
  QPen qpen(QColor::fromRgb(pen.color), width, PenStyleOf(pen.dash), Qt::SquareCap, Qt::BevelJoin);
  painter_.setBrush(Qt::NoBrush);
  const QPolygonF polygon = ToPolygon(points);
  // QPainter strokes a wide antialiased line in a time that grows faster than
  // its length: a long line goes in pieces that share their ends (the square
  // caps close the seams), each dashed piece starting where the pattern of
  // the one before left off.
  const bool dashed = pen.dash != LineDash::Solid;
  double dashOffset = 0;
  // Pieces start every 64 points and take up to 65, so each begins on the last point of the one
  // before. With 150 points: points 0–64, 64–128, then 128–149 (22 points).
  for (qsizetype first = 0; first + 1 < polygon.size(); first += kPiecePoints) {
    const qsizetype count = std::min<qsizetype>(kPiecePoints + 1, polygon.size() - first);
    if (dashed) qpen.setDashOffset(dashOffset);
    painter_.setPen(qpen);
    painter_.drawPolyline(polygon.constData() + first, static_cast<int>(count));
    for (qsizetype i = first + 1; dashed && i < first + count; ++i) {
      const QPointF step = polygon[i] - polygon[i - 1];
      // Qt counts the dash offset in pen widths, so each segment's length is divided by the width:
      // 30 pixels of line at a width of 0.667 move the pattern on by 45.
      dashOffset += std::hypot(step.x(), step.y()) / width;
    }
  }
}

void QtPlotCanvas::FillPolygon(const std::vector<CanvasPoint>& points, Color fill) {
  // Fewer than three points enclose no area.
  if (points.size() < 3) return;
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(QColor::fromRgb(fill));
  // With winding fill, regions where the outline crosses itself are filled as well.
  painter_.drawPolygon(ToPolygon(points), Qt::WindingFill);
}

namespace {

class PngPicture final : public PlotPictureFile {
 public:
  PngPicture(const QString& path, int width, int height, double pixelsPerPoint)
      : path_(path), image_(width, height, QImage::Format_RGB32) {
    // pixelsPerPoint × 72 is dots per inch, turned into dots per meter and rounded: 2 pixels per
    // point gives 144 dpi and 5669 dots per meter. The image reports its logical dpi from these
    // values, so the canvas's units per point come out at pixelsPerPoint.
    const int dotsPerMeter =
        static_cast<int>(pixelsPerPoint * kPointsPerInch * kInchesPerMeter + 0.5);
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    // A new QImage's pixels are uninitialized, so it is filled before anything is drawn.
    image_.fill(Qt::white);
    // The painter must be active before the canvas is made, since the canvas sets its render hint
    // and draws through it.
    painter_.begin(&image_);
    canvas_ = std::make_unique<QtPlotCanvas>(painter_, image_, QSizeF(width, height));
  }
  ~PngPicture() override {
    if (painter_.isActive()) painter_.end();
  }

  double Width() const override { return canvas_->Width(); }
  double Height() const override { return canvas_->Height(); }
  double UnitsPerPoint() const override { return canvas_->UnitsPerPoint(); }
  double ColumnWidth() const override { return canvas_->ColumnWidth(); }
  double TextWidth(std::string_view text, double points) override {
    return canvas_->TextWidth(text, points);
  }
  double TextHeight(double points) override { return canvas_->TextHeight(points); }
  void Text(double x, double y, std::string_view text, double points) override {
    canvas_->Text(x, y, text, points);
  }
  void Polyline(const std::vector<CanvasPoint>& points, const Pen& pen) override {
    canvas_->Polyline(points, pen);
  }
  void FillPolygon(const std::vector<CanvasPoint>& points, Color fill) override {
    canvas_->FillPolygon(points, fill);
  }

  // The PNG is made in memory and written, whole, by the program's one file
  // writer: a full disk never leaves half a picture over an older file.
  bool Save(std::string& problem) override {
    // Ending the painter finishes all drawing into the image before it is encoded.
    if (painter_.isActive()) painter_.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Both the encoder's result and the leading bytes of what it wrote must be right.
    if (!image_.save(&buffer, "PNG") || !bytes.startsWith(kPngSignature)) {
      problem = "the PNG picture could not be made";
      return false;
    }
    try {
      // The path is turned into the local file system's encoding.
      WriteFileAtomically(QFile::encodeName(path_).toStdString(),
                          std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    } catch (const FileError& failure) {
      problem = failure.reason();
      return false;
    }
    return true;
  }

 private:
  QString path_;
  QImage image_;
  QPainter painter_;
  std::unique_ptr<QtPlotCanvas> canvas_;
};

}  // namespace

std::unique_ptr<PlotPictureFile> OpenPngPicture(const QString& path, int width, int height,
                                                double pixelsPerPoint) {
  return std::make_unique<PngPicture>(path, width, height, pixelsPerPoint);
}

}  // namespace rz
