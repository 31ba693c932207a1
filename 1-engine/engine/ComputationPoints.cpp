#include "engine/ComputationPoints.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/HoleSizes.h"
#include "engine/Hydraulics.h"
#include "engine/Numbers.h"

namespace rz {

namespace {

// One column of the survey read by the leading-number rule, rows 0 up to the
// empty row after the survey. A row beyond those reads as 0, as an empty cell
// does.
class SurveyColumnValues {
 public:
  SurveyColumnValues(const DesignInput& input, int surveyRows, int column) {
    int rows = std::max(surveyRows, 0) + 2;
    values_.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
      values_.push_back(LeadingNumber(input.Cell(r, column)));
  }
  double operator()(int row) const {
    return row >= 0 && row < static_cast<int>(values_.size()) ? values_[static_cast<size_t>(row)]
                                                              : 0.0;
  }

 private:
  std::vector<double> values_;
};

// The station foot of a station value: rounded half to even, or nothing when
// it lies outside the station-foot arrays (only a survey typed past a mile or
// an inconsistent opened file can ask for one).
std::optional<int> StationFoot(double station, int lastFoot) {
  double foot = RoundHalfEven(station);
  if (!(foot >= 0.0 && foot <= lastFoot)) return std::nullopt;
  return static_cast<int>(foot);
}

// Reads a station-foot array at a point's station; feet outside the arrays
// read as 0, like the feet beyond the last station.
template <class T>
T AtStationFoot(const PointArray<T>& values, double station) {
  std::optional<int> foot = StationFoot(station, kLastSlot);
  return foot ? values[static_cast<size_t>(*foot)] : T{};
}

// Row 1 describes a complete watered furrow or none: at the first of furrow
// length, distance between holes, hole and holes that reads as 0, the other
// three cells are emptied.
void ClearIncompleteFirstRow(DesignInput& input) {
  constexpr int kFirstRowCells[] = {kFurrowLengthCol, kHoleSpacingCol, kHoleSizeCol, kHolesCol};
  for (int zeroCol : kFirstRowCells) {
    if (LeadingNumber(input.Cell(1, zeroCol)) != 0.0) continue;
    for (int col : kFirstRowCells)
      if (col != zeroCol) input.EmptyCell(1, col);
    return;
  }
}

// Gives point p the hole of survey row r: diameter (0 when the label is not in
// the series), spacing and holes; the point counts as a watered furrow.
void GiveHole(DesignState& ds, const DesignInput& input, int p, int r) {
  std::optional<float> inches = HoleInchesOfLabel(ds, input.Cell(r, kHoleSizeCol));
  ds.HoleDiaInches[p] = inches.value_or(0.0f);
  ds.HoleDia[p] = ToSingle(static_cast<double>(ds.HoleDiaInches[p]) / kInchesPerFoot);
  ds.PointFurrowSpacing[p] = ToSingle(LeadingNumber(input.Cell(r, kHoleSpacingCol)));
  ds.HolesPerFurrow[p] = ToInt16(LeadingNumber(input.Cell(r, kHolesCol)));
  ds.FurrowCount = ToInt16(ds.FurrowCount + 1);
}

// The station foot of survey row r's station text, which must convert as a
// whole to a number.
double StationFootOfText(const std::string& text) {
  std::optional<double> station = WholeNumber(text);
  if (!station) throw ArithmeticFailure(ArithmeticFailure::Kind::TypeMismatch);
  return RoundHalfEven(*station);
}

}  // namespace

void CalCrownDist(const DesignInput& input, DesignState& ds) {
  const int rows = ds.SurveyRows;
  const SurveyColumnValues S(input, rows, kStationCol), L(input, rows, kFurrowLengthCol),
      D(input, rows, kHoleSpacingCol);
  const int lastRow = ds.SurveyRows;
  const double lastStation = S(lastRow);

  std::fill(ds.PointStation.begin(), ds.PointStation.end(), 0.0f);
  ds.PointStation[1] = ToSingle(S(1));

  int r = 2;
  double running = 0.0;  // the running station stays a double between points
  for (int p = 2; p <= kMaxPoints; ++p) {
    double station;
    if (L(r) > 0 && L(r - 1) == 0) {  // watering begins exactly at the row's station
      station = running = S(r);
      ++r;
    } else if (L(r) != 0) {  // both rows watered: one more hole spacing
      station = running += D(r);
    } else if (L(r - 1) == 0) {  // dry stretch: a point at every survey station
      station = running = S(r);
      ++r;
    } else {  // watering ends: the last watered row's spacing carries on
      station = running += D(r - 1);
    }
    ds.PointStation[p] = ToSingle(station);

    const double stored = ds.PointStation[p];
    if (stored == lastStation) return;
    if (stored > lastStation) {
      ds.PointStation[p] = 0.0f;
      return;
    }
    if (stored > S(r)) ++r;
    if (r > lastRow) {
      ds.PointStation[p] = 0.0f;
      return;
    }
  }
}

void CalStations(DesignState& ds) {
  ds.PointCount = kMaxPoints;
  for (int i = 2; i <= kLastSlot; ++i) {
    if (ds.PointStation[i] == 0.0f) {
      ds.PointCount = static_cast<int16_t>(i - 1);
      return;
    }
  }
}

void CalHoleStation(DesignInput& input, DesignState& ds) {
  ds.FurrowCount = 0;
  std::fill(ds.HoleDiaInches.begin(), ds.HoleDiaInches.end(), 0.0f);
  std::fill(ds.HoleDia.begin(), ds.HoleDia.end(), 0.0f);
  std::fill(ds.HolesPerFurrow.begin(), ds.HolesPerFurrow.end(), int16_t{0});
  std::fill(ds.PointFurrowSpacing.begin(), ds.PointFurrowSpacing.end(), 0.0f);

  ClearIncompleteFirstRow(input);

  // Point 1 takes the hole data of row 1.
  const std::string& firstLabel = input.Cell(1, kHoleSizeCol);
  if (LeadingNumber(firstLabel) != 0.0) {
    if (std::optional<float> inches = HoleInchesOfLabel(ds, firstLabel)) {
      ds.HoleDiaInches[1] = *inches;
      ds.HoleDia[1] = ToSingle(static_cast<double>(*inches) / kInchesPerFoot);
    }
  }
  const double firstSpacing = LeadingNumber(input.Cell(1, kHoleSpacingCol));
  if (firstSpacing > 0) ds.PointFurrowSpacing[1] = ToSingle(firstSpacing);
  const double firstHoles = LeadingNumber(input.Cell(1, kHolesCol));
  if (firstHoles > 0) {
    ds.HolesPerFurrow[1] = ToInt16(firstHoles);
    ds.FurrowCount = ToInt16(ds.FurrowCount + 1);
  }

  // Every other point takes the hole data of its governing row.
  const SurveyColumnValues S(input, ds.SurveyRows, kStationCol),
      h(input, ds.SurveyRows, kHoleSizeCol);
  int r = 2;
  for (int p = 2; p <= ds.PointCount; ++p) {
    if (ds.PointStation[p] > S(r)) ++r;
    if (h(r) > 0) GiveHole(ds, input, p, r);
  }
}

void CalCrownElev(const DesignInput& input, DesignState& ds) {
  std::fill(ds.StationElev.begin(), ds.StationElev.end(), 0.0f);
  std::fill(ds.FurrowLength.begin(), ds.FurrowLength.end(), int16_t{0});
  std::fill(ds.PointElev.begin(), ds.PointElev.end(), 0.0f);
  std::fill(ds.StationFurrowLength.begin(), ds.StationFurrowLength.end(), 0.0);

  const int rows = ds.SurveyRows;
  const SurveyColumnValues S(input, rows, kStationCol), E(input, rows, kElevationCol),
      L(input, rows, kFurrowLengthCol);
  const SurveyColumnValues P(input, rows, kPipeDiaCol), M(input, rows, kMilCol);

  // The survey at every station foot: each row's own foot holds its values,
  // and the feet up to the next row are built one from the other.
  ds.StationElev[0] = ds.StationElev[1] = ToSingle(E(1));
  ds.StationFurrowLength[0] = ds.StationFurrowLength[1] = L(1);
  for (int r = 1; r <= ds.SurveyRows; ++r) {
    const double rowFoot = StationFootOfText(input.Cell(r, kStationCol));
    std::optional<int> s0 = StationFoot(rowFoot, kMaxStationFoot);
    if (s0) {
      ds.StationElev[*s0] = ToSingle(E(r));
      ds.StationFurrowLength[*s0] = L(r);
    }
    if (!s0 || *s0 + 1 > S(r + 1)) continue;  // no foot to fill before the next row
    const double rise = S(r + 1) - S(r);
    const double dE = (E(r + 1) - E(r)) / rise;
    const double dL = (L(r + 1) - L(r)) / rise;
    for (int s = *s0 + 1; s <= S(r + 1) && s <= kMaxStationFoot; ++s) {
      ds.StationElev[s] = ToSingle(ds.StationElev[s - 1] + dE);
      ds.StationFurrowLength[s] = ds.StationFurrowLength[s - 1] + dL;
    }
  }

  // Pipe data: a point takes the row whose stretch ends at or after it, so
  // point 1 takes row 2's.
  // A row's mil text is made once for all its points.
  int r = 2, milRow = -1;
  std::string milText;
  for (int p = 1; p <= ds.PointCount; ++p) {
    const double dia = P(r);
    ds.PipeDia[p] = ToSingle(dia);
    ds.PipeArea[p] = ToSingle(dia * dia * kQuarterPi);
    if (r != milRow) {
      milText = ShortestText(M(r));
      milRow = r;
    }
    ds.PointMil[p] = milText;
    if (ds.PointStation[p + 1] > S(r)) ++r;
  }

  // Elevation and furrow length at each point's station foot.
  for (int p = 1; p <= ds.PointCount; ++p) {
    const double station = ds.PointStation[p];
    ds.PointElev[p] = AtStationFoot(ds.StationElev, station);
    if (ds.HoleDiaInches[p] > 0) {
      ds.FurrowLength[p] = ToInt16(AtStationFoot(ds.StationFurrowLength, station));
    }
  }
  if (ds.PointCount >= 1) ds.FurrowLength[1] = ToInt16(L(1));
}

}  // namespace rz
