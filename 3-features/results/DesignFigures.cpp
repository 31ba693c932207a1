/*
 * Gathers a design's summary figures from DesignState, together with a run time, into a
 * DesignFigures value. It then renders that value as a single run line or as labelled fields for a
 * panel. Numbers are formatted with FormatPattern and ShortestText, and the design kind becomes a
 * readable name through a table.
 */
#include "results/DesignFigures.h"

#include <cstdio>

#include "engine/DesignState.h"
#include "engine/Numbers.h"

namespace rz {

namespace {

// KindName indexes this by kind minus kPlannedDesign, so the entries follow the kind numbers
// upward from kPlannedDesign.
constexpr const char* kKindNames[] = {"Planned Design", "Constant Slope Design",
                                      "Dual Slope Design", "Computer Selected Hole Design",
                                      "Existing Field Design"};
constexpr int kInletPoint = 1;

// Two decimals and a unit: 1.234 gives "1.23 s".
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", seconds);
  return text;
}

// A head and its station, as the summary panel writes them.
std::string HeadAt(float head, int station) {
  return FormatPattern(head, "##.00") + " ft at station " + FormatPattern(station, "####0");
}

}  // namespace

std::string KindName(int kind) {
  // A kind outside the table, including an unset one, reads as "Design".
  return kind >= kPlannedDesign && kind <= kExistingField ? kKindNames[kind - kPlannedDesign]
                                                          : "Design";
}

DesignFigures FiguresOf(const DesignState& ds, double seconds) {
  DesignFigures figures;
  figures.kind = ds.DesignType;
  figures.points = ds.PointCount;
  figures.uniformity = ds.DistUniformity;
  // With no points, slot 1 is not read and the inlet head shows 0.
  figures.inletHead = ds.PointCount >= kInletPoint ? ds.PointHead[kInletPoint] : 0.0f;
  figures.highestHead = ds.MaxHead;
  figures.highestHeadStation = ds.MaxHeadStation;
  figures.lowestHead = ds.MinHead;
  figures.lowestHeadStation = ds.MinHeadStation;
  figures.lowestFurrowFlow = ds.MinFurrowFlow;
  figures.highestFurrowFlow = ds.MaxFurrowFlow;
  figures.calculatedGpm = ds.CalcGpm;
  figures.seconds = seconds;
  return figures;
}

// The kind's name, the point count, the uniformity with " %", and the run time in seconds, in that
// order on one line.
std::string RunLine(const DesignFigures& figures) {
  return KindName(figures.kind) + ": " + std::to_string(figures.points) +
         " points, distribution uniformity " + ShortestText(figures.uniformity) + " %, " +
         Seconds(figures.seconds);
}

// Label and value pairs in a fixed order; each head is followed by the station where it occurs,
// and the furrow flow is shown as its lowest to its highest.
std::vector<std::pair<std::string, std::string>> FigureFields(const DesignFigures& figures) {
  return {
      {"Design", KindName(figures.kind)},
      {"Points", std::to_string(figures.points)},
      {"Distribution uniformity", ShortestText(figures.uniformity) + " %"},
      {"Inlet head", FormatPattern(figures.inletHead, "##.00") + " ft"},
      {"Highest head", HeadAt(figures.highestHead, figures.highestHeadStation)},
      {"Lowest head", HeadAt(figures.lowestHead, figures.lowestHeadStation)},
      {"Furrow flow", FormatPattern(figures.lowestFurrowFlow, "####.00") + " to " +
                          FormatPattern(figures.highestFurrowFlow, "####.00") + " GPM"},
      {"Calculated GPM", FormatPattern(figures.calculatedGpm, "####0")},
      {"Run time", Seconds(figures.seconds)},
  };
}

}  // namespace rz
