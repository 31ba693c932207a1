// The pipe profile plot: the plotted values against the design's, in both
// reading modes; thinning that keeps every column's extremes; round ticks
// that cover the data; the low-quarter marks; and designs at the edges
// (dry stretches, rigid pipe, a single point) laid out on every surface
// without anything outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "engine/DesignRun.h"
#include "engine/LowQuarter.h"
#include "engine/Numbers.h"
#include "files/FileCommands.h"
#include "fixtures/HandMadeDesign.h"
#include "fixtures/LoadedWindow.h"
#include "fixtures/RecordingCanvas.h"
#include "fixtures/RecordingPrinter.h"
#include "fixtures/SmallDesign.h"
#include "reports/HoleSummaryReport.h"
#include "reports/ProfileReport.h"
#include "results/DesignTitle.h"
#include "results/PlotDecimation.h"
#include "results/ProfileLayout.h"
#include "results/ProfilePlot.h"

namespace rz {
namespace {

using test::LoadedWindow;
using test::RecordingCanvas;
using test::RecordingPrinter;
using test::TestWindow;

// Folder of the saved design and defaults files read by the tests below: the path in
// RIDARAZ_FIXTURES with "/designs/" appended, so a bare file name can be joined straight onto it.
const std::string kDesigns = std::string(RIDARAZ_FIXTURES) + "/designs/";

// Flattens a series' separate stretches of line into one list in stretch order, so a test can
// compare a whole series without caring where the breaks fall; no runs gives an empty list.
std::vector<PlotPoint> Joined(const PlotRuns& runs) {
  std::vector<PlotPoint> all;
  for (const auto& run : runs)
    all.insert(all.end(), run.begin(), run.end());
  return all;
}

// Linear search over the panel's series by legend text, returning the first match or null when no
// legend matches; callers that dereference the result without a check rely on the legend being
// present.
const PlotSeries* SeriesNamed(const PlotPanel& panel, const std::string& legend) {
  for (const PlotSeries& series : panel.series)
    if (series.legend == legend) return &series;
  return nullptr;
}

// A design of the given kind on the small layout, run as the Design menu runs
// it, with the survey's second column read in the given mode.
bool RunSmallDesign(TestWindow& w, int kind, const char* mode) {
  // The survey rows go in before the reading mode, and both before the design command, so the run
  // reads the second column in the mode given here.
  test::SmallSurvey(w);
  w.f.txtInfo[kReadingModeField].SetText(mode);
  RunDesignCommand(w.f, kind);
  // A visible results grid is taken as the sign that the run reached its results; a run that stops
  // early leaves it hidden and the callers' ASSERT_TRUE fails.
  return w.f.Grid2.Visible;
}

// One design kind and reading mode, with a name that SCOPED_TRACE attaches to any failure inside
// the loop.
struct ModeCase {
  const char* name;
  int kind;
  const char* mode;
};
// Both reading modes and three kinds; only the two slope kinds are expected to draw a designed
// crown series.
constexpr ModeCase kModeCases[] = {
    {"planned, elevations", kPlannedDesign, "E"},
    {"planned, rod readings", kPlannedDesign, "R"},
    {"constant slope, elevations", kConstantSlope, "E"},
    {"dual slope, rod readings", kDualSlope, "R"},
};

TEST(ProfilePlot, PlottedPointsAreTheDesignsStationsHeightsHeadsAndFlows) {
  for (const ModeCase& c : kModeCases) {
    SCOPED_TRACE(c.name);
    TestWindow w;
    ASSERT_TRUE(RunSmallDesign(w, c.kind, c.mode));
    const DesignState& ds = w.ds;
    const ProfilePlot plot = MakeProfilePlot(w.f);
    ASSERT_TRUE(plot.hasResults);

    // In rod-reading mode every height is negated, so a larger reading plots lower: a reading of
    // 5.0 plots at -5.0, while an elevation of 5.0 plots at 5.0.
    const bool elevations = std::string(c.mode) == "E";
    const double sign = elevations ? 1 : -1;
    const bool slope = c.kind == kConstantSlope || c.kind == kDualSlope;
    EXPECT_EQ(plot.heights.title, elevations ? "Elevation (ft)" : "Relative height (ft)");
    EXPECT_EQ(plot.head.title, "Head (ft)");
    EXPECT_EQ(plot.flows.title, "Flow / target");
    EXPECT_EQ(plot.stationTitle, "Station (ft)");
    EXPECT_EQ(plot.stationLow, ds.PointStation[1]);
    EXPECT_EQ(plot.stationHigh, ds.PointStation[ds.PointCount]);

    const PlotSeries* ground = SeriesNamed(plot.heights, "Surveyed ground");
    const PlotSeries* crown = SeriesNamed(plot.heights, "Designed pipe crown");
    const PlotSeries* water = SeriesNamed(plot.heights, "Water surface");
    ASSERT_TRUE(ground && water);
    EXPECT_EQ(crown != nullptr, slope);
    std::vector<PlotPoint> wantGround, wantCrown, wantWater;
    for (int p = 1; p <= ds.PointCount; ++p) {
      const double station = ds.PointStation[p];
      // The water surface rides on the designed crown for slope designs and on the surveyed ground
      // otherwise, and then adds the head: crown 90.5 with head 2 gives 92.5; the same crown read
      // as a rod reading gives -90.5 + 2 = -88.5.
      const double crownOfRun = sign * (slope ? ds.CrownElev[p] : ds.PointElev[p]);
      wantGround.push_back({station, sign * ds.PointElev[p]});
      wantCrown.push_back({station, sign * ds.CrownElev[p]});
      wantWater.push_back({station, crownOfRun + ds.PointHead[p]});
    }
    EXPECT_EQ(Joined(ground->runs), wantGround);
    if (crown) {
      EXPECT_EQ(Joined(crown->runs), wantCrown);
    }
    EXPECT_EQ(Joined(water->runs), wantWater);
    // The shaded band's upper edge must be the water surface itself, point for point.
    ASSERT_TRUE(plot.heights.band.has_value());
    EXPECT_EQ(plot.heights.band->upper, wantWater);

    // Every furrow's flow over its target, on an axis from 0 with the
    // target at 1.0; the head along the pipe on its own axis from 0.
    std::vector<PlotPoint> wantRatios, wantHeads;
    for (int p = 1; p <= ds.PointCount; ++p) {
      wantHeads.push_back({ds.PointStation[p], ds.PointHead[p]});
      // Points without a target flow have no ratio, so the ratio series can hold fewer points than
      // the head series.
      if (ds.TargetFurrowFlow[p] > 0)
        wantRatios.push_back({ds.PointStation[p], double{ds.HoleFlow[p]} / ds.TargetFurrowFlow[p]});
    }
    // More than ten ratios makes sure the comparison below is not passing on an almost empty
    // series.
    ASSERT_GT(wantRatios.size(), 10u);
    EXPECT_EQ(Joined(SeriesNamed(plot.flows, "Furrow flow / target")->runs), wantRatios);
    ASSERT_EQ(plot.flows.levels.size(), 1u);
    EXPECT_EQ(plot.flows.levels[0].value, 1.0);
    EXPECT_EQ(plot.flows.low, 0);
    EXPECT_EQ(Joined(SeriesNamed(plot.head, "Head")->runs), wantHeads);
    EXPECT_EQ(plot.head.low, 0);
    // Width, height, units per point and column width, in the order the Surface table at the end
    // of the file uses.
    RecordingCanvas canvas(1600, 1000, 2, 1);
    const ProfileFrame frame = LayOutProfile(plot, canvas);
    EXPECT_EQ(frame.flows.ticks.Low(), 0);
    EXPECT_EQ(frame.head.ticks.Low(), 0);
    EXPECT_GE(frame.flows.ticks.High(), 1.0);
    // The GPM stays readable on the right axis: the flow of a furrow of the
    // mean length, the ratio times the mean target flow.
    ASSERT_TRUE(plot.flows.second.has_value());
    // The right axis turns a ratio back into GPM by this factor; with the 300 GPM the title
    // reports spread over, say, 60 furrows, a ratio of 1.0 reads as 5 GPM.
    EXPECT_NEAR(plot.flows.second->factor, 300.0 / ds.FurrowCount, 0.01);
    EXPECT_FALSE(frame.flows.secondTicks.values.empty());

    // The extents hold every value drawn.
    for (const PlotPoint& p : wantWater) {
      EXPECT_LE(plot.heights.low, p.y);
      EXPECT_GE(plot.heights.high, p.y);
    }

    const std::vector<std::string> title = plot.title;
    EXPECT_NE(std::find(title.begin(), title.end(), DesignTitle(ds)), title.end());
    EXPECT_NE(std::find(title.begin(), title.end(), "GPM: 300"), title.end());
    EXPECT_EQ(title.back(), "Distribution Uniformity = " + ShortestText(ds.DistUniformity));
    // The design's own figures.
    const std::vector<std::string>& figures = plot.figures;
    // The first figure is the head at the first point, that is, at the inlet; the second is the
    // run's calculated flow.
    EXPECT_EQ(figures[0], "Inlet head = " + FormatPattern(ds.PointHead[1], "##0.00") + " ft");
    EXPECT_EQ(figures[1], "Total flow = " + FormatPattern(ds.CalcGpm, "####0") + " GPM");
    // The slope kinds add a third figure, the crown slope line that the slope test below checks
    // word for word.
    EXPECT_EQ(figures.size(), slope ? 3u : 2u);
  }
}

TEST(ProfilePlot, RodReadingsDrawTheMirrorOfElevations) {
  // The same figures read as rod readings are drawn upside down.
  TestWindow e, r;
  ASSERT_TRUE(RunSmallDesign(e, kPlannedDesign, "E"));
  ASSERT_TRUE(RunSmallDesign(r, kPlannedDesign, "R"));
  const ProfilePlot plotE = MakeProfilePlot(e.f), plotR = MakeProfilePlot(r.f);
  const PlotSeries* groundE = SeriesNamed(plotE.heights, "Surveyed ground");
  const PlotSeries* groundR = SeriesNamed(plotR.heights, "Surveyed ground");
  // The elevation plot's ground line with every y negated is exactly what the rod-reading plot
  // must draw.
  std::vector<PlotPoint> mirrored = Joined(groundE->runs);
  for (PlotPoint& p : mirrored)
    p.y = -p.y;
  EXPECT_EQ(Joined(groundR->runs), mirrored);

  // One field surveyed both ways (readings taken from an instrument at
  // elevation 100): the same picture, 100 ft lower, with the same heads, and
  // flows as close as the end-head search converges on the inflow.
  constexpr double kConvergenceShare = 0.0005;
  // Builds a three-row field and runs it; the first and last heights are passed in so the same
  // field can be typed as elevations or as rod readings.
  auto survey = [](TestWindow& w, const char* first, const char* last, const char* mode) {
    w.Row(1, {"0", first, "", "", "8", "", "", "10"});
    w.Row(2, {"100", "", "800", "5", "", "3/4", "1", ""});
    w.Row(3, {"300", last, "800", "", "", "3/4", "", ""});
    w.Info("300", "2", mode);
    mnuDesignField_Click(w.f);
    return w.f.Grid2.Visible.get();
  };
  TestWindow elev, rod;
  // Readings from an instrument at 100 are 100 minus the elevation: 10.00 becomes 90.00 and 9.20
  // becomes 90.80.
  ASSERT_TRUE(survey(elev, "10.00", "9.20", "E"));
  ASSERT_TRUE(survey(rod, "90.00", "90.80", "R"));
  const ProfilePlot pe = MakeProfilePlot(elev.f), pr = MakeProfilePlot(rod.f);
  for (const char* name : {"Surveyed ground", "Water surface"}) {
    const auto a = Joined(SeriesNamed(pe.heights, name)->runs);
    // A rod reading plots as its negative, so elevation 10.00 (reading 90.00) plots at -90.00,
    // which is the elevation less 100; the loop checks this for every point within 0.001 ft.
    const auto b = Joined(SeriesNamed(pr.heights, name)->runs);
    ASSERT_EQ(a.size(), b.size()) << name;
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].x, b[i].x);
      EXPECT_NEAR(a[i].y - 100, b[i].y, 1e-3) << name << " " << i;
    }
  }
  const auto flowsE = Joined(SeriesNamed(pe.flows, "Furrow flow / target")->runs);
  const auto flowsR = Joined(SeriesNamed(pr.flows, "Furrow flow / target")->runs);
  ASSERT_EQ(flowsE.size(), flowsR.size());
  // The tolerance scales with each flow, so small and large ratios are held to the same share.
  for (size_t i = 0; i < flowsE.size(); ++i)
    EXPECT_NEAR(flowsE[i].y, flowsR[i].y, flowsE[i].y * kConvergenceShare);
}

// Checks a thinned line against the full one: the thinned points are points
// of the line in their order, at most four a column, with the first and last
// kept, and each column's lowest and highest y the same.
void ExpectColumnsKeepTheirExtremes(const std::vector<CanvasPoint>& full,
                                    const std::vector<CanvasPoint>& thinned, double origin,
                                    double column) {
  // The line's first and last points must survive, so the thinned line spans the same stations as
  // the full one.
  ASSERT_FALSE(thinned.empty());
  EXPECT_EQ(thinned.front(), full.front());
  EXPECT_EQ(thinned.back(), full.back());
  // One pass over the full line: each thinned point is searched for from where the last one was
  // found, which proves the thinned points keep the line's order.
  size_t at = 0;
  for (const CanvasPoint& p : thinned) {
    while (at < full.size() && !(full[at] == p))
      ++at;
    ASSERT_LT(at, full.size()) << "not a point of the line, or out of order";
  }
  struct Span {
    double low = INFINITY, high = -INFINITY;
    int count = 0;
  };
  auto spans = [&](const std::vector<CanvasPoint>& line) {
    std::map<double, Span> byColumn;
    for (const CanvasPoint& p : line) {
      // Column index counted from the origin: with origin 10 and columns 0.5 wide, x = 11.3 falls
      // in column floor(2.6) = 2.
      Span& s = byColumn[std::floor((p.x - origin) / column)];
      s.low = std::min(s.low, p.y), s.high = std::max(s.high, p.y), ++s.count;
    }
    return byColumn;
  };
  const auto want = spans(full), got = spans(thinned);
  // The same set of columns on both sides means no column of the full line was dropped entirely.
  ASSERT_EQ(want.size(), got.size());
  for (const auto& [index, span] : want) {
    const Span& g = got.at(index);
    EXPECT_EQ(g.low, span.low) << "column " << index;
    EXPECT_EQ(g.high, span.high) << "column " << index;
    // Each column may keep up to four points while still holding its lowest and highest y.
    EXPECT_LE(g.count, 4);
  }
}

TEST(ProfilePlotThinning, KeepsTheLowestAndHighestOfEveryColumn) {
  // A fixed seed makes each run draw the same random line, so a failure can be reproduced.
  std::mt19937 random(20240514);
  std::uniform_real_distribution<double> step(0, 0.7), jump(-30, 30);
  for (double column : {1.0, 0.5, 3.0}) {
    std::vector<CanvasPoint> line;
    double x = 10.25, y = 200;
    for (int i = 0; i < 5000; ++i) {
      line.push_back({x, y});
      // Every 97th step adds nothing to x, so some neighbouring points share a station; the first
      // two points already do, since i = 0 qualifies.
      x += i % 97 == 0 ? 0 : step(random);  // some points share their station
      y += jump(random);
    }
    SCOPED_TRACE(column);
    // The origin 10 lies just left of the first x (10.25), so columns are counted from the panel
    // edge and not from the first point.
    ExpectColumnsKeepTheirExtremes(line, DecimateColumns(line, 10, column), 10, column);
  }
  // Short lines are drawn as they are.
  const std::vector<CanvasPoint> four = {{0, 0}, {0.1, 5}, {0.2, -5}, {0.3, 1}};
  // Four points fit the per-column limit, so they come back unchanged.
  EXPECT_EQ(DecimateColumns(four, 0, 1), four);
}

// The largest layout: a mile of pipe with a hole every foot.
bool RunLargestDesign(TestWindow& w) {
  // Twenty intervals of 264 ft make 5280 ft; with a hole every foot that gives the 5281 points,
  // station 0 through 5280, that the return value checks for.
  constexpr int kRows = 21, kStationStep = 264;
  for (int r = 1; r <= kRows; ++r) {
    const std::string station = std::to_string((r - 1) * kStationStep);
    // A rolling field, so that the ground line has extremes to keep.
    const std::string elevation = FormatPattern(100 + 0.4 * std::sin(r * 1.7), "0.00");
    w.Row(r, {station.c_str(), elevation.c_str(), "800", "1", "12", "1/8", "1", "10"});
  }
  w.Info("1500", "2");
  // Any question the run asks is answered Yes; every message text the platform recorded is then
  // reported as a separate failure.
  w.platform.defaultAnswer = MsgResult::Yes;
  RunDesignCommand(w.f, kPlannedDesign);
  for (const auto& text : w.platform.MessageTexts())
    ADD_FAILURE() << text;
  return w.f.Grid2.Visible && w.ds.PointCount >= 5281;
}

TEST(ProfilePlotThinning, TheLargestDesignKeepsEveryColumnsExtremesAt1600Pixels) {
  TestWindow w;
  ASSERT_TRUE(RunLargestDesign(w));
  const ProfilePlot plot = MakeProfilePlot(w.f);
  RecordingCanvas canvas(1600, 1000, 2);
  const ProfileFrame frame = LayOutProfile(plot, canvas);

  auto check = [&](const PlotPanel& plotPanel, const PanelFrame& panel, const std::string& name) {
    SCOPED_TRACE(name);
    const PlotSeries* series = SeriesNamed(plotPanel, name);
    ASSERT_NE(series, nullptr);
    // The frame's series sit in the same order as the plot panel's, so the series' position in the
    // panel's vector picks its drawn lines.
    const size_t index = static_cast<size_t>(series - plotPanel.series.data());
    const auto& lines = panel.series[index].lines;
    ASSERT_EQ(lines.size(), series->runs.size());
    const AxisTicks& xt = frame.stationTicks;
    const PlotRect& a = panel.area;
    for (size_t run = 0; run < lines.size(); ++run) {
      std::vector<CanvasPoint> full;
      for (const PlotPoint& p : series->runs[run]) {
        // Maps a point the way the layout does: station from the low tick at the area's left to
        // the high tick at its right, value from the low tick at the bottom to the high tick at
        // the top; with ticks 0 to 6000 and an area from 100 to 1500, station 3000 lands at 800.
        full.push_back(
            {a.left + (p.x - xt.Low()) / (xt.High() - xt.Low()) * (a.Right() - a.left),
             a.Bottom() + (p.y - panel.ticks.Low()) / (panel.ticks.High() - panel.ticks.Low()) *
                              (a.top - a.Bottom())});
      }
      // The canvas' column width is the one the thinning works in, so each column's extremes are
      // checked at the drawn resolution.
      ExpectColumnsKeepTheirExtremes(full, lines[run].points, a.left, canvas.ColumnWidth());
      // A mile of points thinned to what 1600 pixels show.
      EXPECT_LT(lines[run].points.size(), 4 * 1600u);
      EXPECT_LT(lines[run].points.size(), full.size());
    }
  };
  check(plot.heights, frame.heights, "Surveyed ground");
  check(plot.heights, frame.heights, "Water surface");
  check(plot.head, frame.head, "Head");
  check(plot.flows, frame.flows, "Furrow flow / target");
}

bool IsRoundStep(double step) {
  // The decade is the power of ten at or below the step; the 1e-9 nudge keeps exact powers such as
  // 1000, whose log10 can come out just under 3, in their own decade.
  const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  // Round steps have a mantissa of 1, 2 or 5: 500 gives 5 and passes, 250 gives 2.5 and fails.
  const double mantissa = step / decade;
  return std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
         std::fabs(mantissa - 5) < 1e-9;
}

TEST(ProfilePlotTicks, AreRoundAndCoverTheData) {
  struct Case {
    double low, high;
    int maxIntervals;
  };
  // Besides ordinary spans the cases include data without a spread (7.5 to 7.5, 0 to 0, -3 to -3),
  // a reversed pair (5 then 4), a tiny spread near 100 and a span over six decades.
  const Case cases[] = {
      {0, 3940, 10},    {0, 210, 12},      {9.8, 10.0, 6},         {-90.2, -88.05, 8},
      {-5.4, -1.9, 10}, {103.6, 107.7, 5}, {3.58, 5.14, 4},        {0.0004, 0.0031, 5},
      {-0.07, 0.03, 3}, {12345, 67890, 7}, {1, 1e6, 10},           {7.5, 7.5, 6},
      {0, 0, 6},        {-3, -3, 4},       {100.004, 100.0041, 5}, {5, 4, 3},
      {0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
    const AxisTicks t = RoundTicks(c.low, c.high, c.maxIntervals);
    // Reversed inputs are put in order so every check below reads the same whatever order the case
    // gives.
    const double low = std::min(c.low, c.high), high = std::max(c.low, c.high);
    // Even data without a spread must give two ticks, so the axis has a length to divide.
    ASSERT_GE(t.values.size(), 2u) << "an axis has a length";
    ASSERT_EQ(t.labels.size(), t.values.size());
    EXPECT_TRUE(IsRoundStep(t.step)) << t.step;
    EXPECT_LE(static_cast<int>(t.values.size()) - 1, c.maxIntervals);
    EXPECT_LE(t.Low(), low);
    EXPECT_GE(t.High(), high);
    // Tight: no whole step beyond the data (data without a spread aside).
    if (high > low) {
      // The (1 + 1e-6) factor lets a tick sit a hair more than one step short of the data because
      // of rounding, but never a whole extra step.
      EXPECT_GT(t.Low(), low - t.step * (1 + 1e-6));
      EXPECT_LT(t.High(), high + t.step * (1 + 1e-6));
    }
    for (size_t i = 0; i < t.values.size(); ++i) {
      const double steps = t.values[i] / t.step;
      // Each tick is a whole number of steps from zero, so ticks line up with 0 whenever the range
      // includes it.
      EXPECT_NEAR(steps, std::round(steps), 1e-6) << t.values[i];
      if (i > 0) {
        EXPECT_NEAR(t.values[i] - t.values[i - 1], t.step, t.step * 1e-6);
      }
      if (std::fabs(t.values[i]) < t.step * 1e-6) {
        // A tick at zero, however it was reached, must not be labelled "-0".
        EXPECT_EQ(t.labels[i].find('-'), std::string::npos) << "no -0";
      }
    }
  }
  // Labels carry the decimals their step needs.
  EXPECT_EQ(RoundTicks(0, 3940, 10).labels,
            (std::vector<std::string>{"0", "500", "1000", "1500", "2000", "2500", "3000", "3500",
                                      "4000"}));
  // From -1.0 to 0.4 a step of 0.2 takes 7 intervals, within the limit, and its labels carry one
  // decimal.
  EXPECT_EQ(
      RoundTicks(-1.0, 0.4, 7).labels,
      (std::vector<std::string>{"-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0.0", "0.2", "0.4"}));
  // A step of 0.01 would need 4 intervals to reach 0.04, over the limit of 3; the step of 0.02
  // takes 2 and its labels need two decimals.
  EXPECT_EQ(RoundTicks(0.004, 0.031, 3).labels, (std::vector<std::string>{"0.00", "0.02", "0.04"}));
}

// The flows the uniformity averages: the first `cut` of the run's sorted
// length-normalised flows.
std::vector<float> AveragedFlows(const DesignState& ds) {
  // Element 0 of the arrays is skipped, as every loop here starts from 1, so these are elements 1
  // through the cut of the flows the run sorted.
  return std::vector<float>(ds.FurrowFlow.begin() + 1,
                            ds.FurrowFlow.begin() + 1 + LowQuarterCut(ds));
}

// The marked furrows' length-normalised flows, as the run worked them out.
std::vector<float> MarkedFlows(const DesignState& ds, const std::vector<bool>& low) {
  // Each marked furrow's flow over its share, rounded to three decimals, gives the same values
  // that the run sorted and averaged, so the two lists compare exactly.
  const std::vector<float> shares = FurrowShares(ds);
  std::vector<float> flows;
  for (int p = 1; p <= ds.PointCount; ++p) {
    if (low[static_cast<size_t>(p)])
      flows.push_back(static_cast<float>(RoundDecimals(ds.HoleFlow[p] / shares[p], 3)));
  }
  // Sorted so the list lines up with the sorted flows the uniformity averaged.
  std::sort(flows.begin(), flows.end());
  return flows;
}

TEST(ProfilePlotLowQuarter, MarksTheFurrowsTheUniformityAveragesOnTheRatioItIsBuiltFrom) {
  // A field whose furrows grow from 300 to 1200 ft and back twice, on a
  // falling pipe: the long furrows have high targets and low ratios, while
  // their raw flows lie among the short furrows'.
  TestWindow w;
  w.Row(1, {"0", "10.40", "", "", "6", "", "", "10"});
  w.Row(2, {"100", "", "300", "5", "", "5/8", "1", ""});
  w.Row(3, {"200", "", "1200", "", "", "5/8", "", ""});
  w.Row(4, {"300", "", "300", "", "", "5/8", "", ""});
  w.Row(5, {"400", "", "1200", "", "", "5/8", "", ""});
  w.Row(6, {"500", "10.00", "300", "", "", "5/8", "", ""});
  // The length of run and the target head; with no reading mode given, the heights are read in the
  // default mode.
  w.Info("400", "1.5");
  mnuDesignField_Click(w.f);
  ASSERT_TRUE(w.f.Grid2.Visible);
  const DesignState& ds = w.ds;

  const std::vector<bool> low = LowQuarterFurrows(ds);
  const int cut = LowQuarterCut(ds);
  ASSERT_GT(cut, 0);
  // Exactly the flows the uniformity averaged, ties included.
  EXPECT_EQ(MarkedFlows(ds, low), AveragedFlows(ds));
  double sum = 0;
  for (float flow : AveragedFlows(ds))
    sum += flow;
  // Recomputes the uniformity: the mean of the averaged flows over the average furrow flow, as a
  // percent to one decimal; a low-quarter mean of 4.5 against an average of 5 gives 90.0.
  const double uniformity =
      RoundDecimals(static_cast<float>(100.0 * (sum / cut) / ds.AverageFurrowFlow), 1);
  // Capped at 100, to agree with the figure the design reports.
  EXPECT_NEAR(std::min(uniformity, 100.0), ds.DistUniformity, 1e-4);
  EXPECT_LT(ds.DistUniformity, 100);

  // On the plot the marks sit on the ratio, at or below every unmarked
  // furrow's, although some marked furrow has more raw flow than an unmarked.
  const ProfilePlot plot = MakeProfilePlot(w.f);
  ASSERT_TRUE(plot.flows.marks.has_value());
  std::vector<PlotPoint> wantMarks;
  // The highest ratio among marked furrows and the lowest among the others, and the same for raw
  // flows, to show that the marks follow the ratio and not the raw flow.
  double highestMarked = 0, lowestOther = INFINITY;
  double highestMarkedRaw = 0, lowestOtherRaw = INFINITY;
  for (int p = 1; p <= ds.PointCount; ++p) {
    // Written as !(x > 0) so a point whose flow is not a number counts as dry too.
    if (!(ds.HoleFlow[p] > 0)) {
      EXPECT_FALSE(low[p]) << "a dry point is never marked";
      continue;
    }
    const double ratio = double{ds.HoleFlow[p]} / ds.TargetFurrowFlow[p];
    if (low[p]) {
      wantMarks.push_back({ds.PointStation[p], ratio});
      highestMarked = std::max(highestMarked, ratio);
      highestMarkedRaw = std::max<double>(highestMarkedRaw, ds.HoleFlow[p]);
    } else {
      lowestOther = std::min(lowestOther, ratio);
      lowestOtherRaw = std::min<double>(lowestOtherRaw, ds.HoleFlow[p]);
    }
  }
  EXPECT_EQ(plot.flows.marks->points, wantMarks);
  // A small slack allows for the flows having been rounded to three decimals before the run ranked
  // them.
  EXPECT_LE(highestMarked, lowestOther + 1e-3);
  // The design only proves anything if ranking by raw flow would mark different furrows.
  EXPECT_GT(highestMarkedRaw, lowestOtherRaw) << "the design must rank raw flows differently";
}

TEST(ProfilePlotLowQuarter, TiesFallAsTheUniformitySortedThem) {
  // Three furrows of equal flow straddle the cut: the marks take the two the
  // run's sort put first, whatever the order of their points.
  test::HandMadeDesign d;
  std::vector<test::HandMadePoint> points;
  for (int i = 0; i < 8; ++i)
    points.push_back({i * 10.0f, 0.75f, i % 3 == 0 ? 4.0f : 5.0f, 600, 1.8f, 100.0f, 5.0f});
  d.Points(points);
  // With no design run, the furrow arrays are filled by hand: one furrow per point, each with the
  // whole share and a length of 600.
  int n = 0;
  for (int p = 1; p <= d.ds.PointCount; ++p) {
    d.ds.FurrowShare[p] = 1;
    d.ds.FurrowFlow[++n] = d.ds.HoleFlow[p];
    d.ds.FurrowLengthShare[n] = 600;
  }
  d.ds.FurrowCount = static_cast<int16_t>(n);
  d.ds.TotalFurrowLength = 600.0f * n;
  // A quarter of eight furrows is two, so two of the three furrows at 4.0 fall inside the cut and
  // one outside.
  d.ds.DuThreshold = 0.25f;  // two furrows of the three at 4.0
  // The flows are sorted with their lengths moved alongside, as a run leaves them before the
  // uniformity is worked out.
  QSort(1, d.ds.FurrowCount, d.ds.FurrowFlow, d.ds.FurrowLengthShare);
  const std::vector<bool> low = LowQuarterFurrows(d.ds);
  ASSERT_EQ(LowQuarterCut(d.ds), 2);
  EXPECT_EQ(MarkedFlows(d.ds, low), AveragedFlows(d.ds));

  // The run's quicksort of the flows in point order, with the point numbers
  // moved alongside, says which two of the tied furrows are averaged.
  PointArray<float> flows{};
  PointArray<int16_t> owners{};
  for (int p = 1; p <= n; ++p)
    flows[p] = d.ds.HoleFlow[p], owners[p] = static_cast<int16_t>(p);
  // The same sort on the flows in point order, with each point's number moved alongside, shows
  // which two tied points the sort put into the first two slots.
  QSort(1, static_cast<int16_t>(n), flows, owners);
  std::vector<bool> want(low.size(), false);
  want[owners[1]] = want[owners[2]] = true;
  EXPECT_EQ(low, want);
}

TEST(ProfilePlotLowQuarter, ADesignReadFromItsFileMarksTheFurrowsItsUniformityAveraged) {
  for (const char* design : {"s100r01-results.PFD", "s100r20-results.CSH"}) {
    SCOPED_TRACE(design);
    LoadedWindow w;
    // The file path and title are set before opening, since opening reads the design from them.
    w.f().ds.FilePath = w.f().ds.FileTitle = kDesigns + design;
    ASSERT_TRUE(OpenDesignFile(w.f()));
    const DesignState& ds = w.ds();
    const std::vector<bool> low = LowQuarterFurrows(ds);
    const int marked = static_cast<int>(std::count(low.begin(), low.end(), true));
    // A design read from its file must mark exactly as many furrows as its uniformity averaged.
    EXPECT_EQ(marked, LowQuarterCut(ds));
    EXPECT_GT(marked, 0);
    EXPECT_EQ(MarkedFlows(ds, low), AveragedFlows(ds));
  }
}

struct SampleDesign {
  const char* design;
  const char* defaults;
};
// Each sample design with the defaults file to load first, or null where the window starts with
// empty defaults.
constexpr SampleDesign kSamples[] = {{"s100r01-results.PFD", nullptr},
                                     {"s100r09-results.CSD", nullptr},
                                     {"s100r17-results.DSD", "s100r17.VEL"},
                                     {"s100r20-results.CSH", "s100r20.VEL"},
                                     {"s100r18-results.XFD", "s100r18.VEL"}};

// The number in a text after the given words ("Highest 2.31 ft at 1200").
double NumberAfter(const std::string& text, const std::string& words) {
  // Parses the number that follows the words and ignores anything after it: in "Highest 2.31 ft at
  // 1200", "Highest " gives 2.31 and " at " gives 1200; missing words give NaN, which makes any
  // EXPECT_EQ on the result fail.
  const size_t at = text.find(words);
  return at == std::string::npos ? NAN : std::stod(text.substr(at + words.size()));
}

TEST(ProfilePlotHead, MarksTheHighestAndLowestHeadWhereTheSummaryPanelGivesThem) {
  for (const ModeCase& c : kModeCases) {
    SCOPED_TRACE(c.name);
    TestWindow w;
    ASSERT_TRUE(RunSmallDesign(w, c.kind, c.mode));
    const auto& lbl = w.f.frmDisplayLbl;
    const ProfilePlot plot = MakeProfilePlot(w.f);
    ASSERT_EQ(plot.head.labels.size(), 2u);
    const PlotLabel& high = plot.head.labels[0];
    const PlotLabel& low = plot.head.labels[1];
    // Each mark sits at the station the summary panel names, at the head the run found there.
    EXPECT_EQ(high.at, (PlotPoint{std::stod(lbl[kMaxHeadStation].Caption), w.ds.MaxHead}));
    EXPECT_EQ(low.at, (PlotPoint{std::stod(lbl[kLowHeadStation].Caption), w.ds.MinHead}));
    EXPECT_EQ(NumberAfter(high.text, "Highest "), std::stod(lbl[kHighestHead].Caption));
    EXPECT_EQ(NumberAfter(high.text, " at "), std::stod(lbl[kMaxHeadStation].Caption));
    EXPECT_EQ(NumberAfter(low.text, "Lowest "), std::stod(lbl[kLowestHead].Caption));
    EXPECT_EQ(NumberAfter(low.text, " at "), std::stod(lbl[kLowHeadStation].Caption));
    ASSERT_EQ(plot.head.levels.size(), 1u);
    EXPECT_EQ(plot.head.levels[0].value, 2) << "the target head typed";

    // Both texts are drawn beside their marks, inside the head panel.
    RecordingCanvas canvas(1600, 1000, 2, 1);
    const ProfileFrame frame = LayOutProfile(plot, canvas);
    EXPECT_EQ(frame.head.labelMarks.size(), 2u);
    for (const PlotLabel& label : plot.head.labels) {
      const auto text = std::find_if(frame.texts.begin(), frame.texts.end(),
                                     [&](const FrameText& t) { return t.text == label.text; });
      ASSERT_NE(text, frame.texts.end()) << label.text;
      EXPECT_GE(text->y, frame.head.area.top);
      EXPECT_LE(text->y, frame.head.area.Bottom());
      // The text may be placed on either side of its mark: its left edge or its right edge must be
      // within 20 units of the mark's x.
      EXPECT_NEAR(std::min(std::fabs(text->x - XOfStation(frame, label.at.x)),
                           std::fabs(text->x + canvas.TextWidth(label.text, 8.5) -
                                     XOfStation(frame, label.at.x))),
                  0, 20);
    }
  }
}

TEST(ProfilePlotSlopes, SlopeDesignsStateTheirSlopesAndBreakStation) {
  TestWindow constant, dual;
  ASSERT_TRUE(RunSmallDesign(constant, kConstantSlope, "E"));
  ASSERT_TRUE(RunSmallDesign(dual, kDualSlope, "E"));
  const ProfilePlot c = MakeProfilePlot(constant.f), d = MakeProfilePlot(dual.f);
  EXPECT_EQ(c.figures.back(),
            "Crown slope = " + ShortestText(constant.ds.CrownSlope) + " ft per 100 ft");
  // The break station is read as a double; std::get throws std::bad_variant_access if the variant
  // holds anything else.
  const double breakStation = std::get<double>(dual.ds.BreakStation);
  // The dual-slope figure states twice the stored CrownSlope, from station 0 to the break, and
  // then level to the last point's station.
  EXPECT_EQ(d.figures.back(), "Crown slope = " + FormatPattern(2.0 * dual.ds.CrownSlope, "##0.00") +
                                  " ft per 100 ft from station 0 to " +
                                  FormatPattern(breakStation, "####0") + ", level to station " +
                                  FormatPattern(dual.ds.PointStation[dual.ds.PointCount], "####0"));
  ASSERT_EQ(d.heights.labels.size(), 1u);
  EXPECT_EQ(d.heights.labels[0].at.x, breakStation);
  EXPECT_EQ(d.heights.labels[0].text, "Break station " + FormatPattern(breakStation, "####0"));
  // A constant slope has no break, so its heights panel carries no label.
  EXPECT_TRUE(c.heights.labels.empty());
}

TEST(ProfilePlotBuilt, HoleSizeRunsAreTheHoleSummaryReportsRuns) {
  for (const SampleDesign& sample : kSamples) {
    SCOPED_TRACE(sample.design);
    // The defaults file's bytes, or an empty text where the sample has none.
    LoadedWindow w(sample.defaults ? test::ReadBytes(kDesigns + sample.defaults) : "");
    w.f().ds.FilePath = w.f().ds.FileTitle = kDesigns + sample.design;
    ASSERT_TRUE(OpenDesignFile(w.f()));
    const ProfilePlot plot = MakeProfilePlot(w.f());
    RecordingPrinter printer;
    // No value returned means the report printed without an error.
    ASSERT_FALSE(PrintHoleSummary(w.f(), printer).has_value());
    std::vector<std::string> printed;
    for (const auto& call : printer.Texts())
      printed.push_back(call.text);

    // Each run: its stations, its furrows and its size, in the report's order.
    const DesignState& ds = w.ds();
    ASSERT_FALSE(plot.built.runs.empty());
    // Each run's station range is searched for from where the previous one was found, so the runs
    // must come in the report's order; the two texts after it are the furrow count, printed with a
    // leading space, and the size label.
    size_t at = 0;
    int furrows = 0;
    for (const PlotRun& run : plot.built.runs) {
      const std::string stations = FormatPattern(ds.PointStation[run.firstPoint], "####0") + " - " +
                                   FormatPattern(ds.PointStation[run.lastPoint], "####0");
      const auto found =
          std::find(printed.begin() + static_cast<std::ptrdiff_t>(at), printed.end(), stations);
      ASSERT_NE(found, printed.end()) << stations;
      at = static_cast<size_t>(found - printed.begin());
      ASSERT_LT(at + 2, printed.size());
      EXPECT_EQ(printed[at + 1], " " + std::to_string(run.furrows)) << stations;
      EXPECT_EQ(printed[at + 2], run.label) << stations;
      // A run's drawn span may reach past its first and last points' stations but must cover them.
      EXPECT_LE(run.from, ds.PointStation[run.firstPoint]);
      EXPECT_GE(run.to, ds.PointStation[run.lastPoint]);
      furrows += run.furrows;
    }
    // Together the runs account for every furrow of the design.
    EXPECT_EQ(furrows, ds.FurrowCount);
    // Equal sizes share a colour; the pipe's diameters and survey rows show.
    for (const PlotRun& a : plot.built.runs)
      for (const PlotRun& b : plot.built.runs)
        EXPECT_EQ(a.label == b.label, a.fill == b.fill) << a.label << " " << b.label;
    ASSERT_FALSE(plot.built.pipeChanges.empty());
    EXPECT_EQ(plot.built.pipeChanges[0].station, ds.PointStation[1]);
    // One survey station mark for each survey row.
    EXPECT_EQ(static_cast<int>(plot.built.surveyStations.size()), ds.SurveyRows);
  }
}

// Every text, line and shape inside the canvas, with nothing that is not a
// number; station labels and value labels clear of each other.
void ExpectLaidOutInside(RecordingCanvas& canvas, const std::string& where) {
  SCOPED_TRACE(where);
  const double w = canvas.Width(), h = canvas.Height();
  std::vector<const RecordingCanvas::Call*> texts;
  for (const auto& call : canvas.calls) {
    if (call.kind == RecordingCanvas::Call::Kind::Text) {
      EXPECT_GE(call.x, 0) << call.text;
      EXPECT_GE(call.y, 0) << call.text;
      // A text's box runs from its x and y as the top-left corner, with the width and height the
      // canvas measures at the text's point size.
      EXPECT_LE(call.x + canvas.TextWidth(call.text, call.points), w + 1e-6) << call.text;
      EXPECT_LE(call.y + canvas.TextHeight(call.points), h + 1e-6) << call.text;
      texts.push_back(&call);
      continue;
    }
    // Every other call's corners must be finite numbers and lie on the canvas, within 1e-6 of its
    // edges.
    for (const CanvasPoint& p : call.corners) {
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      EXPECT_GE(p.x, -1e-6);
      EXPECT_LE(p.x, w + 1e-6);
      EXPECT_GE(p.y, -1e-6);
      EXPECT_LE(p.y, h + 1e-6);
    }
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const auto& a = *texts[i];
      const auto& b = *texts[j];
      // Two boxes are apart when one lies wholly left of, right of, above or below the other;
      // boxes that only touch along an edge count as apart.
      const bool apart = a.x + canvas.TextWidth(a.text, a.points) <= b.x + 1e-6 ||
                         b.x + canvas.TextWidth(b.text, b.points) <= a.x + 1e-6 ||
                         a.y + canvas.TextHeight(a.points) <= b.y + 1e-6 ||
                         b.y + canvas.TextHeight(b.points) <= a.y + 1e-6;
      EXPECT_TRUE(apart) << "'" << a.text << "' overlaps '" << b.text << "'";
    }
  }
}

struct Surface {
  const char* name;
  // The four values are handed to the RecordingCanvas constructor in this order.
  double width, height, unitsPerPoint, column;
};
// A PNG file, a landscape and a portrait page in points, a docked panel.
constexpr Surface kSurfaces[] = {{"picture", 1600, 1000, 2, 1},
                                 {"landscape page", 756, 576, 1, 0.5},
                                 {"portrait page", 576, 756, 1, 0.5},
                                 {"panel", 720, 420, 96.0 / 72, 1}};

TEST(ProfilePlotLayout, EveryKindFitsEverySurfaceWithNothingClippedOrOverlapping) {
  for (const SampleDesign& sample : kSamples) {
    LoadedWindow w(sample.defaults ? test::ReadBytes(kDesigns + sample.defaults) : "");
    w.f().ds.FilePath = w.f().ds.FileTitle = kDesigns + sample.design;
    ASSERT_TRUE(OpenDesignFile(w.f())) << sample.design;
    const ProfilePlot plot = MakeProfilePlot(w.f());
    for (const Surface& s : kSurfaces) {
      RecordingCanvas canvas(s.width, s.height, s.unitsPerPoint, s.column);
      DrawProfilePlot(plot, canvas);
      ExpectLaidOutInside(canvas, std::string(sample.design) + " on a " + s.name);
      // The station axis title and the low-quarter legend entry must be drawn on every surface.
      EXPECT_TRUE(canvas.FindText("Station (ft)"));
      EXPECT_TRUE(canvas.FindText("Low-quarter furrows (DU)"));
    }
  }
}

TEST(ProfilePlotLayout, DryStretchesRigidPipeAndASinglePointDrawWithoutError) {
  // Dry stretches: watered 100..200 and 300..400, dry between and at the ends.
  TestWindow dry;
  dry.Row(1, {"0", "10.00", "", "", "8", "", "", "10"});
  dry.Row(2, {"100", "", "800", "5", "", "3/4", "1", ""});
  dry.Row(3, {"200", "", "800", "", "", "3/4", "", ""});
  // Row 4 has no furrow data, and the rows before 2 and after 5 have none either, which gives dry
  // stretches at both ends and in the middle.
  dry.Row(4, {"300", "", "", "", "", "", "", ""});
  dry.Row(5, {"400", "", "700", "5", "", "5/8", "1", ""});
  dry.Row(6, {"500", "9.50", "", "", "", "", "", ""});
  dry.Info("400", "2");
  mnuDesignField_Click(dry.f);
  ASSERT_TRUE(dry.f.Grid2.Visible);
  const ProfilePlot dryPlot = MakeProfilePlot(dry.f);
  // The ratio line breaks across the dry middle, giving one line for each watered stretch.
  EXPECT_EQ(SeriesNamed(dryPlot.flows, "Furrow flow / target")->runs.size(), 2u)
      << "one line a stretch";
  // The water surface, in contrast, is drawn as a single line across the dry stretches.
  EXPECT_EQ(SeriesNamed(dryPlot.heights, "Water surface")->runs.size(), 1u);

  // Rigid pipe.
  TestWindow rigid;
  // The pipe is switched to rigid before the design runs, so the run and its title use rigid pipe.
  mnuRigidPipe_Click(rigid.f);
  ASSERT_TRUE(RunSmallDesign(rigid, kPlannedDesign, "E"));
  const ProfilePlot rigidPlot = MakeProfilePlot(rigid.f);
  EXPECT_NE(
      std::find(rigidPlot.title.begin(), rigidPlot.title.end(), "Planned Design using Rigid Pipe"),
      rigidPlot.title.end());

  // A single point with one furrow.
  test::HandMadeDesign single;
  single.Points({{0, 0.75f, 5.5f, 600, 1.8f, 102.5f, 5.0f}});
  // With no run, the furrow arrays the low-quarter marks read are filled by hand for the one
  // furrow.
  single.ds.FurrowFlow[1] = 5.5f;
  single.ds.FurrowLengthShare[1] = 600;
  single.ds.TotalFurrowLength = 600;
  single.ds.DistUniformity = 100;
  const ProfilePlot singlePlot = MakeProfilePlot(single.f);
  EXPECT_EQ(singlePlot.flows.marks->points.size(), 1u);

  // Each case pairs a name with a pointer to its plot, so the plots are not copied for the loop.
  for (const auto& [name, plot] :
       {std::pair{"dry stretches", &dryPlot}, std::pair{"rigid pipe", &rigidPlot},
        std::pair{"single point", &singlePlot}}) {
    for (const Surface& s : kSurfaces) {
      RecordingCanvas canvas(s.width, s.height, s.unitsPerPoint, s.column);
      const ProfileFrame frame = LayOutProfile(*plot, canvas);
      // Even a single station must give an axis with at least two ticks.
      EXPECT_GE(frame.stationTicks.values.size(), 2u);
      DrawProfile(frame, canvas);
      ExpectLaidOutInside(canvas, std::string(name) + " on a " + s.name);
    }
  }
  // The single furrow shows as a dot on a station axis with a length.
  RecordingCanvas canvas(800, 500);
  const ProfileFrame frame = LayOutProfile(singlePlot, canvas);
  EXPECT_EQ(frame.flows.series[0].dots.size(), 1u);
  // The station axis straddles 0, giving the lone station at 0 a length on either side.
  EXPECT_LT(frame.stationTicks.Low(), 0);
  EXPECT_GT(frame.stationTicks.High(), 0);

  // A window without results draws its note, nothing else.
  TestWindow empty;
  RecordingCanvas note(800, 500);
  DrawProfilePlot(MakeProfilePlot(empty.f), note);
  // A window with no results must issue text calls only, with no lines or shapes.
  for (const auto& call : note.calls)
    EXPECT_EQ(call.kind, RecordingCanvas::Call::Kind::Text);
  EXPECT_TRUE(
      note.FindText("No results to plot: run a design, or open a design saved with its results."));
}

TEST(ProfilePlotOnPaper, PrintsOneDocumentOfOnePageInColour) {
  TestWindow w;
  ASSERT_TRUE(RunSmallDesign(w, kConstantSlope, "E"));
  RecordingPrinter printer;
  ASSERT_FALSE(PrintProfileReport(w.f, printer).has_value());
  // The first document prints on exactly one page.
  EXPECT_EQ(printer.Pages(1), 1);
  EXPECT_EQ(printer.Count(RecordingPrinter::Call::Kind::EndDoc), 1);
  // The end of the document must be the very last call the printer gets.
  EXPECT_EQ(printer.calls.back().kind, RecordingPrinter::Call::Kind::EndDoc);
  EXPECT_TRUE(printer.FindText("Station (ft)"));
  EXPECT_TRUE(printer.FindText("Designed pipe crown"));

  // Drawn in points over the printable area (8 x 10.5 inches), in colour,
  // with dashed target flows and filled shapes.
  bool coloured = false, dashed = false;
  for (const auto& call : printer.calls) {
    // Every drawn point lies within the printable area, 576 by 756 points.
    for (const PagePoint& p : call.points) {
      EXPECT_GE(p.x, -1e-6);
      EXPECT_LE(p.x, 8 * 72 + 1e-6);
      EXPECT_GE(p.y, -1e-6);
      EXPECT_LE(p.y, 10.5 * 72 + 1e-6);
    }
    // At least one line drawn in a colour other than black shows the plot is printed in colour.
    coloured =
        coloured || (call.kind == RecordingPrinter::Call::Kind::Polyline && call.color != kBlack);
    // Any dashed call counts, the dashed target levels among them.
    dashed = dashed || call.style == LineStyle::Dash;
  }
  EXPECT_TRUE(coloured);
  EXPECT_TRUE(dashed);
  EXPECT_GT(printer.Count(RecordingPrinter::Call::Kind::Fill), 0);
}

}  // namespace
}  // namespace rz
