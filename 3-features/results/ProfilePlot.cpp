#include "results/ProfilePlot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/LowQuarter.h"
#include "engine/Numbers.h"
#include "form/ShownFieldText.h"
#include "form/frmMain.h"
#include "results/DesignTitle.h"

namespace rz {

namespace {

// The look of the series: earth brown ground, dark grey designed crown, blue
// water over a pale blue head, green furrow flows against dashed black
// targets, and red low-quarter marks.
constexpr Color kGroundColor = 0x8B5A2B;
constexpr Color kCrownColor = 0x404040;
constexpr Color kWaterColor = 0x1F5FD0;
constexpr Color kHeadFill = 0xC9DDF5;
constexpr Color kFlowColor = 0x2E7D32;
constexpr Color kTargetColor = 0x202020;
constexpr Color kLowQuarterColor = 0xD32F2F;
// The least span of a panel: a foot of height; a tenth of the largest flow.
constexpr double kLeastHeightSpan = 1.0;
constexpr double kLeastFlowSpanShare = 0.1;
constexpr double kMainLinePoints = 1.5;
constexpr double kThinLinePoints = 1.0;

class Extent {
 public:
  void Add(double value) {
    low_ = std::min(low_, value);
    high_ = std::max(high_, value);
  }
  double Largest() const { return low_ <= high_ ? std::max(std::fabs(low_), std::fabs(high_)) : 0; }
  void Add(const std::vector<PlotPoint>& points) {
    for (const PlotPoint& p : points)
      Add(p.y);
  }
  // The panel shows the values over at least minSpan, centred on them, so
  // that differences too small to matter are not blown up to fill it.
  void ApplyTo(PlotPanel& panel, double minSpan) const {
    panel.low = low_ <= high_ ? low_ : 0;
    panel.high = low_ <= high_ ? high_ : 0;
    const double missing = minSpan - (panel.high - panel.low);
    if (missing > 0) {
      panel.low -= missing / 2;
      panel.high += missing / 2;
    }
  }

 private:
  double low_ = std::numeric_limits<double>::infinity();
  double high_ = -std::numeric_limits<double>::infinity();
};

// The runs of the points that have a value, split where a point has none.
template <class HasValue, class Value>
PlotRuns Runs(const DesignState& ds, int points, HasValue hasValue, Value value) {
  PlotRuns runs;
  bool open = false;
  for (int p = 1; p <= points; ++p) {
    if (!hasValue(p)) {
      open = false;
      continue;
    }
    if (!open) runs.emplace_back();
    open = true;
    runs.back().push_back({ds.PointStation[p], value(p)});
  }
  return runs;
}

std::vector<std::string> TitlePieces(const frmMain& f) {
  const DesignState& ds = f.ds;
  std::vector<std::string> pieces;
  auto add = [&](const std::string& label, const std::string& text) {
    if (!text.empty()) pieces.push_back(label + text);
  };
  add("Name: ", ShownFieldText(f.txtInfo[kNameField]));
  add("Location: ", ShownFieldText(f.txtInfo[kLocationField]));
  add("Date: ", ShownFieldText(f.txtInfo[kDateField]));
  add("", DesignTitle(ds));
  add("GPM: ", ShownFieldText(f.txtInfo[kGpmField]));
  pieces.push_back("Distribution Uniformity = " + ShortestText(ds.DistUniformity));
  return pieces;
}

PlotPanel HeightsPanel(const DesignState& ds, int points, bool elevations) {
  // Rod readings grow downwards: negated, higher ground is drawn higher.
  const double sign = elevations ? 1 : -1;
  const bool designedCrown = ds.DesignType == kConstantSlope || ds.DesignType == kDualSlope;
  // The crown the design ran on.
  const PointArray<float>& crown = designedCrown ? ds.CrownElev : ds.PointElev;

  PlotPanel panel;
  panel.title = elevations ? kElevationAxisTitle : kRelativeHeightAxisTitle;
  Extent extent;
  PlotBand band{"Head in the pipe", kHeadFill, {}, {}};
  PlotSeries ground{"Surveyed ground", {kGroundColor, kMainLinePoints, LineDash::Solid}, {{}}};
  PlotSeries pipe{"Designed pipe crown", {kCrownColor, kMainLinePoints, LineDash::Solid}, {{}}};
  PlotSeries water{"Water surface", {kWaterColor, kMainLinePoints, LineDash::Solid}, {{}}};
  for (int p = 1; p <= points; ++p) {
    const double station = ds.PointStation[p];
    const double crownHeight = sign * crown[p];
    const double surface = crownHeight + ds.PointHead[p];
    ground.runs[0].push_back({station, sign * ds.PointElev[p]});
    if (designedCrown) pipe.runs[0].push_back({station, crownHeight});
    water.runs[0].push_back({station, surface});
    band.lower.push_back({station, crownHeight});
    band.upper.push_back({station, surface});
  }
  extent.Add(ground.runs[0]);
  extent.Add(band.lower);
  extent.Add(band.upper);
  extent.ApplyTo(panel, kLeastHeightSpan);
  panel.band = std::move(band);
  panel.series.push_back(std::move(ground));
  if (designedCrown) panel.series.push_back(std::move(pipe));
  panel.series.push_back(std::move(water));
  return panel;
}

PlotPanel FlowsPanel(const DesignState& ds, int points) {
  PlotPanel panel;
  panel.title = kFlowAxisTitle;
  // A furrow is a point with a flow or a target; a point with neither (a dry
  // stretch) breaks the lines. A furrow without a target has no target mark.
  auto isFurrow = [&](int p) { return ds.HoleFlow[p] > 0 || ds.TargetFurrowFlow[p] > 0; };
  auto hasTarget = [&](int p) { return ds.TargetFurrowFlow[p] > 0; };
  PlotSeries target{"Target flow",
                    {kTargetColor, kThinLinePoints, LineDash::Dashed},
                    Runs(ds, points, hasTarget, [&](int p) { return ds.TargetFurrowFlow[p]; })};
  PlotSeries flow{"Furrow flow",
                  {kFlowColor, kMainLinePoints, LineDash::Solid},
                  Runs(ds, points, isFurrow, [&](int p) { return ds.HoleFlow[p]; })};

  PlotMarks low{"Low-quarter furrows (DU)", kLowQuarterColor, {}};
  const std::vector<bool> lowQuarter = LowQuarterFurrows(ds);
  for (int p = 1; p <= points && p < static_cast<int>(lowQuarter.size()); ++p) {
    if (lowQuarter[static_cast<size_t>(p)])
      low.points.push_back({ds.PointStation[p], ds.HoleFlow[p]});
  }

  Extent extent;
  for (const PlotSeries* series : {&flow, &target}) {
    for (const auto& run : series->runs)
      extent.Add(run);
  }
  extent.ApplyTo(panel, kLeastFlowSpanShare * extent.Largest());
  panel.series.push_back(std::move(flow));
  panel.series.push_back(std::move(target));
  panel.marks = std::move(low);
  return panel;
}

}  // namespace

ProfilePlot MakeProfilePlot(const frmMain& f) {
  const DesignState& ds = f.ds;
  ProfilePlot plot;
  plot.stationTitle = kStationAxisTitle;
  plot.title = TitlePieces(f);
  const int points = std::clamp<int>(ds.PointCount, 0, kMaxPoints);
  if (points == 0) return plot;

  plot.hasResults = true;
  plot.stationLow = plot.stationHigh = ds.PointStation[1];
  for (int p = 1; p <= points; ++p) {
    plot.stationLow = std::min<double>(plot.stationLow, ds.PointStation[p]);
    plot.stationHigh = std::max<double>(plot.stationHigh, ds.PointStation[p]);
  }
  plot.heights = HeightsPanel(ds, points, ElevationMode(f));
  plot.flows = FlowsPanel(ds, points);
  return plot;
}

}  // namespace rz
