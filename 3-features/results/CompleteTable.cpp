#include "results/CompleteTable.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "form/ShownTable.h"
#include "form/frmMain.h"
#include "results/ResultCells.h"

namespace rz {

namespace {

void PaintFlowRatioCell(Grid& g, int row) {
  g.SetCellBackColorAt(row, kResultsFlowRatioCol, kLightYellow);
  g.SetCellForeColorAt(row, kResultsFlowRatioCol, kBlack);
}

// The running number of a watered furrow, rounded half to even; 0 shows empty.
std::string HoleNumberText(float holeNumber) {
  return FormatPattern(RoundHalfEven(holeNumber), "####");
}

void WriteFirstRow(frmMain& f) {
  const DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  constexpr int kRow = 1, kPoint = 1;
  bool flows = ds.HoleFlow[kPoint] > 0;
  g.SetTextMatrix(kRow, kResultsStationCol, FormatPattern(ds.PointStation[kPoint], "####0"));
  if (flows) {
    g.SetTextMatrix(kRow, kResultsHoleSizeCol, HoleSizeText(f, kPoint, kCircularOpeningPattern));
    g.SetTextMatrix(kRow, kResultsHoleNumberCol, HoleNumberText(ds.HoleNumber[kPoint]));
    g.SetTextMatrix(kRow, kResultsFurrowFlowCol, FormatPattern(ds.HoleFlow[kPoint], "####.00"));
  }
  g.SetTextMatrix(kRow, kResultsHeadCol, FormatPattern(ds.PointHead[kPoint], "####.00"));
  if (flows) g.SetTextMatrix(kRow, kResultsFlowRatioCol, FlowRatioText(ds, kPoint));
  PaintFlowRatioCell(g, kRow);
  if (ds.FurrowLength[kPoint] > 0) {
    g.SetTextMatrix(kRow, kResultsFurrowLengthCol, FormatPattern(ds.FurrowLength[kPoint], "#####"));
  }
  g.SetTextMatrix(kRow, kResultsElevationCol, FormatPattern(ShownElevation(ds, kPoint), "####.00"));
  if (ds.HolesPerFurrow[kPoint] > 0) {
    g.SetTextMatrix(kRow, kResultsHolesPerFurrowCol, PlainIntegerText(ds.HolesPerFurrow[kPoint]));
  }
  g.SetTextMatrix(kRow, kResultsMilCol, ds.PointMil[kPoint]);
  g.SetTextMatrix(kRow, kResultsPipeDiaCol, ShortestText(ds.PipeDia[kPoint]));
}

// A point with a hole and a furrow: it always gets its row.
void WriteWateredRow(frmMain& f, int row, int point, RepeatedTexts& repeated) {
  const DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  g.SetTextMatrix(row, kResultsHoleNumberCol, HoleNumberText(ds.HoleNumber[point]));
  g.SetTextMatrix(row, kResultsFurrowFlowCol, FormatPattern(ds.HoleFlow[point], "###.00"));
  g.SetTextMatrix(row, kResultsHoleSizeCol,
                  RepeatedHoleSizeText(f, point, kCircularOpeningPattern, repeated));
  if (ds.HoleFlow[point] > 0) {
    g.SetTextMatrix(row, kResultsFlowRatioCol, FlowRatioText(ds, point));
    PaintFlowRatioCell(g, row);
    const int16_t length = ds.FurrowLength[point];
    g.SetTextMatrix(row, kResultsFurrowLengthCol,
                    repeated.furrowLength.For(static_cast<uint16_t>(length),
                                              [&] { return FormatPattern(length, "#####"); }));
  }
  const int16_t holes = ds.HolesPerFurrow[point];
  g.SetTextMatrix(row, kResultsHolesPerFurrowCol,
                  repeated.holesPerFurrow.For(static_cast<uint16_t>(holes),
                                              [&] { return PlainIntegerText(holes); }));
}

// A point without a hole that marks a survey station: labelled with its layflat
// hole size whatever the pipe and design kind.
void WriteDryRow(frmMain& f, int row, int point) {
  const DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  g.SetTextMatrix(row, kResultsFurrowFlowCol, FormatPattern(ds.HoleFlow[point], "###.00"));
  g.SetTextMatrix(row, kResultsHoleSizeCol, HoleLabelOfInches(ds, ds.HoleDiaInches[point]));
  if (ds.HoleFlow[point] > 0) {
    g.SetTextMatrix(row, kResultsFlowRatioCol, FlowRatioText(ds, point));
    g.SetTextMatrix(row, kResultsFurrowLengthCol, FormatPattern(ds.FurrowLength[point], "#####"));
  }
  if (ds.HoleFlow[point] == 0) {
    for (int col : {kResultsFlowRatioCol, kResultsFurrowLengthCol, kResultsHoleSizeCol,
                    kResultsFurrowFlowCol})
      g.SetTextMatrix(row, col, "");
  }
}

}  // namespace

void Display_Complete_Design(frmMain& f) {
  const DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  g.SetTopRow(1);
  if (ShownTable(f) != ResultsTable::Complete) return;

  ClearResultsText(g);
  WriteFirstRow(f);

  // Row r is the next row to fill; J is the survey row whose station the next
  // dry point must lie before to be listed.
  int r = 2, J = 2;
  SurveyStationReader surveyStation(f);
  RepeatedTexts repeated;
  // The slot after the last point is read, so the last point is at most 5283.
  int lastPoint = std::min<int>(ds.PointCount, kLastSlot - 1);
  for (int i = 2; i <= lastPoint; ++i) {
    // A point that is not listed leaves these cells for the next row to
    // overwrite; after the last point they stay in place.
    WritePointCells(f, r, i, "####.00", repeated);
    if (ds.HoleDia[i] > 0 && ds.FurrowLength[i] > 0) {
      WriteWateredRow(f, r, i, repeated);
      ++r;
    } else if (ds.PointStation[i + 1] > surveyStation(J)) {
      WriteDryRow(f, r, i);
      ++r;
      ++J;
    }
  }

  g.SetColAlignment(kResultsSpareCol, kAlignCenter);
  f.Grid1.Visible = false;
  g.Visible = true;
  f.Window.Pointer = MousePointer::Default;
}

}  // namespace rz
