#include "engine/ComputationPoints.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/HoleSizes.h"
#include "engine/Hydraulics.h"
#include "engine/Numbers.h"
#include "form/frmMain.h"

namespace rz {

namespace {

// Survey columns, in the order of the survey grid.
enum SurveyColumn {
  kStationCol = 0,
  kElevationCol = 1,
  kFurrowLengthCol = 2,
  kHoleSpacingCol = 3,
  kPipeDiaCol = 4,
  kHoleLabelCol = 5,
  kHolesCol = 6,
  kMilCol = 7,
};

// One column of the survey read by the leading-number rule, rows 0 up to the
// empty row after the survey. A row beyond those reads as 0, as an empty cell
// does.
class SurveyColumnValues {
 public:
  SurveyColumnValues(const frmMain& f, int column) {
    int rows = std::max<int>(f.ds.SurveyRows, 0) + 2;
    values_.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
      values_.push_back(LeadingNumber(f.Grid1.TextMatrix(r, column)));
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
void ClearIncompleteFirstRow(frmMain& f) {
  constexpr int kFirstRowCells[] = {kFurrowLengthCol, kHoleSpacingCol, kHoleLabelCol, kHolesCol};
  for (int zeroCol : kFirstRowCells) {
    if (LeadingNumber(f.Grid1.TextMatrix(1, zeroCol)) != 0.0) continue;
    for (int col : kFirstRowCells)
      if (col != zeroCol) f.Grid1.SetTextMatrix(1, col, "");
    return;
  }
}

// Gives point p the hole of survey row r: diameter (0 when the label is not in
// the series), spacing and holes; the point counts as a watered furrow.
void GiveHole(DesignState& ds, const frmMain& f, int p, int r) {
  std::optional<float> inches = HoleInchesOfLabel(ds, f.Grid1.TextMatrix(r, kHoleLabelCol));
  ds.HoleDiaInches[p] = inches.value_or(0.0f);
  ds.HoleDia[p] = ToSingle(static_cast<double>(ds.HoleDiaInches[p]) / kInchesPerFoot);
  ds.PointFurrowSpacing[p] = ToSingle(LeadingNumber(f.Grid1.TextMatrix(r, kHoleSpacingCol)));
  ds.HolesPerFurrow[p] = ToInt16(LeadingNumber(f.Grid1.TextMatrix(r, kHolesCol)));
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

void CalCrownDist(frmMain& f) {
  DesignState& ds = f.ds;
  const SurveyColumnValues S(f, kStationCol), L(f, kFurrowLengthCol), D(f, kHoleSpacingCol);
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

void CalStations(frmMain& f) {
  DesignState& ds = f.ds;
  ds.PointCount = kMaxPoints;
  for (int i = 2; i <= kLastSlot; ++i) {
    if (ds.PointStation[i] == 0.0f) {
      ds.PointCount = static_cast<int16_t>(i - 1);
      return;
    }
  }
}

void CalHoleStation(frmMain& f) {
  DesignState& ds = f.ds;
  ds.FurrowCount = 0;
  std::fill(ds.HoleDiaInches.begin(), ds.HoleDiaInches.end(), 0.0f);
  std::fill(ds.HoleDia.begin(), ds.HoleDia.end(), 0.0f);
  std::fill(ds.HolesPerFurrow.begin(), ds.HolesPerFurrow.end(), int16_t{0});
  std::fill(ds.PointFurrowSpacing.begin(), ds.PointFurrowSpacing.end(), 0.0f);

  ClearIncompleteFirstRow(f);

  // Point 1 takes the hole data of row 1.
  const std::string& firstLabel = f.Grid1.TextMatrix(1, kHoleLabelCol);
  if (LeadingNumber(firstLabel) != 0.0) {
    if (std::optional<float> inches = HoleInchesOfLabel(ds, firstLabel)) {
      ds.HoleDiaInches[1] = *inches;
      ds.HoleDia[1] = ToSingle(static_cast<double>(*inches) / kInchesPerFoot);
    }
  }
  const double firstSpacing = LeadingNumber(f.Grid1.TextMatrix(1, kHoleSpacingCol));
  if (firstSpacing > 0) ds.PointFurrowSpacing[1] = ToSingle(firstSpacing);
  const double firstHoles = LeadingNumber(f.Grid1.TextMatrix(1, kHolesCol));
  if (firstHoles > 0) {
    ds.HolesPerFurrow[1] = ToInt16(firstHoles);
    ds.FurrowCount = ToInt16(ds.FurrowCount + 1);
  }

  // Every other point takes the hole data of its governing row.
  const SurveyColumnValues S(f, kStationCol), h(f, kHoleLabelCol);
  int r = 2;
  for (int p = 2; p <= ds.PointCount; ++p) {
    if (ds.PointStation[p] > S(r)) ++r;
    if (h(r) > 0) GiveHole(ds, f, p, r);
  }
}

void CalCrownElev(frmMain& f) {
  DesignState& ds = f.ds;
  std::fill(ds.StationElev.begin(), ds.StationElev.end(), 0.0f);
  std::fill(ds.FurrowLength.begin(), ds.FurrowLength.end(), int16_t{0});
  std::fill(ds.PointElev.begin(), ds.PointElev.end(), 0.0f);
  std::fill(ds.StationFurrowLength.begin(), ds.StationFurrowLength.end(), 0.0);

  const SurveyColumnValues S(f, kStationCol), E(f, kElevationCol), L(f, kFurrowLengthCol);
  const SurveyColumnValues P(f, kPipeDiaCol), M(f, kMilCol);

  // The survey at every station foot: each row's own foot holds its values,
  // and the feet up to the next row are built one from the other.
  ds.StationElev[0] = ds.StationElev[1] = ToSingle(E(1));
  ds.StationFurrowLength[0] = ds.StationFurrowLength[1] = L(1);
  for (int r = 1; r <= ds.SurveyRows; ++r) {
    const double rowFoot = StationFootOfText(f.Grid1.TextMatrix(r, kStationCol));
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
  int r = 2;
  for (int p = 1; p <= ds.PointCount; ++p) {
    const double dia = P(r);
    ds.PipeDia[p] = ToSingle(dia);
    ds.PipeArea[p] = ToSingle(dia * dia * kQuarterPi);
    ds.PointMil[p] = ShortestText(M(r));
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
