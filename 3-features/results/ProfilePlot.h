// The pipe profile plot of the design on show, as data that no toolkit draws:
// the design's title line, and two panels over the stations of the pipe.
//
// Heights: the surveyed ground, the designed pipe crown of the slope designs,
// and the water surface in the pipe (the crown the design ran on plus the
// head), with the head between them shaded. In rod-reading mode the survey
// holds rod readings, which grow downwards; the panel shows them negated as
// relative heights, so that higher ground is drawn higher.
//
// Flows: every watered furrow's flow against its target flow, and a mark on
// each furrow of the low quarter that the distribution uniformity averages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "results/PlotCanvas.h"

namespace rz {

class frmMain;

struct PlotPoint {
  double x = 0, y = 0;  // station (ft), value in the panel's unit
  bool operator==(const PlotPoint&) const = default;
};

// Connected stretches of a line; a stretch ends where the line has no value
// (a dry stretch of the pipe, a furrow without a target).
using PlotRuns = std::vector<std::vector<PlotPoint>>;

struct PlotSeries {
  std::string legend;
  Pen pen;
  PlotRuns runs;
};

// A shaded area between two lines over the same stations.
struct PlotBand {
  std::string legend;
  Color fill = kWhite;
  std::vector<PlotPoint> lower, upper;  // equal stations, point by point
};

// Points marked with a small filled square.
struct PlotMarks {
  std::string legend;
  Color fill = kBlack;
  std::vector<PlotPoint> points;
};

struct PlotPanel {
  std::string title;  // the value axis's title, with its unit
  std::optional<PlotBand> band;
  std::vector<PlotSeries> series;
  std::optional<PlotMarks> marks;
  // The values shown: every value drawn, widened where they spread less than
  // the panel's least span (a foot of height, a tenth of the largest flow).
  double low = 0, high = 0;
};

struct ProfilePlot {
  bool hasResults = false;
  // The pieces of the title line: name, location, date, kind and pipe, GPM,
  // distribution uniformity (empty pieces left out).
  std::vector<std::string> title;
  std::string stationTitle;
  double stationLow = 0, stationHigh = 0;
  PlotPanel heights, flows;
};

// A picture file of the plot (PNG): its size in pixels, drawn at this many
// pixels per point so that its texts read well on today's screens.
inline constexpr int kProfilePictureWidth = 1600;
inline constexpr int kProfilePictureHeight = 1000;
inline constexpr double kProfilePicturePixelsPerPoint = 2;

// Axis titles.
inline constexpr const char* kStationAxisTitle = "Station (ft)";
inline constexpr const char* kElevationAxisTitle = "Elevation (ft)";
inline constexpr const char* kRelativeHeightAxisTitle = "Relative height (ft)";
inline constexpr const char* kFlowAxisTitle = "Furrow flow (GPM)";

// The profile of the design held by the window, as the results view shows it:
// results of a run or of an opened file. A window without results
// (PointCount 0) gives a plot without results.
ProfilePlot MakeProfilePlot(const frmMain& f);

}  // namespace rz
