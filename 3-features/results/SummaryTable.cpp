#include "results/SummaryTable.h"

#include <algorithm>
#include <cmath>

#include "engine/Numbers.h"
#include "form/ShownTable.h"
#include "form/frmMain.h"
#include "results/ResultCells.h"

namespace rz {

namespace {

// Row 1 shows the first point, with a hole number of "1" as soon as the first
// survey row has a hole size.
void WriteFirstRow(frmMain& f) {
  DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  constexpr int kRow = 1, kPoint = 1;
  bool flows = ds.HoleFlow[kPoint] > 0;
  if (LeadingNumber(f.Grid1.TextMatrix(1, kHoleSizeCol)) > 0)
    g.SetTextMatrix(kRow, kResultsHoleNumberCol, "1");
  double station = ds.HoleDia[kPoint] > 0 ? ds.PointStation[kPoint] : SurveyStation(f, 1);
  g.SetTextMatrix(kRow, kResultsStationCol, FormatPattern(station, "####0"));
  g.SetTextMatrix(kRow, kResultsElevationCol, FormatPattern(ShownElevation(ds, kPoint), "####.00"));
  if (flows)
    g.SetTextMatrix(kRow, kResultsFurrowFlowCol, FormatPattern(ds.HoleFlow[kPoint], "####.00"));
  ds.SummaryValues[kRow] = ds.HoleFlow[kPoint];
  g.SetTextMatrix(kRow, kResultsHeadCol, FormatPattern(ds.PointHead[kPoint], "####.00"));
  if (flows) {
    g.SetTextMatrix(kRow, kResultsHoleSizeCol,
                    HoleSizeText(f, kPoint, kCircularOpeningShortPattern));
  }
  if (ds.FurrowLength[kPoint] > 0) {
    g.SetTextMatrix(kRow, kResultsFurrowLengthCol, FormatPattern(ds.FurrowLength[kPoint], "#####"));
  }
  if (flows) g.SetTextMatrix(kRow, kResultsFlowRatioCol, FlowRatioText(ds, kPoint));
  if (ds.HolesPerFurrow[kPoint] > 0) {
    g.SetTextMatrix(kRow, kResultsHolesPerFurrowCol, PlainIntegerText(ds.HolesPerFurrow[kPoint]));
  }
  g.SetTextMatrix(kRow, kResultsMilCol, ds.PointMil[kPoint]);
  g.SetTextMatrix(kRow, kResultsPipeDiaCol, ShortestText(ds.PipeDia[kPoint]));
}

// Whether point i (not the first or last) opens a summary row: a change of hole
// size before or after it, a change of pipe diameter, or the survey station K
// reached by its whole-number station.
bool StartsSummaryRow(const frmMain& f, int i, int K, SurveyStationReader& surveyStation) {
  const DesignState& ds = f.ds;
  bool selectedSizes = ds.DesignType == kComputerSelectedHoles;
  return (!selectedSizes && ds.HoleDiaInches[i] != ds.HoleDiaInches[i - 1]) ||
         std::trunc(ds.PointStation[i]) >= surveyStation(K) ||
         (selectedSizes && ShownHoleInches(ds, i) != ShownHoleInches(ds, i - 1)) ||
         ds.PipeDia[i] != ds.PipeDia[i - 1] || ds.HoleDiaInches[i] != ds.HoleDiaInches[i + 1];
}

// The whole number a single real holds, as plain digits.
std::string WholeText(float value) {
  return PlainIntegerText(static_cast<long>(RoundHalfEven(value)));
}

void WriteHoleRow(frmMain& f, int row, int point, float accumulated) {
  DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  g.SetTextMatrix(row, kResultsHoleNumberCol, WholeText(ds.HoleNumber[point]));
  g.SetTextMatrix(row, kResultsFurrowFlowCol, FormatPattern(ds.HoleFlow[point], "###.00"));
  ds.SummaryValues[row] = accumulated;
  if (ds.HoleFlow[point] > 0) {
    g.SetTextMatrix(row, kResultsHoleSizeCol, HoleSizeText(f, point, kCircularOpeningPattern));
    g.SetTextMatrix(row, kResultsFurrowLengthCol, FormatPattern(ds.FurrowLength[point], "#####"));
    g.SetTextMatrix(row, kResultsFlowRatioCol, FlowRatioText(ds, point));
    g.SetTextMatrix(row, kResultsHolesPerFurrowCol, PlainIntegerText(ds.HolesPerFurrow[point]));
  }
}

void WriteDryRow(frmMain& f, int row, int point, float accumulated) {
  DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  g.SetTextMatrix(row, kResultsHoleSizeCol, HoleLabelOfInches(ds, ds.HoleDiaInches[point]));
  if (ds.HoleFlow[point] > 0) {
    g.SetTextMatrix(row, kResultsFurrowLengthCol, FormatPattern(ds.FurrowLength[point], "#####"));
    g.SetTextMatrix(row, kResultsFlowRatioCol, FlowRatioText(ds, point));
    ds.SummaryValues[row] = accumulated;
  }
  if (ds.HoleFlow[point] == 0) g.SetTextMatrix(row, kResultsHoleSizeCol, "");
}

// The last row, from the last point n; K is the survey row the stations had
// reached.
void WriteLastRow(frmMain& f, int row, int n, int K, float accumulated) {
  DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  bool hasHole = ds.HoleDia[n] > 0;
  bool flows = ds.HoleFlow[n] > 0;
  if (f.Grid1.TextMatrix(K, kHoleSizeCol) > "0") {
    g.SetTextMatrix(row, kResultsHoleNumberCol, PlainIntegerText(ds.FurrowCount));
  }
  if (!hasHole) g.SetTextMatrix(row, kResultsHoleNumberCol, "");
  ds.SummaryValues[row] = ToSingle(accumulated + ds.HoleFlow[n]);
  // A dry pipe end is labelled with the last survey station, the surveyed end
  // of the pipe: row K lags one station behind along a dry stretch.
  int endRow = ds.SurveyRows >= 1 ? ds.SurveyRows : K;
  double station = hasHole ? ds.PointStation[n] : SurveyStation(f, endRow);
  g.SetTextMatrix(row, kResultsStationCol, FormatPattern(station, "####0"));
  g.SetTextMatrix(row, kResultsElevationCol, FormatPattern(ShownElevation(ds, n), "####.00"));
  if (flows) g.SetTextMatrix(row, kResultsFurrowFlowCol, FormatPattern(ds.HoleFlow[n], "###.00"));
  g.SetTextMatrix(row, kResultsHeadCol, FormatPattern(ds.PointHead[n], "####.00"));
  g.SetTextMatrix(row, kResultsHoleSizeCol, HoleSizeText(f, n, kCircularOpeningPattern));
  if (ds.FurrowLength[n] > 0) {
    g.SetTextMatrix(row, kResultsFurrowLengthCol, FormatPattern(ds.FurrowLength[n], "#####"));
  }
  if (flows) g.SetTextMatrix(row, kResultsFlowRatioCol, FlowRatioText(ds, n));
  // The current cell is still row 1, column 0.
  g.SetCellBackColor(kWhite);
  g.SetCellForeColor(kBlack);
  if (ds.HolesPerFurrow[n] > 0) {
    g.SetTextMatrix(row, kResultsHolesPerFurrowCol, PlainIntegerText(ds.HolesPerFurrow[n]));
  }
  g.SetTextMatrix(row, kResultsMilCol, ds.PointMil[n]);
  g.SetTextMatrix(row, kResultsPipeDiaCol, ShortestText(ds.PipeDia[n]));
}

void FillSummaryTable(frmMain& f) {
  DesignState& ds = f.ds;
  ClearResultsText(f.Grid2);
  WriteFirstRow(f);

  // r: the next row; K: the survey station the points head for; J: the survey
  // station a dry point must lie before to be listed; A: the flow accumulated
  // along the pipe, summed as a single real.
  int r = 2, K = 2, J = 2;
  float A = ds.HoleFlow[1];
  SurveyStationReader stationJ(f), stationK(f);
  RepeatedTexts repeated;
  // The slot after each point is read, so points stop at 5283.
  int n = std::clamp<int>(ds.PointCount, 0, kLastSlot - 1);
  for (int i = 2; i <= n - 1; ++i) {
    A = ToSingle(A + ds.HoleFlow[i]);
    if (!StartsSummaryRow(f, i, K, stationK)) continue;
    WritePointCells(f, r, i, "###.00", repeated);
    if (ds.HoleDia[i] > 0) {
      WriteHoleRow(f, r, i, A);
      ++r;
    } else if (ds.PointStation[i + 1] > stationJ(J)) {
      WriteDryRow(f, r, i, A);
      ++r;
      ++J;
    }
    if (ds.PointStation[i] > stationK(K)) ++K;
  }
  WriteLastRow(f, r, n, K, A);
}

}  // namespace

void Display_Summary_Design(frmMain& f) {
  f.ds.SummaryValues.fill(0.0f);
  Grid& g = f.Grid2;
  g.SetTopRow(1);
  if (ShownTable(f) == ResultsTable::Summary) FillSummaryTable(f);

  g.SetColAlignment(kResultsSpareCol, kAlignCenter);
  g.MoveTo(2, kResultsSpareCol);
  g.Visible = false;
  g.Visible = true;
  f.Window.Pointer = MousePointer::Default;
}

}  // namespace rz
