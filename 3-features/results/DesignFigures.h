// The figures of a design run that ended with results, in one place: the
// status bar's line after a run and the command line's summary read them from
// here, so that every place that states them states the same figures.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rz {

struct DesignState;

struct DesignFigures {
  int kind = 0;  // DesignType, 1..5
  int points = 0;
  float uniformity = 0;                   // low-quarter distribution uniformity, %
  float inletHead = 0;                    // ft, at the first point (station 0)
  float highestHead = 0, lowestHead = 0;  // ft
  int highestHeadStation = 0, lowestHeadStation = 0;
  float lowestFurrowFlow = 0, highestFurrowFlow = 0;  // GPM
  float calculatedGpm = 0;
  double seconds = 0;  // the run's time
};

// The figures of the design the state holds (a run that ended with results).
DesignFigures FiguresOf(const DesignState& ds, double seconds);

// "Planned Design", ..., or "Design" for a kind outside 1..5.
std::string KindName(int kind);

// One line: "Planned Design: 111 points, distribution uniformity 68.6 %, 0.00 s".
std::string RunLine(const DesignFigures& figures);

// The figures as label and value, in the order a reader wants them, each
// value written as the results view writes it, with its unit.
std::vector<std::pair<std::string, std::string>> FigureFields(const DesignFigures& figures);

}  // namespace rz
