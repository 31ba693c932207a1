#include "results/ResultCells.h"

#include <bit>
#include <cmath>

#include "engine/GateOpening.h"
#include "engine/HoleSizes.h"
#include "engine/Hydraulics.h"
#include "engine/Numbers.h"
#include "form/frmMain.h"

namespace rz {

namespace {

constexpr const char* kRectangularGate = "R";
constexpr const char* kLayflatTubing = "L";
constexpr const char* kRectangularOpeningPattern = "#.###";
constexpr const char* kFlowRatioPattern = "###.00";

// The solver's open area of N holes of d inches, in square feet.
double HolesArea(double inches, int holes) {
  return inches * inches * kQuarterPi / kSquareInchesPerSquareFoot * holes;
}

// Areas read back from a file carry 7 significant digits; neighbouring sizes of
// the series differ in area by 4 % or more.
constexpr double kAreaMatch = 1e-4;

// The series size whose open area for the point's holes is the point's hole
// area, or 0 when none is.
float SizeOfHoleArea(const DesignState& ds, int point) {
  double area = ds.HoleArea[point];
  int holes = ds.HolesPerFurrow[point];
  if (area <= 0 || holes <= 0) return 0;
  for (int k = 1; k < kHoleSizeCount; ++k) {
    double sizeArea = HolesArea(ds.HoleSizeInches[k], holes);
    if (std::fabs(sizeArea - area) <= kAreaMatch * area) return ds.HoleSizeInches[k];
  }
  return 0;
}

}  // namespace

float ShownHoleInches(const DesignState& ds, int point) {
  if (ds.DesignType != kComputerSelectedHoles) return ds.HoleDiaInches[point];
  // A run leaves an area only where it selected a size; an area without a
  // selected size comes from an opened file.
  float selected = ds.SelectedHoleDia[point];
  return selected == 0 && ds.HoleArea[point] > 0 ? SizeOfHoleArea(ds, point) : selected;
}

float ShownElevation(const DesignState& ds, int point) {
  bool slopeDesign = ds.DesignType == kConstantSlope || ds.DesignType == kDualSlope;
  return slopeDesign ? ds.CrownElev[point] : ds.PointElev[point];
}

std::string HoleLabelOfInches(const DesignState& ds, float inches) {
  std::optional<int> k = HoleIndexOfInches(ds, inches);
  return k ? ds.HoleSizeLabel[*k] : std::string();
}

std::string HoleSizeText(const frmMain& f, int point, std::string_view circularPattern) {
  const DesignState& ds = f.ds;
  std::optional<int> k = HoleIndexOfInches(ds, ShownHoleInches(ds, point));
  if (!k) return "";
  if (ds.PipeType == kLayflatTubing) return ds.HoleSizeLabel[*k];

  // Rigid pipe: the gate opening that passes the hole's area. A gate dimension
  // of 0 (an empty defaults box) gives no opening rather than a division by 0.
  double gateDimension = LeadingNumber(f.txtDefault[kGateSizeBox].Text());
  if (gateDimension == 0.0) return "";
  double area = ds.HoleArea[point] * kSquareInchesPerSquareFoot;
  if (f.txtDefault[kHoleTypeBox].Text() == kRectangularGate) {
    return FormatPattern(Divide(area, gateDimension), kRectangularOpeningPattern);
  }
  return FormatPattern(GateMove(area, gateDimension), circularPattern);
}

std::string FlowRatioText(const DesignState& ds, int point) {
  float target = ds.TargetFurrowFlow[point];
  // A furrow whose length rounds to 0 has no target flow: no ratio to show.
  if (target == 0.0f) return "";
  float ratio = ToSingle(Divide(ds.HoleFlow[point], target));
  return FormatPattern(ratio, kFlowRatioPattern);
}

uint64_t ValueKey(float value) {
  return std::bit_cast<uint32_t>(value);
}

const std::string& RepeatedHoleSizeText(const frmMain& f, int point,
                                        std::string_view circularPattern, RepeatedTexts& repeated) {
  const DesignState& ds = f.ds;
  constexpr int kHalfKeyBits = 32;
  const uint64_t key =
      ValueKey(ShownHoleInches(ds, point)) << kHalfKeyBits | ValueKey(ds.HoleArea[point]);
  return repeated.holeSize.For(key, [&] { return HoleSizeText(f, point, circularPattern); });
}

void WritePointCells(frmMain& f, int row, int point, std::string_view headPattern,
                     RepeatedTexts& repeated) {
  const DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  g.SetTextMatrix(row, kResultsStationCol, FormatPattern(ds.PointStation[point], "####0"));
  g.SetTextMatrix(row, kResultsElevationCol, FormatPattern(ShownElevation(ds, point), "####.00"));
  g.SetTextMatrix(row, kResultsHeadCol, FormatPattern(ds.PointHead[point], headPattern));
  g.SetTextMatrix(row, kResultsMilCol, ds.PointMil[point]);
  const float pipeDia = ds.PipeDia[point];
  g.SetTextMatrix(row, kResultsPipeDiaCol,
                  repeated.pipeDia.For(ValueKey(pipeDia), [&] { return ShortestText(pipeDia); }));
}

double SurveyStation(const frmMain& f, int row) {
  return LeadingNumber(f.Grid1.TextMatrix(row, kStationCol));
}

void ClearResultsText(Grid& grid) {
  grid.ClearTexts(1, grid.Rows() - 1, kResultsStationCol, kResultsPipeDiaCol);
  grid.MoveTo(1, kResultsStationCol);
}

std::vector<int> ShownResultsColumns(const Grid& grid) {
  std::vector<int> columns;
  for (int c = 0; c < grid.Cols(); ++c) {
    if (grid.ColWidth(c) != 0 && !grid.TextMatrix(0, c).empty()) columns.push_back(c);
  }
  return columns;
}

int LastRowWithText(const Grid& grid) {
  for (int r = grid.Rows() - 1; r >= 1; --r) {
    for (int c = 0; c < grid.Cols(); ++c) {
      if (!grid.TextMatrix(r, c).empty()) return r;
    }
  }
  return 0;
}

}  // namespace rz
