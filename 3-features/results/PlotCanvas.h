// What a picture is drawn on: a widget or an image through QPainter, a page
// through the reports' Printer, or a recording in the tests. The picture is
// laid out once and drawn through this one interface on every surface, so
// that the screen, a PNG file, paper and a PDF file show the same thing.
//
// Positions are in the canvas's own units from its top-left corner, y down;
// sizes of text and line widths are in points and the canvas says how many of
// its units a point is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/Controls.h"

namespace rz {

struct CanvasPoint {
  double x = 0, y = 0;
  bool operator==(const CanvasPoint&) const = default;
};

enum class LineDash { Solid, Dashed, Dotted };

struct Pen {
  Color color = kBlack;
  double widthPoints = 1;
  LineDash dash = LineDash::Solid;
};

class PlotCanvas {
 public:
  PlotCanvas() = default;
  PlotCanvas(const PlotCanvas&) = delete;
  PlotCanvas& operator=(const PlotCanvas&) = delete;
  virtual ~PlotCanvas() = default;

  // The drawing area, in canvas units.
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  // Canvas units per point (1/72 inch): text sizes, line widths and margins
  // scale with it.
  virtual double UnitsPerPoint() const = 0;
  // The width of the finest detail the surface shows (a pixel of a screen or
  // an image), in canvas units: series are thinned to columns this wide.
  virtual double ColumnWidth() const = 0;

  // Text metrics of the canvas's sans face, in canvas units.
  virtual double TextWidth(std::string_view text, double points) = 0;
  virtual double TextHeight(double points) = 0;

  // A text with its top-left corner at (x, y), in black.
  virtual void Text(double x, double y, std::string_view text, double points) = 0;
  // Connected straight lines through the points (two points: one line).
  virtual void Polyline(const std::vector<CanvasPoint>& points, const Pen& pen) = 0;
  // A shape filled with a colour, without an outline.
  virtual void FillPolygon(const std::vector<CanvasPoint>& points, Color fill) = 0;
};

// A canvas that becomes a picture file once drawn.
class PlotPictureFile : public PlotCanvas {
 public:
  // Writes the picture at its path, replacing the file there only when the
  // whole picture has been written; false with the reason when it cannot be.
  virtual bool Save(std::string& problem) = 0;
};

}  // namespace rz
