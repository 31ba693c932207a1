// The pipe profile plot of the design on show, as data that no toolkit draws:
// the design's title block, three panels over the stations of the pipe and a
// band of what was built where.
//
// Heights: the surveyed ground, the designed pipe crown of the slope designs,
// and the water surface in the pipe (the crown the design ran on plus the
// head), with the head between them shaded; a slope design's break station is
// marked on its crown. In rod-reading mode the survey holds rod readings,
// which grow downwards; the panel shows them negated as relative heights, so
// that higher ground is drawn higher.
//
// Head: the head along the pipe on its own axis from 0, the target head as a
// line, and the highest and lowest head marked with their values and
// stations, as the summary panel gives them.
//
// Flows: every watered furrow's flow over its target flow (the quantity the
// uniformity is built from) on an axis from 0 with a line at 1.0, a mark on
// each furrow of the low quarter that the uniformity averages, and a second
// axis in GPM: the flow of a furrow of the mean length.
//
// Built: runs of equal hole size (gate opening on rigid pipe), the stations
// where the pipe diameter changes, and the survey's stations.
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

// A level across the whole panel (a target).
struct PlotLevel {
  std::string legend;
  Pen pen;
  double value = 0;
};

// A point marked and labelled with a text beside it.
struct PlotLabel {
  PlotPoint at;
  std::string text;
  Color fill = kBlack;
};

// A second value axis on the right: its values are the panel's times factor.
struct PlotSecondAxis {
  std::string title;
  double factor = 1;
};

struct PlotPanel {
  std::string title;  // the value axis's title, with its unit
  std::optional<PlotBand> band;
  std::vector<PlotSeries> series;
  std::optional<PlotMarks> marks;
  std::vector<PlotLevel> levels;
  std::vector<PlotLabel> labels;
  std::optional<PlotSecondAxis> second;
  // The values shown: every value drawn, widened where they spread less than
  // the panel's least span (a foot of height, a tenth of the largest flow).
  // A panel from zero starts its axis at 0 exactly.
  double low = 0, high = 0;
  bool fromZero = false;
};

// A stretch of the pipe built alike: its stations, the text that names it
// and its colour.
struct PlotRun {
  double from = 0, to = 0;
  std::string label;
  Color fill = kWhite;
  // The furrows of the run, first and last point, as the hole summary lists
  // them.
  int firstPoint = 0, lastPoint = 0, furrows = 0;
};

// A station marked along the band, with an optional text.
struct PlotTick {
  double station = 0;
  std::string label;
};

struct PlotBuilt {
  std::string title;  // what the runs are: hole sizes or gate openings
  std::vector<PlotRun> runs;
  std::vector<PlotTick> pipeChanges;  // the new diameter, from each change on
  std::vector<PlotTick> surveyStations;
};

struct ProfilePlot {
  bool hasResults = false;
  // A survey as typed (no design): the heights panel and the band alone.
  bool survey = false;
  // The pieces of the title line: name, location, date, kind and pipe, GPM,
  // distribution uniformity (empty pieces left out).
  std::vector<std::string> title;
  // The design's own figures, a second title line: inlet head, total flow,
  // and the crown slope(s) and break station of the slope designs.
  std::vector<std::string> figures;
  std::string stationTitle;
  // The stations shown: the whole pipe, or a part of it (zoomed) shown
  // exactly from edge to edge, with the lines cut at its ends.
  double stationLow = 0, stationHigh = 0;
  bool zoomed = false;
  // A station picked out across the panels (the results grid's row).
  std::optional<double> highlight;
  PlotPanel heights, head, flows;
  PlotBuilt built;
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
inline constexpr const char* kHeadAxisTitle = "Head (ft)";
inline constexpr const char* kFlowAxisTitle = "Flow / target";
inline constexpr const char* kFlowGpmAxisTitle = "Furrow flow (GPM)";
inline constexpr const char* kNormalisedGpmAxisTitle = "Flow of a mean-length furrow (GPM)";
inline constexpr const char* kLowQuarterLegend = "Low-quarter furrows (DU)";

// The profile of the design held by the window, as the results view shows it:
// results of a run or of an opened file. A window without results
// (PointCount 0) gives a plot without results.
ProfilePlot MakeProfilePlot(const frmMain& f);

// The survey as it stands on the input screen, without a design run: the
// ground (rod readings negated) at each row with a station and a height, the
// survey's stations, and the pipe diameters and hole sizes as far as typed. A
// survey without two stations gives a plot with only its note.
ProfilePlot MakeSurveyPlot(const frmMain& f);

inline constexpr const char* kSurveyPlotTitle = "Survey as typed (no design run)";

}  // namespace rz
