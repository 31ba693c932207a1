// A picture's canvas drawn with QPainter: a widget on screen, or an image
// written as a PNG file. Units are the device's pixels; a point is as many of
// them as the device's logical resolution says.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <map>
#include <memory>

#include "results/PlotCanvas.h"

namespace rz {

class QtPlotCanvas : public PlotCanvas {
 public:
  // The painter is active on the device; the canvas is size pixels.
  QtPlotCanvas(QPainter& painter, const QPaintDevice& device, QSizeF size);

  double Width() const override { return size_.width(); }
  double Height() const override { return size_.height(); }
  double UnitsPerPoint() const override { return unitsPerPoint_; }
  double ColumnWidth() const override { return 1; }

  double TextWidth(std::string_view text, double points) override;
  double TextHeight(double points) override;
  void Text(double x, double y, std::string_view text, double points) override;
  void Polyline(const std::vector<CanvasPoint>& points, const Pen& pen) override;
  void FillPolygon(const std::vector<CanvasPoint>& points, Color fill) override;

 private:
  struct Face {
    QFont font;
    QFontMetricsF metrics;
  };
  const Face& FaceOf(double points);

  QPainter& painter_;
  const QPaintDevice& device_;
  QSizeF size_;
  double unitsPerPoint_;
  std::map<double, Face> faces_;
};

// A PNG file of a picture: an image of the given size in pixels, white, at the
// given pixels per point. Saving writes the file beside its place and puts it
// there only when complete.
std::unique_ptr<PlotPictureFile> OpenPngPicture(const QString& path, int width, int height,
                                                double pixelsPerPoint);

}  // namespace rz
