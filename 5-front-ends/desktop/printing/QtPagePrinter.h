// The reports' printer drawn with QPainter on a paged Qt device: a PDF file or
// a printer chosen in the print dialog. Text is set in Liberation Sans (the
// metrics of the usual Windows printer face the report layout was made for),
// or the closest sans face the system has.
//
// The complete report of the largest design sets some 63,000 cell texts on
// 106 pages; drawn one by one, shaping each text took a fifth of the report's
// time and each text's own graphics state half of the PDF content, which is
// compressed. So each distinct text is laid out once per size (its glyphs and
// their places kept), and the texts that follow one another between two lines
// go to the device as one run of glyphs, each glyph at the place the text's
// own drawing would give it; a text is measured from the same layout.
// bench_report_pdf, complete report of the largest design: 344 ms of CPU and
// 803 kB before, 135 ms and 283 kB after.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <map>
#include <string>
#include <unordered_map>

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
  double MeasureLineHeight(double points) override;
  void DrawText(double x, double y, std::string_view text, double points) override;
  void DrawLine(double x1, double y1, double x2, double y2, const Stroke& stroke) override;
  void DrawPolyline(const std::vector<PagePoint>& inches, const Stroke& stroke) override;
  void DrawFilledPolygon(const std::vector<PagePoint>& inches, Color fill) override;
  double DevicePixelsPerInch() const override { return kPrintDevicePixelsPerInch; }

  // Starts painting on the device (a fresh painter: default font and pen).
  bool BeginPainting();
  // Draws the texts still waiting to be drawn; before a page is turned or the
  // painting ends. DiscardTexts drops them.
  void FlushTexts();
  void DiscardTexts();

  QPainter painter_;

 private:
  struct Face {
    QFont font;
    QFontMetricsF metrics;
    // Each text laid out once: its glyph runs with the text's top-left corner
    // at (0, 0), and its advance (device pixels).
    struct LaidOutText {
      QList<QGlyphRun> runs;
      double advance = 0;
    };
    std::unordered_map<std::string, LaidOutText> laidOut;
  };
  // Glyphs waiting to be drawn, all in one font.
  struct PendingGlyphs {
    QRawFont font;
    QList<quint32> indexes;
    QList<QPointF> positions;
  };
  Face& FaceOf(double points);
  const Face::LaidOutText& LaidOut(Face& face, std::string_view text);
  void UseStroke(const Stroke& stroke);

  QPaintDevice& device_;
  Extent printable_;
  std::map<double, Face> faces_;
  PendingGlyphs pending_;
  // The pen on the painter; texts are drawn with a black one.
  bool painterPenKnown_ = false;
  Stroke painterStroke_;
};

}  // namespace rz
