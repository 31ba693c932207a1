#include "results/ProfileLayout.h"

#include <algorithm>
#include <cmath>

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
// The heights panel takes this share of the height both panels have.
constexpr double kHeightsShare = 0.58;
// Blanks between the pieces of the title line.
constexpr const char* kTitleSeparator = "     ";

constexpr Color kGridColor = 0xE0E0E0;
constexpr Color kAxisColor = 0x404040;
constexpr double kGridPoints = 0.5;
constexpr double kAxisPoints = 0.8;

constexpr const char* kNoResultsNote =
    "No results to plot: run a design, or open a design saved with its results.";

// Maps data values onto a panel or the station axis.
struct Scale {
  double dataLow, dataHigh, canvasLow, canvasHigh;
  double operator()(double value) const {
    if (dataHigh == dataLow) return canvasLow;
    return canvasLow + (value - dataLow) / (dataHigh - dataLow) * (canvasHigh - canvasLow);
  }
};

class Layout {
 public:
  Layout(const ProfilePlot& plot, PlotCanvas& canvas)
      : plot_(plot), canvas_(canvas), u_(canvas.UnitsPerPoint()) {}

  ProfileFrame Run() {
    frame_.width = canvas_.Width();
    frame_.height = canvas_.Height();
    frame_.hasResults = plot_.hasResults;
    double y = Pt(kMargin);
    y = PlaceTitle(y);
    if (!plot_.hasResults) {
      PlaceNote(y);
      return std::move(frame_);
    }
    PlacePanels(y + Pt(kGap));
    return std::move(frame_);
  }

 private:
  struct LegendItem {
    enum class Kind { Line, Fill, Mark } kind;
    Pen pen;
    Color fill = kBlack;
    std::string text;
  };

  double Pt(double points) const { return points * u_; }
  double LineHeight(double points) { return canvas_.TextHeight(points); }

  void AddText(double x, double y, std::string text, double points) {
    frame_.texts.push_back({x, y, std::move(text), points});
  }

  // The title pieces flowed onto as many centred lines as the width needs.
  double PlaceTitle(double y) {
    const double room = frame_.width - 2 * Pt(kMargin);
    std::vector<std::string> lines;
    for (const std::string& piece : plot_.title) {
      if (!lines.empty()) {
        std::string joined = lines.back() + kTitleSeparator + piece;
        if (canvas_.TextWidth(joined, kTitlePoints) <= room) {
          lines.back() = std::move(joined);
          continue;
        }
      }
      lines.push_back(piece);
    }
    for (const std::string& line : lines) {
      const double x =
          std::max(Pt(kMargin), (frame_.width - canvas_.TextWidth(line, kTitlePoints)) / 2);
      AddText(x, y, line, kTitlePoints);
      y += LineHeight(kTitlePoints);
    }
    return y;
  }

  void PlaceNote(double top) {
    const double width = canvas_.TextWidth(kNoResultsNote, kAxisTitlePoints);
    const double x = std::max(Pt(kMargin), (frame_.width - width) / 2);
    const double y = std::max(top, (frame_.height - LineHeight(kAxisTitlePoints)) / 2);
    AddText(x, y, kNoResultsNote, kAxisTitlePoints);
  }

  static std::vector<LegendItem> LegendOf(const PlotPanel& panel) {
    std::vector<LegendItem> items;
    if (panel.band)
      items.push_back({LegendItem::Kind::Fill, {}, panel.band->fill, panel.band->legend});
    for (const PlotSeries& series : panel.series)
      items.push_back({LegendItem::Kind::Line, series.pen, kBlack, series.legend});
    if (panel.marks)
      items.push_back({LegendItem::Kind::Mark, {}, panel.marks->fill, panel.marks->legend});
    return items;
  }

  double LegendItemWidth(const LegendItem& item) {
    return Pt(kLegendSwatchWidth + kGap) + canvas_.TextWidth(item.text, kLegendPoints);
  }

  // The legend's lines beside the panel's title, right-aligned.
  std::vector<std::vector<const LegendItem*>> LegendLines(const std::vector<LegendItem>& items,
                                                          double room) {
    std::vector<std::vector<const LegendItem*>> lines(1);
    double used = 0;
    for (const LegendItem& item : items) {
      const double width = LegendItemWidth(item);
      if (!lines.back().empty() && used + Pt(kLegendItemGap) + width > room) {
        lines.emplace_back();
        used = 0;
      }
      used += (lines.back().empty() ? 0 : Pt(kLegendItemGap)) + width;
      lines.back().push_back(&item);
    }
    return lines;
  }

  double HeaderRoom(const PlotPanel& panel) {
    return frame_.width - 2 * Pt(kMargin) - canvas_.TextWidth(panel.title, kAxisTitlePoints) -
           Pt(kLegendItemGap);
  }

  // The panel's title on the left and its legend on the right; returns the
  // header's height.
  double PlaceHeader(const PlotPanel& panel, const std::vector<LegendItem>& items, double top) {
    AddText(Pt(kMargin), top, panel.title, kAxisTitlePoints);
    const double lineHeight = std::max(LineHeight(kLegendPoints), LineHeight(kAxisTitlePoints));
    const auto lines = LegendLines(items, HeaderRoom(panel));
    double y = top;
    for (const auto& line : lines) {
      double width = 0;
      for (const LegendItem* item : line)
        width += LegendItemWidth(*item) + (width > 0 ? Pt(kLegendItemGap) : 0);
      double x = frame_.width - Pt(kMargin) - width;
      for (const LegendItem* item : line) {
        PlaceSwatch(*item, x, y + lineHeight / 2);
        AddText(x + Pt(kLegendSwatchWidth + kGap), y + (lineHeight - LineHeight(kLegendPoints)) / 2,
                item->text, kLegendPoints);
        x += LegendItemWidth(*item) + Pt(kLegendItemGap);
      }
      y += lineHeight;
    }
    return y - top;
  }

  double HeaderHeight(const PlotPanel& panel, const std::vector<LegendItem>& items) {
    const double lineHeight = std::max(LineHeight(kLegendPoints), LineHeight(kAxisTitlePoints));
    return lineHeight * static_cast<double>(LegendLines(items, HeaderRoom(panel)).size());
  }

  void PlaceSwatch(const LegendItem& item, double x, double middle) {
    const double w = Pt(kLegendSwatchWidth);
    switch (item.kind) {
      case LegendItem::Kind::Line:
        frame_.legendLines.push_back({{{x, middle}, {x + w, middle}}, item.pen});
        break;
      case LegendItem::Kind::Fill: {
        const double h = Pt(kLegendSwatchHeight) / 2;
        frame_.legendShapes.push_back({Box(x, middle - h, x + w, middle + h), item.fill});
        break;
      }
      case LegendItem::Kind::Mark: {
        const double c = x + w / 2, h = Pt(kMarkHalfSize);
        frame_.legendShapes.push_back({Box(c - h, middle - h, c + h, middle + h), item.fill});
        break;
      }
    }
  }

  static std::vector<CanvasPoint> Box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  }

  AxisTicks ValueTicks(const PlotPanel& panel, double height) {
    const int intervals = std::clamp(static_cast<int>(height / Pt(kValueTickSpacing)),
                                     kMinValueIntervals, kMaxValueIntervals);
    // A little room above and below, so that no line runs along the frame.
    const double room = (panel.high - panel.low) * kValueRoomShare;
    return RoundTicks(panel.low - room, panel.high + room, intervals);
  }

  double WidestLabel(const AxisTicks& ticks) {
    double widest = 0;
    for (const std::string& label : ticks.labels)
      widest = std::max(widest, canvas_.TextWidth(label, kLabelPoints));
    return widest;
  }

  // Station ticks as many as their labels leave room for.
  AxisTicks StationTicks(double width) {
    int intervals = std::max(1, static_cast<int>(width / Pt(3 * kStationLabelGap)));
    AxisTicks ticks = RoundTicks(plot_.stationLow, plot_.stationHigh, intervals);
    for (int attempt = 0; attempt < 8; ++attempt) {
      const double room = WidestLabel(ticks) + Pt(kStationLabelGap);
      const int fitting = std::max(1, static_cast<int>(width / room));
      if (static_cast<int>(ticks.values.size()) - 1 <= fitting) break;
      intervals = std::min(intervals - 1, fitting);
      if (intervals < 1) break;
      ticks = RoundTicks(plot_.stationLow, plot_.stationHigh, intervals);
    }
    return ticks;
  }

  void PlacePanels(double top) {
    const std::vector<LegendItem> heightsLegend = LegendOf(plot_.heights);
    const std::vector<LegendItem> flowsLegend = LegendOf(plot_.flows);
    const double labelHeight = LineHeight(kLabelPoints);
    const double bottomRoom = Pt(kTickLength + kGap) + labelHeight + Pt(kGap) +
                              LineHeight(kAxisTitlePoints) + Pt(kMargin);
    const double heightsHeader = HeaderHeight(plot_.heights, heightsLegend);
    const double flowsHeader = HeaderHeight(plot_.flows, flowsLegend);
    // The value labels at a panel's top and bottom edges are centred on them:
    // the header above and the gap below leave room for their halves.
    const double headerGap = std::max(Pt(kGap), labelHeight / 2 + Pt(1));
    const double panelGap = std::max(Pt(kPanelGap), labelHeight / 2 + headerGap);
    const double both = std::max(Pt(2), frame_.height - top - heightsHeader - headerGap - panelGap -
                                            flowsHeader - headerGap - bottomRoom);
    const double heightsHeight = both * kHeightsShare;
    const double flowsHeight = both - heightsHeight;

    PanelFrame& heights = frame_.heights;
    PanelFrame& flows = frame_.flows;
    heights.ticks = ValueTicks(plot_.heights, heightsHeight);
    flows.ticks = ValueTicks(plot_.flows, flowsHeight);

    // Both panels share the station axis, so their left edges line up.
    const double left = Pt(kMargin) +
                        std::max(WidestLabel(heights.ticks), WidestLabel(flows.ticks)) +
                        Pt(kGap + kTickLength);
    double right = frame_.width - Pt(kMargin);
    frame_.stationTicks = StationTicks(right - left);
    // The last station label is centred on the right edge: leave it room.
    right -= canvas_.TextWidth(frame_.stationTicks.labels.back(), kLabelPoints) / 2;
    right = std::max(right, left + Pt(1));
    frame_.stationTicks = StationTicks(right - left);

    PlaceHeader(plot_.heights, heightsLegend, top);
    heights.area = {left, top + heightsHeader + headerGap, right - left, heightsHeight};
    const double flowsTop = heights.area.Bottom() + panelGap;
    PlaceHeader(plot_.flows, flowsLegend, flowsTop);
    flows.area = {left, flowsTop + flowsHeader + headerGap, right - left, flowsHeight};

    const Scale station{frame_.stationTicks.Low(), frame_.stationTicks.High(), left, right};
    FillPanel(plot_.heights, heights, station);
    FillPanel(plot_.flows, flows, station);
    PlaceStationAxis(flows.area, station);
  }

  Scale ValueScale(const PanelFrame& panel) const {
    return {panel.ticks.Low(), panel.ticks.High(), panel.area.Bottom(), panel.area.top};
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
    return DecimateColumns(Mapped(points, x, y), left, canvas_.ColumnWidth());
  }

  void FillPanel(const PlotPanel& plotPanel, PanelFrame& panel, const Scale& x) {
    const PlotRect& area = panel.area;
    const Scale y = ValueScale(panel);
    const Pen gridPen{kGridColor, kGridPoints, LineDash::Solid};
    for (double value : frame_.stationTicks.values)
      panel.grid.push_back({{{x(value), area.top}, {x(value), area.Bottom()}}, gridPen});
    for (double value : panel.ticks.values)
      panel.grid.push_back({{{area.left, y(value)}, {area.Right(), y(value)}}, gridPen});

    if (plotPanel.band && plotPanel.band->upper.size() > 1) {
      std::vector<CanvasPoint> outline = Thinned(plotPanel.band->upper, x, y, area.left);
      std::vector<CanvasPoint> lower = Thinned(plotPanel.band->lower, x, y, area.left);
      outline.insert(outline.end(), lower.rbegin(), lower.rend());
      panel.band.push_back({std::move(outline), plotPanel.band->fill});
    }

    for (const PlotSeries& series : plotPanel.series) {
      SeriesFrame drawn;
      for (const auto& run : series.runs) {
        if (run.empty()) continue;
        if (run.size() == 1) {
          drawn.dots.push_back(
              {Square(x(run[0].x), y(run[0].y), Pt(kDotHalfSize)), series.pen.color});
          continue;
        }
        drawn.lines.push_back({Thinned(run, x, y, area.left), series.pen});
      }
      panel.series.push_back(std::move(drawn));
    }

    if (plotPanel.marks) PlaceMarks(*plotPanel.marks, panel, x, y);

    const Pen axisPen{kAxisColor, kAxisPoints, LineDash::Solid};
    panel.axes.push_back({{{area.left, area.top},
                           {area.Right(), area.top},
                           {area.Right(), area.Bottom()},
                           {area.left, area.Bottom()},
                           {area.left, area.top}},
                          axisPen});
    const double labelHeight = LineHeight(kLabelPoints);
    for (size_t i = 0; i < panel.ticks.values.size(); ++i) {
      const double at = y(panel.ticks.values[i]);
      panel.axes.push_back({{{area.left - Pt(kTickLength), at}, {area.left, at}}, axisPen});
      const std::string& label = panel.ticks.labels[i];
      AddText(area.left - Pt(kTickLength + kGap) - canvas_.TextWidth(label, kLabelPoints),
              at - labelHeight / 2, label, kLabelPoints);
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
      const double cx = x(points[i].x);
      const double index = column > 0 ? std::floor((cx - panel.area.left) / column) : 0;
      double left = cx, right = cx, top = y(points[i].y), bottom = top;
      size_t j = i + 1;
      for (; j < points.size(); ++j) {
        const double px = x(points[j].x);
        if (column > 0 && std::floor((px - panel.area.left) / column) != index) break;
        const double py = y(points[j].y);
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, py), bottom = std::max(bottom, py);
      }
      panel.marks.push_back(
          {Box(left - half, top - half, right + half, bottom + half), marks.fill});
      i = j;
    }
  }

  void PlaceStationAxis(const PlotRect& area, const Scale& x) {
    const Pen axisPen{kAxisColor, kAxisPoints, LineDash::Solid};
    const double labelTop = area.Bottom() + Pt(kTickLength + kGap);
    for (size_t i = 0; i < frame_.stationTicks.values.size(); ++i) {
      const double at = x(frame_.stationTicks.values[i]);
      frame_.flows.axes.push_back(
          {{{at, area.Bottom()}, {at, area.Bottom() + Pt(kTickLength)}}, axisPen});
      const std::string& label = frame_.stationTicks.labels[i];
      const double width = canvas_.TextWidth(label, kLabelPoints);
      const double labelX = std::clamp(at - width / 2, 0.0, std::max(0.0, frame_.width - width));
      AddText(labelX, labelTop, label, kLabelPoints);
    }
    const std::string& title = plot_.stationTitle;
    const double width = canvas_.TextWidth(title, kAxisTitlePoints);
    AddText(area.left + (area.width - width) / 2, labelTop + LineHeight(kLabelPoints) + Pt(kGap),
            title, kAxisTitlePoints);
  }

  const ProfilePlot& plot_;
  PlotCanvas& canvas_;
  const double u_;
  ProfileFrame frame_;
};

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
  for (const FrameShape& mark : panel.marks)
    canvas.FillPolygon(mark.points, mark.fill);
  for (const FrameLine& line : panel.axes)
    canvas.Polyline(line.points, line.pen);
}

}  // namespace

ProfileFrame LayOutProfile(const ProfilePlot& plot, PlotCanvas& canvas) {
  return Layout(plot, canvas).Run();
}

void DrawProfile(const ProfileFrame& frame, PlotCanvas& canvas) {
  if (frame.hasResults) {
    DrawPanel(frame.heights, canvas);
    DrawPanel(frame.flows, canvas);
  }
  for (const FrameShape& shape : frame.legendShapes)
    canvas.FillPolygon(shape.points, shape.fill);
  for (const FrameLine& line : frame.legendLines)
    canvas.Polyline(line.points, line.pen);
  for (const FrameText& text : frame.texts)
    canvas.Text(text.x, text.y, text.text, text.points);
}

void DrawProfilePlot(const ProfilePlot& plot, PlotCanvas& canvas) {
  DrawProfile(LayOutProfile(plot, canvas), canvas);
}

}  // namespace rz
