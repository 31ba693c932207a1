// The reports' printer drawn with QPainter on a paged Qt device: a PDF file or
// a printer chosen in the print dialog. Text is set in Liberation Sans (the
// metrics of the usual Windows printer face the report layout was made for),
// or the closest sans face the system has.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <map>

#include "reports/Printer.h"

namespace rz {

// Device pixels per inch of every Qt output, so that a line width of N
// device pixels is N / 300 inch on paper and in a PDF alike.
inline constexpr int kPrintDevicePixelsPerInch = 300;

// The face of printed texts and pictures: Liberation Sans (the metrics of the
// usual Windows printer face the report layout was made for), or the closest
// sans face the system has.
inline constexpr const char* kPrintFace = "Liberation Sans";

class QtPagePrinter : public Printer {
 public:
  ~QtPagePrinter() override;

 protected:
  // The device must outlive the printer; its printable area in inches.
  QtPagePrinter(QPaintDevice& device, QRectF printableInches);

  Extent PrintableArea() const override;
  Extent MeasureText(std::string_view text, double points) override;
  void DrawText(double x, double y, std::string_view text, double points) override;
  void DrawLine(double x1, double y1, double x2, double y2, const Stroke& stroke) override;
  void DrawPolyline(const std::vector<PagePoint>& inches, const Stroke& stroke) override;
  void DrawFilledPolygon(const std::vector<PagePoint>& inches, Color fill) override;
  double DevicePixelsPerInch() const override { return kPrintDevicePixelsPerInch; }

  // Starts painting on the device (a fresh painter: default font and pen).
  bool BeginPainting();

  QPainter painter_;

 private:
  struct Face {
    QFont font;
    QFontMetricsF metrics;
  };
  const Face& FaceOf(double points);
  void UseStroke(const Stroke& stroke);

  QPaintDevice& device_;
  Extent printable_;
  std::map<double, Face> faces_;
  double painterFontPoints_ = 0;
  // The pen on the painter; texts are drawn with a black one.
  bool painterPenKnown_ = false;
  Stroke painterStroke_;
};

}  // namespace rz
