// The figures of the profile at a station, as the plot's crosshair readout
// and the table under the plot show them, and the plotted series as CSV.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rz {

class frmMain;
struct DesignState;

struct ReadoutItem {
  std::string name;
  std::string value;
  bool operator==(const ReadoutItem&) const = default;
};

// The point read (0 when the design has none) and its figures in order:
// station, ground or rod reading, crown, head, furrow flow, flow over target,
// hole size (gate opening on rigid pipe) and pipe diameter.
struct ProfileReadout {
  int point = 0;
  std::vector<ReadoutItem> items;
};

// The point whose station is nearest (the earlier on a tie); 0 without points.
int NearestPoint(const DesignState& ds, double station);

// The figures of the point nearest the station.
ProfileReadout ReadProfileAt(const frmMain& f, double station);

// The row of the results grid whose station is nearest (0 when no row holds
// a station), and the station a row of it holds.
int NearestResultsRow(const frmMain& f, double station);
std::optional<double> ResultsRowStation(const frmMain& f, int row);

// The plotted series, a line per point under a title line: the readout's
// figures plus the target flow and whether the furrow is of the low quarter.
std::string ProfileSeriesCsv(const frmMain& f);

}  // namespace rz
