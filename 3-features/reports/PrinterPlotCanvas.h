// A picture's canvas on a printed page: the printable area through the
// reports' Printer, in points (1/72 inch) from its top-left corner.
#pragma once

#include "reports/Printer.h"
#include "results/PlotCanvas.h"

namespace rz {

class PrinterPlotCanvas final : public PlotCanvas {
 public:
  // Sets the printer's scale to points over its printable area.
  explicit PrinterPlotCanvas(Printer& printer);

  double Width() const override { return width_; }
  double Height() const override { return height_; }
  double UnitsPerPoint() const override { return 1; }
  double ColumnWidth() const override;

  double TextWidth(std::string_view text, double points) override;
  double TextHeight(double points) override;
  void Text(double x, double y, std::string_view text, double points) override;
  void Polyline(const std::vector<CanvasPoint>& points, const Pen& pen) override;
  void FillPolygon(const std::vector<CanvasPoint>& points, Color fill) override;

 private:
  void UseFont(double points);

  Printer& printer_;
  double width_, height_;
};

}  // namespace rz
