/*
 * A PlotCanvas drawing onto a Printer in points. The constructor scales the printer so one user
 * unit is one point over the printable area. Points therefore pass through unchanged. Texts set
 * the font size and current position before printing, and polylines turn the pen's width in points
 * into whole device pixels and set the colour and style first.
 */
#include "reports/PrinterPlotCanvas.h"

#include <algorithm>
#include <cmath>

namespace rz {

namespace {

constexpr double kPointsPerInch = 72;
// Paper shows finer detail than a screen: series are thinned to half-point
// columns (144 to the inch).
constexpr double kPaperColumnPoints = 0.5;

// No conversion is needed, since the printer's units are already points.
std::vector<PagePoint> OnPage(const std::vector<CanvasPoint>& points) {
  std::vector<PagePoint> page;
  page.reserve(points.size());
  for (const CanvasPoint& p : points)
    page.push_back({p.x, p.y});
  return page;
}

// Solid, like any value not matched above, maps to a solid line.
LineStyle StyleOf(LineDash dash) {
  switch (dash) {
    case LineDash::Dashed:
      return LineStyle::Dash;
    case LineDash::Dotted:
      return LineStyle::Dot;
    case LineDash::Solid:
      break;
  }
  return LineStyle::Solid;
}

}  // namespace

// A 10 by 7.5 inch printable area gives a canvas 720 by 540 points.
PrinterPlotCanvas::PrinterPlotCanvas(Printer& printer)
    : printer_(printer),
      width_(printer.PrintableWidthInches() * kPointsPerInch),
      height_(printer.PrintableHeightInches() * kPointsPerInch) {
  printer_.Scale(0, 0, width_, height_);
}

double PrinterPlotCanvas::ColumnWidth() const {
  return kPaperColumnPoints;
}

// The size is set only when it differs from the one in force.
void PrinterPlotCanvas::UseFont(double points) {
  if (printer_.FontSize() != points) printer_.SetFontSize(points);
}

double PrinterPlotCanvas::TextWidth(std::string_view text, double points) {
  UseFont(points);
  return printer_.TextWidth(text);
}

double PrinterPlotCanvas::TextHeight(double points) {
  UseFont(points);
  // "Hg" stands for any text: one tall and one descending letter give the line's full height.
  return printer_.TextHeight("Hg");
}

void PrinterPlotCanvas::Text(double x, double y, std::string_view text, double points) {
  // An empty text neither moves the position nor begins a document.
  if (text.empty()) return;
  UseFont(points);
  printer_.CurrentX = x;
  printer_.CurrentY = y;
  // Print's line break moves the position, which does not matter, as each text sets its own
  // position first.
  printer_.Print(text);
}

void PrinterPlotCanvas::Polyline(const std::vector<CanvasPoint>& points, const Pen& pen) {
  // The printer's lines are whole device pixels wide, at least one.
  const double pixels = pen.widthPoints / kPointsPerInch * printer_.PixelsPerInch();
  printer_.SetDrawWidth(std::max(1, static_cast<int>(std::lround(pixels))));
  printer_.SetDrawColor(pen.color);
  printer_.SetDrawStyle(StyleOf(pen.dash));
  printer_.Polyline(OnPage(points));
}

void PrinterPlotCanvas::FillPolygon(const std::vector<CanvasPoint>& points, Color fill) {
  printer_.FillPolygon(OnPage(points), fill);
}

}  // namespace rz
