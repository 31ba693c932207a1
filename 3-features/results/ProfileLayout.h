// The profile plot laid out on a canvas of a given size: where every title,
// label, line and shape goes, in the canvas's units. Long series are thinned
// to the canvas's columns (every column keeps its extremes), so a mile of pipe
// with a hole every foot draws as fast as a short one.
#pragma once

#include <string>
#include <vector>

#include "results/PlotAxis.h"
#include "results/PlotCanvas.h"
#include "results/ProfilePlot.h"

namespace rz {

struct PlotRect {
  double left = 0, top = 0, width = 0, height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

struct FrameText {
  double x = 0, y = 0;  // top-left corner
  std::string text;
  double points = 0;
};

struct FrameLine {
  std::vector<CanvasPoint> points;
  Pen pen;
};

struct FrameShape {
  std::vector<CanvasPoint> points;
  Color fill = kBlack;
};

// One series on the canvas: its thinned runs, and a dot for each run of a
// single point (a line through one point would not show).
struct SeriesFrame {
  std::vector<FrameLine> lines;
  std::vector<FrameShape> dots;
};

struct PanelFrame {
  PlotRect area;    // inside the axes
  AxisTicks ticks;  // of the value axis
  // Of the second value axis on the right, in its own values (none without).
  AxisTicks secondTicks;
  std::vector<FrameLine> grid;
  std::vector<FrameShape> band;
  std::vector<SeriesFrame> series;  // as the panel's series
  std::vector<FrameLine> levels;    // as the panel's levels
  std::vector<FrameShape> marks;
  std::vector<FrameShape> labelMarks;  // as the panel's labels
  std::vector<FrameLine> axes;         // the frame and its ticks

  // The canvas y of a value of the panel (of its left axis).
  double YOf(double value) const;
  // The value of the left axis at a canvas y.
  double ValueAt(double y) const;
};

// The band of what was built where: a box per run, the pipe-diameter changes
// as lines across it, the survey stations as ticks at its foot.
struct BuiltFrame {
  PlotRect area;
  std::vector<FrameShape> runs;  // as the plot's runs
  std::vector<FrameLine> pipeChanges;
  std::vector<FrameLine> surveyTicks;
  std::vector<FrameLine> axes;
};

struct ProfileFrame {
  double width = 0, height = 0;
  bool hasResults = false;
  AxisTicks stationTicks;
  // The stations shown, from the left to the right edge of the panels.
  double stationLow = 0, stationHigh = 0;
  PanelFrame heights, head, flows;
  BuiltFrame built;
  // The picked-out station: a line down the panels and the band.
  std::vector<FrameLine> highlight;
  std::vector<FrameLine> legendLines;
  std::vector<FrameShape> legendShapes;
  // Titles, tick labels, legend texts, or the note of a plot without results.
  std::vector<FrameText> texts;
};

// The canvas x of a station, and the station at a canvas x.
double XOfStation(const ProfileFrame& frame, double station);
double StationAtX(const ProfileFrame& frame, double x);

// Lays the plot out on the canvas's area with the canvas's text metrics.
ProfileFrame LayOutProfile(const ProfilePlot& plot, PlotCanvas& canvas);

// Draws a laid-out plot: grids, shading, series, marks, axes, then texts.
void DrawProfile(const ProfileFrame& frame, PlotCanvas& canvas);

// Lays the plot out on the canvas and draws it.
void DrawProfilePlot(const ProfilePlot& plot, PlotCanvas& canvas);

}  // namespace rz
