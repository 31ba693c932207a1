#include "results/ProfilePlot.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <variant>

#include "engine/LowQuarter.h"
#include "engine/Numbers.h"
#include "form/ShownFieldText.h"
#include "form/frmMain.h"
#include "results/DesignTitle.h"
#include "results/ResultCells.h"

namespace rz {

namespace {

// The look of the series: earth brown ground, dark grey designed crown, blue
// water over a pale blue head, green furrow flows against dashed black
// targets, red low-quarter marks, orange and purple head extremes.
constexpr Color kGroundColor = 0x8B5A2B;
constexpr Color kCrownColor = 0x404040;
constexpr Color kWaterColor = 0x1F5FD0;
constexpr Color kHeadFill = 0xC9DDF5;
constexpr Color kFlowColor = 0x2E7D32;
constexpr Color kTargetColor = 0x202020;
constexpr Color kLowQuarterColor = 0xD32F2F;
constexpr Color kHighHeadColor = 0xE65100;
constexpr Color kLowHeadColor = 0x6A1B9A;
constexpr double kTargetRatio = 1.0;
// The head panel shows at least a foot.
constexpr double kLeastHeadSpan = 1.0;
// The least span of the heights panel: a foot.
constexpr double kLeastHeightSpan = 1.0;
constexpr double kMainLinePoints = 1.5;
constexpr double kThinLinePoints = 1.0;

class Extent {
 public:
  void Add(double value) {
    low_ = std::min(low_, value);
    high_ = std::max(high_, value);
  }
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
  // The flow the drawn design was computed for, not a GPM typed since.
  if (ds.ResultsGpm != 0) add("GPM: ", std::to_string(ds.ResultsGpm));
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

// The flow of every watered furrow over its target, from 0, with the target
// at 1.0 and the low quarter marked on the same quantity.
PlotPanel FlowsPanel(const DesignState& ds, int points) {
  PlotPanel panel;
  panel.title = kFlowAxisTitle;
  panel.fromZero = true;
  auto hasTarget = [&](int p) { return ds.TargetFurrowFlow[p] > 0; };
  auto ratio = [&](int p) { return double{ds.HoleFlow[p]} / ds.TargetFurrowFlow[p]; };
  PlotSeries flow{"Furrow flow / target",
                  {kFlowColor, kMainLinePoints, LineDash::Solid},
                  Runs(ds, points, hasTarget, ratio)};
  panel.levels.push_back(
      {"Target (1.0)", {kTargetColor, kThinLinePoints, LineDash::Dashed}, kTargetRatio});

  PlotMarks low{kLowQuarterLegend, kLowQuarterColor, {}};
  const std::vector<bool> lowQuarter = LowQuarterFurrows(ds);
  for (int p = 1; p <= points && p < static_cast<int>(lowQuarter.size()); ++p) {
    if (lowQuarter[static_cast<size_t>(p)] && hasTarget(p))
      low.points.push_back({ds.PointStation[p], ratio(p)});
  }

  // The GPM axis: a furrow's flow over its share of the mean length is the
  // ratio times the mean target flow; for furrows of equal length that is
  // the furrow flow itself.
  const std::vector<float> shares = FurrowShares(ds);
  double meanTarget = 0;
  bool equalLengths = true;
  int firstLength = 0;
  for (int p = 1; p <= points; ++p) {
    if (!hasTarget(p) || !(shares[static_cast<size_t>(p)] > 0)) continue;
    if (meanTarget == 0) meanTarget = ds.TargetFurrowFlow[p] / shares[static_cast<size_t>(p)];
    if (firstLength == 0) firstLength = ds.FurrowLength[p];
    equalLengths = equalLengths && ds.FurrowLength[p] == firstLength;
  }
  if (meanTarget > 0)
    panel.second =
        PlotSecondAxis{equalLengths ? kFlowGpmAxisTitle : kNormalisedGpmAxisTitle, meanTarget};

  Extent extent;
  extent.Add(kTargetRatio);
  for (const auto& run : flow.runs)
    extent.Add(run);
  extent.ApplyTo(panel, 0);
  panel.low = std::min(0.0, panel.low);
  panel.series.push_back(std::move(flow));
  panel.marks = std::move(low);
  return panel;
}

// "2.31" from a pattern's text, without the blanks a pattern may leave.
std::string Trimmed(std::string text) {
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string HeadText(double head) {
  return Trimmed(FormatPattern(head, "##0.00"));
}

std::string StationText(double station) {
  return Trimmed(FormatPattern(station, "####0"));
}

// The head along the pipe from 0, the target head, and the highest and lowest
// head at the values and stations of the summary panel.
PlotPanel HeadPanel(const frmMain& f, int points) {
  const DesignState& ds = f.ds;
  PlotPanel panel;
  panel.title = kHeadAxisTitle;
  panel.fromZero = true;
  PlotSeries head{"Head", {kWaterColor, kMainLinePoints, LineDash::Solid}, {{}}};
  for (int p = 1; p <= points; ++p)
    head.runs[0].push_back({ds.PointStation[p], ds.PointHead[p]});
  Extent extent;
  extent.Add(head.runs[0]);
  const double target = LeadingNumber(f.txtInfo[kTargetHeadField].Text());
  if (target > 0) {
    panel.levels.push_back({"Target head " + HeadText(target),
                            {kTargetColor, kThinLinePoints, LineDash::Dashed},
                            target});
    extent.Add(target);
  }
  panel.labels.push_back(
      {{static_cast<double>(ds.MaxHeadStation), ds.MaxHead},
       "Highest " + HeadText(ds.MaxHead) + " ft at " + StationText(ds.MaxHeadStation),
       kHighHeadColor});
  panel.labels.push_back(
      {{static_cast<double>(ds.MinHeadStation), ds.MinHead},
       "Lowest " + HeadText(ds.MinHead) + " ft at " + StationText(ds.MinHeadStation),
       kLowHeadColor});
  extent.ApplyTo(panel, kLeastHeadSpan);
  panel.low = std::min(0.0, panel.low);
  panel.series.push_back(std::move(head));
  return panel;
}

// The break station of a dual-slope design, when it is a number.
std::optional<double> BreakStationOf(const DesignState& ds) {
  if (ds.DesignType != kDualSlope) return std::nullopt;
  if (const double* number = std::get_if<double>(&ds.BreakStation)) return *number;
  if (const std::string* text = std::get_if<std::string>(&ds.BreakStation))
    return WholeNumber(*text);
  return std::nullopt;
}

std::vector<std::string> FigurePieces(const DesignState& ds, int points) {
  std::vector<std::string> pieces;
  pieces.push_back("Inlet head = " + HeadText(ds.PointHead[1]) + " ft");
  pieces.push_back("Total flow = " + Trimmed(FormatPattern(ds.CalcGpm, "####0")) + " GPM");
  if (ds.DesignType == kConstantSlope) {
    pieces.push_back("Crown slope = " + ShortestText(ds.CrownSlope) + " ft per 100 ft");
  } else if (ds.DesignType == kDualSlope) {
    // The sloped first part falls at twice the fitted grade; the rest is level.
    const std::optional<double> breakStation = BreakStationOf(ds);
    pieces.push_back("Crown slope = " + Trimmed(FormatPattern(2.0 * ds.CrownSlope, "##0.00")) +
                     " ft per 100 ft from station " + StationText(ds.PointStation[1]) + " to " +
                     (breakStation ? StationText(*breakStation) : std::string("?")) +
                     ", level to station " + StationText(ds.PointStation[points]));
  }
  return pieces;
}

// Colours of the hole sizes, smallest first, repeating past the last.
constexpr Color kRunColors[] = {0xFFE0B2, 0xC8E6C9, 0xBBDEFB, 0xF8BBD0, 0xD1C4E9,
                                0xFFF59D, 0xB2DFDB, 0xFFCCBC, 0xCFD8DC, 0xDCEDC8};

// The runs of equal hole size as the hole summary groups them: watered
// furrows in order, a run ending where the next point's size differs (a dry
// point without a hole ends it).
PlotBuilt BuiltBand(const frmMain& f, int points) {
  const DesignState& ds = f.ds;
  PlotBuilt built;
  built.title = ds.PipeType == "L" ? "Hole size (in)" : "Gate opening (in)";
  auto size = [&](int p) { return p <= points ? ShownHoleInches(ds, p) : 0.0f; };
  std::vector<float> sizes;
  int first = 0, furrows = 0;
  for (int p = 1; p <= points; ++p) {
    if (!(ds.HoleFlow[p] > 0)) continue;
    if (furrows == 0) first = p;
    ++furrows;
    if (size(p) == size(p + 1)) continue;
    PlotRun run;
    run.firstPoint = first, run.lastPoint = p, run.furrows = furrows;
    // The run covers its furrows and half the way to the points beside it.
    run.from = first > 1 ? (ds.PointStation[first - 1] + ds.PointStation[first]) / 2.0
                         : ds.PointStation[first];
    run.to = p < points ? (ds.PointStation[p] + ds.PointStation[p + 1]) / 2.0 : ds.PointStation[p];
    run.label = HoleSizeText(f, p, kCircularOpeningShortPattern);
    sizes.push_back(size(p));
    built.runs.push_back(std::move(run));
    furrows = 0;
  }
  std::vector<float> distinct = sizes;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  for (size_t i = 0; i < built.runs.size(); ++i) {
    const auto at = std::lower_bound(distinct.begin(), distinct.end(), sizes[i]) - distinct.begin();
    built.runs[i].fill = kRunColors[static_cast<size_t>(at) % std::size(kRunColors)];
  }

  for (int p = 1; p <= points; ++p) {
    if (p > 1 && ds.PipeDia[p] == ds.PipeDia[p - 1]) continue;
    built.pipeChanges.push_back({ds.PointStation[p], ShortestText(ds.PipeDia[p]) + " in pipe"});
  }
  for (int r = 1; r <= ds.SurveyRows; ++r) {
    const std::string& text = f.Grid1.TextMatrix(r, kStationCol);
    if (Trimmed(text).empty()) continue;
    built.surveyStations.push_back({LeadingNumber(text), {}});
  }
  return built;
}

// The break station marked on the designed crown.
void MarkBreakStation(const DesignState& ds, int points, bool elevations, PlotPanel& heights) {
  const std::optional<double> breakStation = BreakStationOf(ds);
  if (!breakStation) return;
  int nearest = 1;
  for (int p = 1; p <= points; ++p) {
    if (std::fabs(ds.PointStation[p] - *breakStation) <
        std::fabs(ds.PointStation[nearest] - *breakStation))
      nearest = p;
  }
  const double sign = elevations ? 1 : -1;
  heights.labels.push_back({{*breakStation, sign * ds.CrownElev[nearest]},
                            "Break station " + StationText(*breakStation),
                            kCrownColor});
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
  plot.figures = FigurePieces(ds, points);
  plot.heights = HeightsPanel(ds, points, ElevationMode(f));
  MarkBreakStation(ds, points, ElevationMode(f), plot.heights);
  plot.head = HeadPanel(f, points);
  plot.flows = FlowsPanel(ds, points);
  plot.built = BuiltBand(f, points);
  return plot;
}

namespace {

// The survey grid's rows up to the last that holds a station.
int LastStationRow(const frmMain& f) {
  for (int r = f.Grid1.Rows() - 1; r >= 1; --r) {
    if (!Trimmed(f.Grid1.TextMatrix(r, kStationCol)).empty()) return r;
  }
  return 0;
}

// The colour of a typed hole size: by its place in the hole-size series.
Color HoleLabelColor(const DesignState& ds, const std::string& label) {
  for (size_t i = 0; i < ds.HoleSizeLabel.size(); ++i) {
    if (!ds.HoleSizeLabel[i].empty() && ds.HoleSizeLabel[i] == label)
      return kRunColors[i % std::size(kRunColors)];
  }
  return kRunColors[std::size(kRunColors) - 1];
}

}  // namespace

ProfilePlot MakeSurveyPlot(const frmMain& f) {
  const DesignState& ds = f.ds;
  const bool elevations = ElevationMode(f);
  const double sign = elevations ? 1 : -1;
  ProfilePlot plot;
  plot.survey = true;
  plot.stationTitle = kStationAxisTitle;
  plot.title.push_back(kSurveyPlotTitle);
  const std::string name = ShownFieldText(f.txtInfo[kNameField]);
  if (!name.empty()) plot.title.push_back("Name: " + name);
  plot.heights.title = elevations ? kElevationAxisTitle : kRelativeHeightAxisTitle;
  plot.built.title = ds.PipeType == "L" ? "Hole size as typed" : "Hole size as typed (gates)";

  struct Row {
    double station;
    std::string hole, pipe;
  };
  std::vector<Row> rows;
  PlotSeries ground{"Surveyed ground", {kGroundColor, kMainLinePoints, LineDash::Solid}, {{}}};
  const int last = LastStationRow(f);
  rows.reserve(static_cast<size_t>(last));
  for (int r = 1; r <= last; ++r) {
    const std::optional<double> station = WholeNumber(Trimmed(f.Grid1.TextMatrix(r, kStationCol)));
    if (!station) continue;
    // Stations out of order are left to the design run's checks; the plot
    // draws the rows that carry the survey forward.
    if (!rows.empty() && *station <= rows.back().station) continue;
    rows.push_back({*station, Trimmed(f.Grid1.TextMatrix(r, kHoleSizeCol)),
                    Trimmed(f.Grid1.TextMatrix(r, kPipeDiaCol))});
    const std::string& height = f.Grid1.TextMatrix(r, kElevationCol);
    if (HasLeadingNumber(height)) {
      ground.runs[0].push_back({*station, sign * LeadingNumber(height)});
    }
  }
  if (rows.size() < 2) return plot;

  plot.stationLow = rows.front().station;
  plot.stationHigh = rows.back().station;
  for (const Row& row : rows)
    plot.built.surveyStations.push_back({row.station, {}});
  Extent extent;
  extent.Add(ground.runs[0]);
  extent.ApplyTo(plot.heights, kLeastHeightSpan);
  plot.heights.series.push_back(std::move(ground));

  // A typed hole size holds from its row to the next row with another.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const std::string& hole = rows[i].hole;
    if (hole.empty() || LeadingNumber(hole) == 0) continue;
    if (!plot.built.runs.empty() && plot.built.runs.back().label == hole &&
        plot.built.runs.back().to == rows[i].station) {
      plot.built.runs.back().to = rows[i + 1].station;
      continue;
    }
    PlotRun run;
    run.from = rows[i].station, run.to = rows[i + 1].station;
    run.label = hole;
    run.fill = HoleLabelColor(ds, hole);
    plot.built.runs.push_back(std::move(run));
  }
  std::string pipe;
  for (const Row& row : rows) {
    if (row.pipe.empty() || LeadingNumber(row.pipe) <= 0 || row.pipe == pipe) continue;
    pipe = row.pipe;
    plot.built.pipeChanges.push_back({row.station, ShortestText(LeadingNumber(pipe)) + " in pipe"});
  }
  return plot;
}

}  // namespace rz
