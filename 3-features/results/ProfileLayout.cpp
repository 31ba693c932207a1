/*
 * Lays out and draws the profile plot in two steps. A Layout turns a ProfilePlot into a
 * ProfileFrame of lines, filled shapes and texts in canvas units, and DrawProfile replays that
 * frame on a canvas. The layout stacks the titles, then the heights, head and flows panels (the
 * heights alone for a survey), then the band of what was built, with the shared station axis under
 * it. Text widths and the size of a point come from the canvas passed to the layout, so a frame
 * fits the canvas it was laid out on. YOf, ValueAt, XOfStation and StationAtX reuse the drawing's
 * own mappings on a finished frame.
 */
#include "results/ProfileLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "results/PlotDecimation.h"

namespace rz {

namespace {

// Sizes in points.
constexpr double kMargin = 10;
constexpr double kGap = 4;
constexpr double kPanelGap = 12;
constexpr double kTickLength = 4;
constexpr double kTitlePoints = 11;
constexpr double kAxisTitlePoints = 9;
constexpr double kLabelPoints = 8.5;
constexpr double kLegendPoints = 8.5;
constexpr double kLegendSwatchWidth = 18;
constexpr double kLegendSwatchHeight = 7;
constexpr double kLegendItemGap = 14;
constexpr double kMarkHalfSize = 2.2;
constexpr double kDotHalfSize = 2;
// Value ticks at least this far apart; station labels at least this far
// apart beside their own width.
constexpr double kValueTickSpacing = 22;
constexpr double kStationLabelGap = 18;
// A value axis has at least two steps (one step over a small panel would
// squeeze the data into a sliver) and at most ten.
constexpr int kMinValueIntervals = 2;
constexpr int kMaxValueIntervals = 10;
// The room left above and below a panel's values, as a share of their span.
constexpr double kValueRoomShare = 0.02;
// The shares of the panels' height: heights, head, flows.
constexpr double kHeightsShare = 0.42;
// The flows panel gets what is left: 1 - 0.42 - 0.25 = 0.33 of the panels' height.
constexpr double kHeadShare = 0.25;
// The band of what was built: a row of runs and a row of pipe texts.
constexpr double kRunRowPadding = 3;
constexpr double kSurveyTickLength = 3;
constexpr double kLabelMarkHalfSize = 3;
constexpr double kFiguresPoints = 9.5;
constexpr Color kPipeChangeColor = 0x202020;
constexpr Color kSurveyTickColor = 0x606060;
constexpr double kPipeChangePoints = 1.2;
constexpr Color kHighlightColor = 0xFF8F00;
constexpr double kHighlightPoints = 1.5;
// Blanks between the pieces of the title line.
constexpr const char* kTitleSeparator = "     ";

constexpr Color kGridColor = 0xE0E0E0;
constexpr Color kAxisColor = 0x404040;
constexpr double kGridPoints = 0.5;
constexpr double kAxisPoints = 0.8;

// Shown in place of the panels when the plot has no results and is not a survey with a station
// span.
constexpr const char* kNoResultsNote =
    "No results to plot: run a design, or open a design saved with its results.";

// Maps data values onto a panel or the station axis.
struct Scale {
  // canvasLow is where dataLow lands. For a value panel that is the bottom edge, so larger values
  // sit higher.
  double dataLow, dataHigh, canvasLow, canvasHigh;
  // A linear map; a data range of zero width sends every value to canvasLow. Example: data 0..10
  // onto canvas 200..100 maps 5 to 200 + 0.5 * (100 - 200) = 150.
  double operator()(double value) const {
    if (dataHigh == dataLow) return canvasLow;
    return canvasLow + (value - dataLow) / (dataHigh - dataLow) * (canvasHigh - canvasLow);
  }
  // Turns a canvas position back into a data value. A canvas range of zero width gives dataLow.
  double Inverse(double at) const {
    if (canvasHigh == canvasLow) return dataLow;
    return dataLow + (at - canvasLow) / (canvasHigh - canvasLow) * (dataHigh - dataLow);
  }
};

// A panel without ticks maps 0..1. Otherwise its first and last ticks lie on the bottom and top
// edges, so the outer ticks fall on the frame.
Scale ValueScale(const PanelFrame& panel) {
  if (panel.ticks.values.empty()) return {0, 1, panel.area.Bottom(), panel.area.top};
  return {panel.ticks.Low(), panel.ticks.High(), panel.area.Bottom(), panel.area.top};
}

// The panels are given the same left and right edges as the band, so this one mapping places
// stations on every panel.
Scale StationScale(const ProfileFrame& frame) {
  return {frame.stationLow, frame.stationHigh, frame.built.area.left, frame.built.area.Right()};
}

// The part of a run between two stations, cut where it crosses them, so that
// a plot of part of the pipe draws nothing beside its panels.
std::vector<PlotPoint> Clipped(const std::vector<PlotPoint>& run, double low, double high) {
  // An empty run, or one whose first and last x lie inside, is returned whole. The check looks
  // only at the ends, so it relies on x ascending along the run.
  if (run.empty() || (run.front().x >= low && run.back().x <= high)) return run;
  std::vector<PlotPoint> kept;
  // The point on segment a-b at x, by linear interpolation; a vertical segment gives a's y.
  auto cross = [](const PlotPoint& a, const PlotPoint& b, double x) {
    const double t = b.x == a.x ? 0 : (x - a.x) / (b.x - a.x);
    return PlotPoint{x, a.y + t * (b.y - a.y)};
  };
  for (size_t i = 0; i < run.size(); ++i) {
    const PlotPoint& p = run[i];
    if (i > 0) {
      const PlotPoint& q = run[i - 1];
      // The run enters across low: the crossing point goes in before p. When p.x equals low
      // exactly, p itself is kept instead.
      if (q.x < low && p.x > low) kept.push_back(cross(q, p, low));
    }
    if (p.x >= low && p.x <= high) kept.push_back(p);
    if (i + 1 < run.size()) {
      const PlotPoint& n = run[i + 1];
      // The run leaves across high: the crossing ends the kept part, and later points are not
      // visited. Example: x 0, 10, 20 with low 5 and high 15 gives x 5, 10, 15.
      if (p.x < high && n.x > high) {
        kept.push_back(cross(p, n, high));
        break;
      }
    }
  }
  return kept;
}

// Made for a single Run: Run moves frame_ out as its result.
class Layout {
 public:
  Layout(const ProfilePlot& plot, PlotCanvas& canvas)
      : plot_(plot), canvas_(canvas), u_(canvas.UnitsPerPoint()) {}

  // The titles go first, from the top margin. A survey with a station span gets its panel even
  // without results, and hasResults is set so that DrawProfile draws it. Otherwise a plot without
  // results gets only the note, and one with results gets all three panels.
  ProfileFrame Run() {
    frame_.width = canvas_.Width();
    frame_.height = canvas_.Height();
    frame_.hasResults = plot_.hasResults;
    double y = Pt(kMargin);
    y = PlaceTitle(plot_.title, kTitlePoints, y);
    y = PlaceTitle(plot_.figures, kFiguresPoints, y);
    if (plot_.survey && plot_.stationHigh > plot_.stationLow) {
      frame_.hasResults = true;
      PlacePanels(y + Pt(kGap));
      return std::move(frame_);
    }
    if (!plot_.hasResults) {
      PlaceNote(y);
      return std::move(frame_);
    }
    PlacePanels(y + Pt(kGap));
    return std::move(frame_);
  }

 private:
  // One legend entry. A Line swatch uses pen; Fill and Mark swatches use fill.
  struct LegendItem {
    enum class Kind { Line, Fill, Mark } kind;
    Pen pen;
    Color fill = kBlack;
    std::string text;
  };

  // Points to canvas units. Example: at 2 units per point, kMargin (10 points) is 20 units.
  double Pt(double points) const { return points * u_; }
  double LineHeight(double points) { return canvas_.TextHeight(points); }

  void AddText(double x, double y, std::string text, double points) {
    frame_.texts.push_back({x, y, std::move(text), points});
  }

  // The title pieces flowed onto as many centred lines as the width needs.
  double PlaceTitle(const std::vector<std::string>& pieces, double points, double y) {
    const double room = frame_.width - 2 * Pt(kMargin);
    std::vector<std::string> lines;
    // Greedy filling: a piece joins the current line, behind the separator, while the joined line
    // still fits. A piece too wide even alone still gets a line of its own.
    for (const std::string& piece : pieces) {
      if (!lines.empty()) {
        std::string joined = lines.back() + kTitleSeparator + piece;
        if (canvas_.TextWidth(joined, points) <= room) {
          lines.back() = std::move(joined);
          continue;
        }
      }
      lines.push_back(piece);
    }
    for (const std::string& line : lines) {
      // Centred, but never left of the margin when the line is wider than the room.
      const double x = std::max(Pt(kMargin), (frame_.width - canvas_.TextWidth(line, points)) / 2);
      AddText(x, y, line, points);
      y += LineHeight(points);
    }
    return y;
  }

  void PlaceNote(double top) {
    const double width = canvas_.TextWidth(kNoResultsNote, kAxisTitlePoints);
    const double x = std::max(Pt(kMargin), (frame_.width - width) / 2);
    // Centred on the canvas both ways, but never above the titles' bottom.
    const double y = std::max(top, (frame_.height - LineHeight(kAxisTitlePoints)) / 2);
    AddText(x, y, kNoResultsNote, kAxisTitlePoints);
  }

  // Entries in this order: the band, each series, each level, then the marks.
  static std::vector<LegendItem> LegendOf(const PlotPanel& panel) {
    std::vector<LegendItem> items;
    if (panel.band)
      items.push_back({LegendItem::Kind::Fill, {}, panel.band->fill, panel.band->legend});
    for (const PlotSeries& series : panel.series)
      items.push_back({LegendItem::Kind::Line, series.pen, kBlack, series.legend});
    for (const PlotLevel& level : panel.levels)
      items.push_back({LegendItem::Kind::Line, level.pen, kBlack, level.legend});
    if (panel.marks)
      items.push_back({LegendItem::Kind::Mark, {}, panel.marks->fill, panel.marks->legend});
    return items;
  }

  // The swatch, a gap, then the text.
  double LegendItemWidth(const LegendItem& item) {
    return Pt(kLegendSwatchWidth + kGap) + canvas_.TextWidth(item.text, kLegendPoints);
  }

  // The legend's lines beside the panel's title, right-aligned.
  std::vector<std::vector<const LegendItem*>> LegendLines(const std::vector<LegendItem>& items,
                                                          double room) {
    // The lines start as one empty line, so an empty legend still yields one line and the header
    // keeps the title's height.
    std::vector<std::vector<const LegendItem*>> lines(1);
    double used = 0;
    for (const LegendItem& item : items) {
      const double width = LegendItemWidth(item);
      // A new line starts only when the current one already holds an item, so an item wider than
      // the room is still placed, alone on its line.
      if (!lines.back().empty() && used + Pt(kLegendItemGap) + width > room) {
        lines.emplace_back();
        used = 0;
      }
      used += (lines.back().empty() ? 0 : Pt(kLegendItemGap)) + width;
      lines.back().push_back(&item);
    }
    return lines;
  }

  // The panel's title, naming the right axis too when it has one.
  static std::string HeaderTitle(const PlotPanel& panel) {
    if (!panel.second) return panel.title;
    return panel.title + " (left);  " + panel.second->title + " (right)";
  }

  // The room may be negative when the title is wide; then each item takes a line of its own.
  double HeaderRoom(const PlotPanel& panel) {
    return frame_.width - 2 * Pt(kMargin) -
           canvas_.TextWidth(HeaderTitle(panel), kAxisTitlePoints) - Pt(kLegendItemGap);
  }

  // The panel's title on the left and its legend on the right; returns the
  // header's height.
  double PlaceHeader(const PlotPanel& panel, const std::vector<LegendItem>& items, double top) {
    AddText(Pt(kMargin), top, HeaderTitle(panel), kAxisTitlePoints);
    const double lineHeight = std::max(LineHeight(kLegendPoints), LineHeight(kAxisTitlePoints));
    const auto lines = LegendLines(items, HeaderRoom(panel));
    double y = top;
    for (const auto& line : lines) {
      double width = 0;
      for (const LegendItem* item : line)
        width += LegendItemWidth(*item) + (width > 0 ? Pt(kLegendItemGap) : 0);
      // Each legend line is right-aligned at the right margin. Its width is the items' widths plus
      // one item gap between neighbours.
      double x = frame_.width - Pt(kMargin) - width;
      for (const LegendItem* item : line) {
        // The swatch sits on the line's middle and the text is centred within the line height.
        PlaceSwatch(*item, x, y + lineHeight / 2);
        AddText(x + Pt(kLegendSwatchWidth + kGap), y + (lineHeight - LineHeight(kLegendPoints)) / 2,
                item->text, kLegendPoints);
        x += LegendItemWidth(*item) + Pt(kLegendItemGap);
      }
      y += lineHeight;
    }
    // The number of legend lines times the line height, the same as HeaderHeight measures, so the
    // space PlacePanels set aside is what is used.
    return y - top;
  }

  // Measures the header without placing anything; PlacePanels needs every header height before it
  // can split the remaining height among the panels.
  double HeaderHeight(const PlotPanel& panel, const std::vector<LegendItem>& items) {
    const double lineHeight = std::max(LineHeight(kLegendPoints), LineHeight(kAxisTitlePoints));
    return lineHeight * static_cast<double>(LegendLines(items, HeaderRoom(panel)).size());
  }

  void PlaceSwatch(const LegendItem& item, double x, double middle) {
    const double w = Pt(kLegendSwatchWidth);
    switch (item.kind) {
      case LegendItem::Kind::Line:
        // A horizontal stroke across the swatch width, in the item's pen.
        frame_.legendLines.push_back({{{x, middle}, {x + w, middle}}, item.pen});
        break;
      case LegendItem::Kind::Fill: {
        // A box as wide as the swatch and kLegendSwatchHeight tall, centred on the line.
        const double h = Pt(kLegendSwatchHeight) / 2;
        frame_.legendShapes.push_back({Box(x, middle - h, x + w, middle + h), item.fill});
        break;
      }
      case LegendItem::Kind::Mark: {
        // A mark-sized square in the middle of the swatch.
        const double c = x + w / 2, h = Pt(kMarkHalfSize);
        frame_.legendShapes.push_back({Box(c - h, middle - h, c + h, middle + h), item.fill});
        break;
      }
    }
  }

  static std::vector<CanvasPoint> Box(double left, double top, double right, double bottom) {
    // Corners from top-left, going right along the top and back along the bottom (y down).
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  }

  // The closed line round a panel or the band.
  static std::vector<CanvasPoint> Frame(const PlotRect& area) {
    std::vector<CanvasPoint> frame = Box(area.left, area.top, area.Right(), area.Bottom());
    // Repeats the first corner, because a polyline does not close on its own.
    frame.push_back(frame.front());
    return frame;
  }

  // The pen of the frames, the axes and their ticks.
  static Pen AxisPen() { return {kAxisColor, kAxisPoints, LineDash::Solid}; }

  AxisTicks ValueTicks(const PlotPanel& panel, double height) {
    // One interval per 22 points of panel height, kept within 2..10. Example: at 1 unit per point,
    // a 150-unit panel gives 150 / 22 = 6 intervals.
    const int intervals = std::clamp(static_cast<int>(height / Pt(kValueTickSpacing)),
                                     kMinValueIntervals, kMaxValueIntervals);
    // A little room above and below, so that no line runs along the frame;
    // an axis from zero starts at zero.
    const double room = (panel.high - panel.low) * kValueRoomShare;
    // A from-zero panel whose low is not negative keeps its low as the lower end. Example: low 0
    // and high 50 give room 1 and ticks covering 0..51.
    const double low = panel.fromZero && panel.low >= 0 ? panel.low : panel.low - room;
    return RoundTicks(low, panel.high + room, intervals);
  }

  // The right axis's round ticks inside the left axis's range.
  static AxisTicks SecondTicks(const PlotPanel& panel, const AxisTicks& ticks) {
    // No right axis, or a factor that is zero, negative or NaN, gives empty ticks, which leave the
    // right side without a margin for labels.
    if (!panel.second || !(panel.second->factor > 0)) return {};
    const double factor = panel.second->factor;
    // As many steps as the left axis, or a few more where round values
    // allow: those past the left axis's ends are dropped.
    const int intervals = 2 * std::max(1, static_cast<int>(ticks.values.size()) - 1);
    // The left axis's ends scaled by the factor. A right value v therefore sits at the height of
    // the left value v / factor, as FillPanel places it.
    AxisTicks round = RoundTicks(ticks.Low() * factor, ticks.High() * factor, intervals);
    AxisTicks inside;
    inside.step = round.step;
    // A millionth of a step, so a round value that misses an end only by floating error is kept.
    const double slack = round.step * 1e-6;
    for (size_t i = 0; i < round.values.size(); ++i) {
      const double v = round.values[i];
      if (v < ticks.Low() * factor - slack || v > ticks.High() * factor + slack) continue;
      inside.values.push_back(v);
      inside.labels.push_back(round.labels[i]);
    }
    return inside;
  }

  double WidestLabel(const AxisTicks& ticks) {
    // Empty ticks give 0, so an axis without labels reserves no width.
    double widest = 0;
    for (const std::string& label : ticks.labels)
      widest = std::max(widest, canvas_.TextWidth(label, kLabelPoints));
    return widest;
  }

  // Station ticks as many as their labels leave room for.
  AxisTicks StationTicks(double width) {
    const double low = plot_.stationLow, high = plot_.stationHigh;
    // Start at one interval per three label gaps (54 points) of width, then shrink while the
    // labels do not fit.
    int intervals = std::max(1, static_cast<int>(width / Pt(3 * kStationLabelGap)));
    AxisTicks ticks = RoundTicks(low, high, intervals);
    // At most eight tries. Each measures the widest label, counts how many label slots the width
    // holds, and stops once the ticks' intervals fit. Example: width 600 units at 1 unit per point
    // starts at 11 intervals; with labels 30 wide a slot is 48, 12 slots fit, and 11 intervals
    // stay.
    for (int attempt = 0; attempt < 8; ++attempt) {
      const double room = WidestLabel(ticks) + Pt(kStationLabelGap);
      const int fitting = std::max(1, static_cast<int>(width / room));
      if (static_cast<int>(ticks.values.size()) - 1 <= fitting) break;
      // Always at least one fewer than before, so the loop heads towards one interval.
      intervals = std::min(intervals - 1, fitting);
      if (intervals < 1) break;
      ticks = RoundTicks(low, high, intervals);
    }
    return ticks;
  }

  double BandHeight() {
    // The run row (a label with padding above and below), the row of pipe texts, and the survey
    // tick length.
    return LineHeight(kLabelPoints) + 2 * Pt(kRunRowPadding) + LineHeight(kLabelPoints) +
           Pt(kSurveyTickLength);
  }

  void PlacePanels(double top) {
    const PlotPanel* panels[] = {&plot_.heights, &plot_.head, &plot_.flows};
    PanelFrame* frames[] = {&frame_.heights, &frame_.head, &frame_.flows};
    const double shares[] = {kHeightsShare, kHeadShare, 1 - kHeightsShare - kHeadShare};
    // A survey has heights alone.
    const int count = plot_.survey ? 1 : 3;
    // A survey's single panel takes all of the panels' height.
    const double share0 = plot_.survey ? 1.0 : shares[0];
    std::vector<LegendItem> legends[3];
    double headers[3];
    const double labelHeight = LineHeight(kLabelPoints);
    // Below the band: the station ticks, their labels, the station title and the bottom margin.
    const double bottomRoom = Pt(kTickLength + kGap) + labelHeight + Pt(kGap) +
                              LineHeight(kAxisTitlePoints) + Pt(kMargin);
    // The value labels at a panel's top and bottom edges are centred on them:
    // the header above and the gap below leave room for their halves.
    const double headerGap = std::max(Pt(kGap), labelHeight / 2 + Pt(1));
    const double panelGap = std::max(Pt(kPanelGap), labelHeight / 2 + headerGap);
    const double bandHeader = std::max(LineHeight(kLegendPoints), LineHeight(kAxisTitlePoints));
    // All height not given to panels: the band with its header, and for each panel its header, the
    // header gap and a panel gap before all but the first.
    double fixed = bottomRoom + panelGap + bandHeader + headerGap + BandHeight();
    for (int i = 0; i < count; ++i) {
      legends[i] = LegendOf(*panels[i]);
      headers[i] = HeaderHeight(*panels[i], legends[i]);
      fixed += headers[i] + headerGap + (i > 0 ? panelGap : 0);
    }
    // At least 3 points, so a tiny canvas still gets panels with a height. Example: height 600,
    // top 40 and fixed 160 leave 400, split 168, 100 and 132.
    const double all = std::max(Pt(3), frame_.height - top - fixed);
    double heights[3];
    for (int i = 0; i < count; ++i) {
      heights[i] = all * (i == 0 ? share0 : shares[i]);
      // Ticks are chosen from the heights first, because the left and right edges depend on how
      // wide their labels are.
      frames[i]->ticks = ValueTicks(*panels[i], heights[i]);
      frames[i]->secondTicks = SecondTicks(*panels[i], frames[i]->ticks);
    }

    // The panels share the station axis, so their edges line up.
    double widestLeft = 0, widestRight = 0;
    for (int i = 0; i < count; ++i) {
      widestLeft = std::max(widestLeft, WidestLabel(frames[i]->ticks));
      widestRight = std::max(widestRight, WidestLabel(frames[i]->secondTicks));
    }
    // The left edge clears the widest left label, a gap and the tick.
    const double left = Pt(kMargin) + widestLeft + Pt(kGap + kTickLength);
    double right = frame_.width - Pt(kMargin);
    if (widestRight > 0) right -= widestRight + Pt(kGap + kTickLength);
    // A first pass at the station ticks, to learn the last label, whose half-width may pull the
    // right edge in.
    frame_.stationTicks = StationTicks(right - left);
    // The last station label is centred on the right edge: leave it room.
    right =
        std::min(right, frame_.width - Pt(kMargin) -
                            canvas_.TextWidth(frame_.stationTicks.labels.back(), kLabelPoints) / 2);
    // At least one point of plotting width, whatever the labels take.
    right = std::max(right, left + Pt(1));
    // Again for the final width; the ticks may change, and the right edge is not adjusted a second
    // time.
    frame_.stationTicks = StationTicks(right - left);
    // A plot of the whole pipe runs from tick to tick; a part of it (zoomed)
    // shows exactly its stations.
    frame_.stationLow = plot_.zoomed ? plot_.stationLow : frame_.stationTicks.Low();
    frame_.stationHigh = plot_.zoomed ? plot_.stationHigh : frame_.stationTicks.High();
    // A zoomed plot keeps only the ticks within its exact stations.
    if (plot_.zoomed) ZoomedTicks();

    double y = top;
    for (int i = 0; i < count; ++i) {
      if (i > 0) y += panelGap;
      PlaceHeader(*panels[i], legends[i], y);
      // The panel starts below its header and the header gap, and the next one starts from this
      // panel's bottom.
      frames[i]->area = {left, y + headers[i] + headerGap, right - left, heights[i]};
      y = frames[i]->area.Bottom();
    }
    // The same left and right as the band's area, so this equals StationScale once built.area is
    // set.
    const Scale station{frame_.stationLow, frame_.stationHigh, left, right};
    for (int i = 0; i < count; ++i)
      FillPanel(*panels[i], *frames[i], station);

    y += panelGap;
    PlaceBuiltHeader(y);
    // built.area is set only here, and XOfStation and StationAtX read it.
    frame_.built.area = {left, y + bandHeader + headerGap, right - left, BandHeight()};
    PlaceBuilt(station);
    PlaceStationAxis(frame_.built.area, station);
    // A highlighted station, when shown, gets one vertical line across each area.
    if (plot_.highlight && Shown(*plot_.highlight)) {
      const double at = station(*plot_.highlight);
      const Pen pen{kHighlightColor, kHighlightPoints, LineDash::Solid};
      for (const PlotRect* area :
           {&frame_.heights.area, &frame_.head.area, &frame_.flows.area, &frame_.built.area})
        frame_.highlight.push_back({{{at, area->top}, {at, area->Bottom()}}, pen});
    }
  }

  // Ticks of a part of the pipe: those inside it.
  void ZoomedTicks() {
    AxisTicks inside;
    inside.step = frame_.stationTicks.step;
    for (size_t i = 0; i < frame_.stationTicks.values.size(); ++i) {
      const double v = frame_.stationTicks.values[i];
      // The 1e-9 tolerance keeps a tick that sits exactly at an end despite rounding.
      if (v < frame_.stationLow - 1e-9 || v > frame_.stationHigh + 1e-9) continue;
      inside.values.push_back(v);
      inside.labels.push_back(frame_.stationTicks.labels[i]);
    }
    frame_.stationTicks = std::move(inside);
  }

  std::vector<CanvasPoint> Mapped(const std::vector<PlotPoint>& points, const Scale& x,
                                  const Scale& y) const {
    std::vector<CanvasPoint> mapped;
    mapped.reserve(points.size());
    for (const PlotPoint& p : points)
      mapped.push_back({x(p.x), y(p.y)});
    return mapped;
  }

  std::vector<CanvasPoint> Thinned(const std::vector<PlotPoint>& points, const Scale& x,
                                   const Scale& y, double left) const {
    // A zoomed plot clips each run to its stations before mapping. Columns are counted from the
    // panel's left edge.
    if (!plot_.zoomed) return DecimateColumns(Mapped(points, x, y), left, canvas_.ColumnWidth());
    return DecimateColumns(Mapped(Clipped(points, frame_.stationLow, frame_.stationHigh), x, y),
                           left, canvas_.ColumnWidth());
  }

  bool Shown(double station) const {
    // Shown stations lie within the frame's station range, with a 1e-9 tolerance at both ends.
    return station >= frame_.stationLow - 1e-9 && station <= frame_.stationHigh + 1e-9;
  }

  void FillPanel(const PlotPanel& plotPanel, PanelFrame& panel, const Scale& x) {
    const PlotRect& area = panel.area;
    const Scale y = ValueScale(panel);
    const Pen gridPen{kGridColor, kGridPoints, LineDash::Solid};
    // Grid lines run vertically at the station ticks and horizontally at the value ticks.
    for (double value : frame_.stationTicks.values)
      panel.grid.push_back({{{x(value), area.top}, {x(value), area.Bottom()}}, gridPen});
    for (double value : panel.ticks.values)
      panel.grid.push_back({{{area.left, y(value)}, {area.Right(), y(value)}}, gridPen});

    if (plotPanel.band && plotPanel.band->upper.size() > 1) {
      // The upper edge left to right, then the lower edge reversed, makes one closed outline; more
      // than two points are needed to fill it.
      std::vector<CanvasPoint> outline = Thinned(plotPanel.band->upper, x, y, area.left);
      std::vector<CanvasPoint> lower = Thinned(plotPanel.band->lower, x, y, area.left);
      outline.insert(outline.end(), lower.rbegin(), lower.rend());
      if (outline.size() > 2) panel.band.push_back({std::move(outline), plotPanel.band->fill});
    }

    for (const PlotSeries& series : plotPanel.series) {
      SeriesFrame drawn;
      for (const auto& run : series.runs) {
        if (run.empty()) continue;
        // A run of a single point draws no line, so it becomes a dot in the series colour, if its
        // station is shown.
        if (run.size() == 1) {
          if (Shown(run[0].x))
            drawn.dots.push_back(
                {Square(x(run[0].x), y(run[0].y), Pt(kDotHalfSize)), series.pen.color});
          continue;
        }
        std::vector<CanvasPoint> line = Thinned(run, x, y, area.left);
        // Clipping can leave fewer than two points; such a run draws nothing.
        if (line.size() > 1) drawn.lines.push_back({std::move(line), series.pen});
      }
      panel.series.push_back(std::move(drawn));
    }

    for (const PlotLevel& level : plotPanel.levels)
      panel.levels.push_back(
          {{{area.left, y(level.value)}, {area.Right(), y(level.value)}}, level.pen});

    if (plotPanel.marks) PlaceMarks(*plotPanel.marks, panel, x, y);
    PlaceLabels(plotPanel.labels, panel, x, y);

    const Pen axisPen = AxisPen();
    panel.axes.push_back({Frame(area), axisPen});
    const double labelHeight = LineHeight(kLabelPoints);
    // On a panel too low for a label at every tick, a tick whose label would
    // touch the one below it goes without.
    double labelled = INFINITY;
    for (size_t i = 0; i < panel.ticks.values.size(); ++i) {
      const double at = y(panel.ticks.values[i]);
      panel.axes.push_back({{{area.left - Pt(kTickLength), at}, {area.left, at}}, axisPen});
      if (labelled - at < labelHeight) continue;
      labelled = at;
      const std::string& label = panel.ticks.labels[i];
      AddText(area.left - Pt(kTickLength + kGap) - canvas_.TextWidth(label, kLabelPoints),
              at - labelHeight / 2, label, kLabelPoints);
    }
    if (plotPanel.second) {
      labelled = INFINITY;
      for (size_t i = 0; i < panel.secondTicks.values.size(); ++i) {
        // A right value divided by the factor is the left value at the same height.
        const double at = y(panel.secondTicks.values[i] / plotPanel.second->factor);
        panel.axes.push_back({{{area.Right(), at}, {area.Right() + Pt(kTickLength), at}}, axisPen});
        if (labelled - at < labelHeight) continue;
        labelled = at;
        AddText(area.Right() + Pt(kTickLength + kGap), at - labelHeight / 2,
                panel.secondTicks.labels[i], kLabelPoints);
      }
    }
  }

  static std::vector<CanvasPoint> Square(double x, double y, double half) {
    return Box(x - half, y - half, x + half, y + half);
  }

  // One mark per canvas column holding marked points, spanning them all.
  void PlaceMarks(const PlotMarks& marks, PanelFrame& panel, const Scale& x, const Scale& y) {
    const double column = canvas_.ColumnWidth();
    const double half = Pt(kMarkHalfSize);
    size_t i = 0;
    const auto& points = marks.points;
    while (i < points.size()) {
      if (!Shown(points[i].x)) {
        ++i;
        continue;
      }
      const double cx = x(points[i].x);
      // The column is counted from the panel's left edge. With no column width the index stays 0,
      // so each stretch of shown points merges into one mark.
      const double index = column > 0 ? std::floor((cx - panel.area.left) / column) : 0;
      double left = cx, right = cx, top = y(points[i].y), bottom = top;
      size_t j = i + 1;
      for (; j < points.size(); ++j) {
        // A point outside the shown stations ends the group, so no mark spans across a gap.
        if (!Shown(points[j].x)) break;
        const double px = x(points[j].x);
        if (column > 0 && std::floor((px - panel.area.left) / column) != index) break;
        const double py = y(points[j].y);
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, py), bottom = std::max(bottom, py);
      }
      // The group's extent, widened by half a mark on every side.
      panel.marks.push_back(
          {Box(left - half, top - half, right + half, bottom + half), marks.fill});
      i = j;
    }
  }

  // A labelled point: a larger square, its text beside it on the first side
  // (right below, right above, left below, left above) that stays inside the
  // panel and clear of the texts placed before.
  void PlaceLabels(const std::vector<PlotLabel>& labels, PanelFrame& panel, const Scale& x,
                   const Scale& y) {
    const PlotRect& area = panel.area;
    const double half = Pt(kLabelMarkHalfSize);
    const double height = LineHeight(kLabelPoints);
    // Holds only the boxes of texts placed in this call, so labels are kept clear of one another
    // only.
    std::vector<PlotRect> placed;
    for (const PlotLabel& label : labels) {
      if (!Shown(label.at.x)) continue;
      const double cx = x(label.at.x), cy = y(label.at.y);
      panel.labelMarks.push_back({Square(cx, cy, half), label.fill});
      const double width = canvas_.TextWidth(label.text, kLabelPoints);
      const double gap = half + Pt(kGap / 2);
      const PlotRect sides[] = {{cx + gap, cy + gap / 2, width, height},
                                {cx + gap, cy - gap / 2 - height, width, height},
                                {cx - gap - width, cy + gap / 2, width, height},
                                {cx - gap - width, cy - gap / 2 - height, width, height}};
      std::optional<PlotRect> chosen;
      for (const PlotRect& r : sides) {
        const bool inside = r.left >= area.left && r.Right() <= area.Right() && r.top >= area.top &&
                            r.Bottom() <= area.Bottom();
        if (!inside) continue;
        // Strict inequalities: rectangles that merely touch count as clear.
        const bool clear = std::none_of(placed.begin(), placed.end(), [&](const PlotRect& o) {
          return r.left < o.Right() && o.left < r.Right() && r.top < o.Bottom() &&
                 o.top < r.Bottom();
        });
        if (clear) {
          chosen = r;
          break;
        }
      }
      // No side clear inside a small panel: the text is left out, the mark stays.
      if (!chosen) continue;
      placed.push_back(*chosen);
      AddText(chosen->left, chosen->top, label.text, kLabelPoints);
    }
  }

  void PlaceBuiltHeader(double top) {
    std::vector<LegendItem> items;
    items.push_back({LegendItem::Kind::Line,
                     {kPipeChangeColor, kPipeChangePoints, LineDash::Solid},
                     kBlack,
                     "Pipe diameter from here"});
    items.push_back({LegendItem::Kind::Line,
                     {kSurveyTickColor, kAxisPoints, LineDash::Solid},
                     kBlack,
                     "Survey station (tick)"});
    // A panel with only a title, so the band's header is measured and placed the same way as a
    // panel's.
    PlotPanel header;
    header.title = plot_.built.title;
    const auto lines = LegendLines(items, HeaderRoom(header));
    // The band's legend keeps to one line: with no room it is left out.
    if (lines.size() == 1) {
      PlaceHeader(header, items, top);
    } else {
      AddText(Pt(kMargin), top, header.title, kAxisTitlePoints);
    }
  }

  // Run boxes with their sizes where they fit, pipe changes with their
  // diameters where they fit, survey ticks at the foot.
  void PlaceBuilt(const Scale& x) {
    BuiltFrame& built = frame_.built;
    const PlotRect& area = built.area;
    const double labelHeight = LineHeight(kLabelPoints);
    const double runBottom = area.top + labelHeight + 2 * Pt(kRunRowPadding);
    const double pipeTop = runBottom;
    auto clampX = [&](double v) { return std::clamp(v, area.left, area.Right()); };
    for (const PlotRun& run : plot_.built.runs) {
      // Both ends are mapped and then held inside the band.
      const double from = clampX(x(run.from)), to = clampX(x(run.to));
      // A run wholly outside the shown stations keeps an empty shape, so there is still one entry
      // per run; DrawBuilt skips empty shapes.
      if (to - from <= 0 && !(Shown(run.from) || Shown(run.to))) {
        built.runs.push_back({{}, run.fill});
        continue;
      }
      // A run of one furrow keeps a visible width.
      const double half = std::max(0.0, (canvas_.ColumnWidth() - (to - from)) / 2);
      built.runs.push_back(
          {Box(clampX(from - half), area.top, clampX(to + half), runBottom), run.fill});
      const double width = canvas_.TextWidth(run.label, kLabelPoints);
      // The size is written only where it fits with 2 points to spare.
      if (width + Pt(2) <= to - from)
        AddText((from + to - width) / 2, area.top + Pt(kRunRowPadding), run.label, kLabelPoints);
    }
    const Pen pipePen{kPipeChangeColor, kPipeChangePoints, LineDash::Solid};
    double textEnd = -1e300;
    for (size_t i = 0; i < plot_.built.pipeChanges.size(); ++i) {
      const PlotTick& change = plot_.built.pipeChanges[i];
      // A change that is not shown is skipped, except in a zoomed plot the last change before the
      // view's start whose next change lies past that start: clamped to the left edge, it labels
      // the diameter in force there.
      if (!Shown(change.station) && !(plot_.zoomed && i + 1 < plot_.built.pipeChanges.size() &&
                                      plot_.built.pipeChanges[i + 1].station > frame_.stationLow &&
                                      change.station < frame_.stationLow))
        continue;
      const double at = clampX(x(change.station));
      built.pipeChanges.push_back({{{at, area.top}, {at, area.Bottom()}}, pipePen});
      const double width = canvas_.TextWidth(change.label, kLabelPoints);
      const double textX = at + Pt(kGap / 2);
      // A label goes in only if it starts past the previous label's end plus a gap and ends inside
      // the band.
      if (textX >= textEnd && textX + width <= area.Right()) {
        AddText(textX, pipeTop, change.label, kLabelPoints);
        textEnd = textX + width + Pt(kGap);
      }
    }
    // The ticks as one line that runs along the band's foot and up and down
    // at each station: one stroke for hundreds of stations.
    const Pen tickPen{kSurveyTickColor, kAxisPoints, LineDash::Solid};
    FrameLine ticks{{}, tickPen};
    for (const PlotTick& tick : plot_.built.surveyStations) {
      if (!Shown(tick.station)) continue;
      const double at = x(tick.station);
      // At each station: the foot, up by the tick length, and back to the foot; consecutive
      // stations are joined along the foot.
      ticks.points.push_back({at, area.Bottom()});
      ticks.points.push_back({at, area.Bottom() - Pt(kSurveyTickLength)});
      ticks.points.push_back({at, area.Bottom()});
    }
    if (!ticks.points.empty()) built.surveyTicks.push_back(std::move(ticks));
    built.axes.push_back({Frame(area), AxisPen()});
  }

  void PlaceStationAxis(const PlotRect& area, const Scale& x) {
    const Pen axisPen = AxisPen();
    const double labelTop = area.Bottom() + Pt(kTickLength + kGap);
    for (size_t i = 0; i < frame_.stationTicks.values.size(); ++i) {
      const double at = x(frame_.stationTicks.values[i]);
      frame_.built.axes.push_back(
          {{{at, area.Bottom()}, {at, area.Bottom() + Pt(kTickLength)}}, axisPen});
      const std::string& label = frame_.stationTicks.labels[i];
      const double width = canvas_.TextWidth(label, kLabelPoints);
      // Centred on its tick, but held inside the canvas's width.
      const double labelX = std::clamp(at - width / 2, 0.0, std::max(0.0, frame_.width - width));
      AddText(labelX, labelTop, label, kLabelPoints);
    }
    const std::string& title = plot_.stationTitle;
    const double width = canvas_.TextWidth(title, kAxisTitlePoints);
    // Centred under the band, below the tick labels.
    AddText(area.left + (area.width - width) / 2, labelTop + LineHeight(kLabelPoints) + Pt(kGap),
            title, kAxisTitlePoints);
  }

  // References held only while LayOutProfile runs.
  const ProfilePlot& plot_;
  PlotCanvas& canvas_;
  // UnitsPerPoint read once, at construction.
  const double u_;
  ProfileFrame frame_;
};

// The drawing order sets the stacking: grid, band, series, levels, marks and label marks, with the
// axes on top.
void DrawPanel(const PanelFrame& panel, PlotCanvas& canvas) {
  for (const FrameLine& line : panel.grid)
    canvas.Polyline(line.points, line.pen);
  for (const FrameShape& shape : panel.band)
    canvas.FillPolygon(shape.points, shape.fill);
  for (const SeriesFrame& series : panel.series) {
    for (const FrameLine& line : series.lines)
      canvas.Polyline(line.points, line.pen);
    for (const FrameShape& dot : series.dots)
      canvas.FillPolygon(dot.points, dot.fill);
  }
  for (const FrameLine& line : panel.levels)
    canvas.Polyline(line.points, line.pen);
  for (const FrameShape& mark : panel.marks)
    canvas.FillPolygon(mark.points, mark.fill);
  for (const FrameShape& mark : panel.labelMarks)
    canvas.FillPolygon(mark.points, mark.fill);
  for (const FrameLine& line : panel.axes)
    canvas.Polyline(line.points, line.pen);
}

void DrawBuilt(const BuiltFrame& built, PlotCanvas& canvas) {
  // Empty run shapes stand for runs outside the view and are skipped.
  for (const FrameShape& run : built.runs)
    if (!run.points.empty()) canvas.FillPolygon(run.points, run.fill);
  for (const FrameLine& line : built.surveyTicks)
    canvas.Polyline(line.points, line.pen);
  for (const FrameLine& line : built.pipeChanges)
    canvas.Polyline(line.points, line.pen);
  for (const FrameLine& line : built.axes)
    canvas.Polyline(line.points, line.pen);
}

}  // namespace

// The same mapping the layout used, so a value lands where it was drawn.
double PanelFrame::YOf(double value) const {
  return ValueScale(*this)(value);
}

double PanelFrame::ValueAt(double y) const {
  return ValueScale(*this).Inverse(y);
}

// Reads built.area, which exists only in a frame with placed panels.
double XOfStation(const ProfileFrame& frame, double station) {
  return StationScale(frame)(station);
}

double StationAtX(const ProfileFrame& frame, double x) {
  return StationScale(frame).Inverse(x);
}

ProfileFrame LayOutProfile(const ProfilePlot& plot, PlotCanvas& canvas) {
  // A temporary Layout for one Run.
  return Layout(plot, canvas).Run();
}

void DrawProfile(const ProfileFrame& frame, PlotCanvas& canvas) {
  // Without results only the legends and texts are drawn (the titles and the note). Texts come
  // last, so they lie over every line.
  if (frame.hasResults) {
    DrawPanel(frame.heights, canvas);
    DrawPanel(frame.head, canvas);
    DrawPanel(frame.flows, canvas);
    // (A survey's frame has no head or flows: those panels are empty.)
    DrawBuilt(frame.built, canvas);
    for (const FrameLine& line : frame.highlight)
      canvas.Polyline(line.points, line.pen);
  }
  for (const FrameShape& shape : frame.legendShapes)
    canvas.FillPolygon(shape.points, shape.fill);
  for (const FrameLine& line : frame.legendLines)
    canvas.Polyline(line.points, line.pen);
  for (const FrameText& text : frame.texts)
    canvas.Text(text.x, text.y, text.text, text.points);
}

void DrawProfilePlot(const ProfilePlot& plot, PlotCanvas& canvas) {
  // Lays out and draws on the same canvas, so the metrics used for layout match the surface drawn
  // on.
  DrawProfile(LayOutProfile(plot, canvas), canvas);
}

}  // namespace rz
