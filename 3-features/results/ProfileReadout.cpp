/*
 * Reads the design's figures at a plot station for the crosshair readout, and writes the plotted
 * series as CSV. NearestPoint finds a point by binary search over the station list, which must
 * rise along the pipe. ReadProfileAt and ProfileSeriesCsv both build their figures through
 * ItemsOf, so the readout and the CSV columns keep the same order and names. The results-grid
 * helpers map a station to a grid row, and a row to its station, through the text of the station
 * column.
 */
#include "results/ProfileReadout.h"

#include <algorithm>
#include <cmath>

#include "engine/LowQuarter.h"
#include "engine/Numbers.h"
#include "form/frmMain.h"
#include "results/ResultCells.h"

namespace rz {

namespace {

// What a figure reads where the point has none (a dry point's flow).
constexpr const char* kNoFigure = "-";

// Strips blanks at both ends. Text of only blanks, or no text, gives an empty string, since both
// finds then give npos.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string Fixed(double value, const char* pattern) {
  return Trimmed(FormatPattern(value, pattern));
}

bool DesignedCrown(const DesignState& ds) {
  return ds.DesignType == kConstantSlope || ds.DesignType == kDualSlope;
}

// The names depend only on the elevation mode and the pipe type, never on the point, so the CSV
// title line taken from point 1 fits every row. A dry point gets the dash for its flow and hole
// size; a point without a target gets it for the ratio.
std::vector<ReadoutItem> ItemsOf(const frmMain& f, int p) {
  const DesignState& ds = f.ds;
  const bool elevations = ElevationMode(f);
  const bool watered = ds.HoleFlow[p] > 0;
  const bool target = ds.TargetFurrowFlow[p] > 0;
  // The crown the design ran on: designed for the slope designs, the ground
  // for the others.
  const float crown = DesignedCrown(ds) ? ds.CrownElev[p] : ds.PointElev[p];
  return {
      {"Station", Fixed(ds.PointStation[p], "####0")},
      {elevations ? "Ground (ft)" : "Rod reading (ft)", Fixed(ShownElevation(ds, p), "####0.00")},
      {elevations ? "Crown (ft)" : "Crown rod reading (ft)", Fixed(crown, "####0.00")},
      {"Head (ft)", Fixed(ds.PointHead[p], "##0.00")},
      {"Furrow flow (GPM)", watered ? Fixed(ds.HoleFlow[p], "##0.00") : kNoFigure},
      {"Flow / target",
       target ? Fixed(static_cast<float>(ds.HoleFlow[p] / ds.TargetFurrowFlow[p]), "##0.00")
              : kNoFigure},
      {ds.PipeType == "L" ? "Hole size" : "Gate opening",
       watered ? HoleSizeText(f, p, kCircularOpeningShortPattern) : kNoFigure},
      {"Pipe diameter (in)", ShortestText(ds.PipeDia[p])},
  };
}

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string Field(const std::string& text) {
  // Text without a comma, quote or line break goes out as it is. Otherwise each quote is doubled
  // inside enclosing quotes, so a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

int NearestPoint(const DesignState& ds, double station) {
  // Point slots run from 1, so the search covers PointStation[1] to PointStation[points], with the
  // count clamped to the array's size.
  const int points = std::clamp<int>(ds.PointCount, 0, kMaxPoints);
  if (points == 0) return 0;
  // The stations rise along the pipe: the first at or after the station, or
  // the one before it when that is nearer.
  const auto first = ds.PointStation.begin() + 1;
  const auto end = first + points;
  const auto after = std::lower_bound(first, end, station,
                                      [](float s, double value) { return double{s} < value; });
  // Past the last station, the last point is the nearest.
  if (after == end) return points;
  const int p = static_cast<int>(after - ds.PointStation.begin());
  // For example, with stations 0, 100 and 200, station 150 stops the search at 200 (point 3).
  // Since 150 is also 50 from 100, the tie goes to point 2. Point 1 has no earlier point to
  // compare.
  if (p > 1 &&
      std::fabs(station - ds.PointStation[p - 1]) <= std::fabs(ds.PointStation[p] - station))
    return p - 1;
  return p;
}

ProfileReadout ReadProfileAt(const frmMain& f, double station) {
  ProfileReadout readout;
  readout.point = NearestPoint(f.ds, station);
  if (readout.point > 0) readout.items = ItemsOf(f, readout.point);
  return readout;
}

int NearestResultsRow(const frmMain& f, double station) {
  int best = 0;
  double bestDistance = 0;
  // Rows whose station cell reads as no number are skipped. The strict comparison keeps the
  // earlier row on a tie.
  for (int row = f.Grid2.FixedRows; row < f.Grid2.Rows(); ++row) {
    const std::optional<double> at = ResultsRowStation(f, row);
    if (!at) continue;
    const double distance = std::fabs(*at - station);
    if (best == 0 || distance < bestDistance) best = row, bestDistance = distance;
  }
  return best;
}

std::optional<double> ResultsRowStation(const frmMain& f, int row) {
  if (row < f.Grid2.FixedRows || row >= f.Grid2.Rows()) return std::nullopt;
  return WholeNumber(Trimmed(f.Grid2.TextMatrix(row, kResultsStationCol)));
}

std::string ProfileSeriesCsv(const frmMain& f) {
  const DesignState& ds = f.ds;
  const int points = std::clamp<int>(ds.PointCount, 0, kMaxPoints);
  if (points == 0) return {};
  const std::vector<bool> low = LowQuarterFurrows(ds);
  std::string csv;
  for (const ReadoutItem& item : ItemsOf(f, 1))
    csv += Field(item.name) + ",";
  csv += "Target flow (GPM),Low quarter\r\n";
  // The dash of a missing figure becomes an empty field. Each row ends with the target flow (blank
  // without a target) and 1 or 0 for the low quarter.
  for (int p = 1; p <= points; ++p) {
    for (const ReadoutItem& item : ItemsOf(f, p))
      csv += Field(item.value == kNoFigure ? std::string() : item.value) + ",";
    csv += (ds.TargetFurrowFlow[p] > 0 ? Fixed(ds.TargetFurrowFlow[p], "##0.00") : std::string()) +
           "," + (low[static_cast<size_t>(p)] ? "1" : "0") + "\r\n";
  }
  return csv;
}

}  // namespace rz
