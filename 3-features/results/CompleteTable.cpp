#include "results/CompleteTable.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "form/frmMain.h"
#include "results/ResultCells.h"

namespace rz {

namespace {

void PaintFlowRatioCell(Grid& g, int row) {
  g.SetCellBackColorAt(row, kColFlowRatio, kLightYellow);
  g.SetCellForeColorAt(row, kColFlowRatio, kBlack);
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
  g.SetTextMatrix(kRow, kColStation, FormatPattern(ds.PointStation[kPoint], "####0"));
  if (flows) {
    g.SetTextMatrix(kRow, kColHoleSize, HoleSizeText(f, kPoint, kCircularOpeningPattern));
    g.SetTextMatrix(kRow, kColHoleNumber, HoleNumberText(ds.HoleNumber[kPoint]));
    g.SetTextMatrix(kRow, kColFurrowFlow, FormatPattern(ds.HoleFlow[kPoint], "####.00"));
  }
  g.SetTextMatrix(kRow, kColHead, FormatPattern(ds.PointHead[kPoint], "####.00"));
  if (flows) g.SetTextMatrix(kRow, kColFlowRatio, FlowRatioText(ds, kPoint));
  PaintFlowRatioCell(g, kRow);
  if (ds.FurrowLength[kPoint] > 0) {
    g.SetTextMatrix(kRow, kColFurrowLength, FormatPattern(ds.FurrowLength[kPoint], "#####"));
  }
  g.SetTextMatrix(kRow, kColElevation, FormatPattern(ShownElevation(ds, kPoint), "####.00"));
  if (ds.HolesPerFurrow[kPoint] > 0) {
    g.SetTextMatrix(kRow, kColHolesPerFurrow, PlainIntegerText(ds.HolesPerFurrow[kPoint]));
  }
  g.SetTextMatrix(kRow, kColMil, ds.PointMil[kPoint]);
  g.SetTextMatrix(kRow, kColPipeDia, ShortestText(ds.PipeDia[kPoint]));
}

// A point with a hole and a furrow: it always gets its row.
void WriteWateredRow(frmMain& f, int row, int point, RepeatedTexts& repeated) {
  const DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  g.SetTextMatrix(row, kColHoleNumber, HoleNumberText(ds.HoleNumber[point]));
  g.SetTextMatrix(row, kColFurrowFlow, FormatPattern(ds.HoleFlow[point], "###.00"));
  g.SetTextMatrix(row, kColHoleSize,
                  RepeatedHoleSizeText(f, point, kCircularOpeningPattern, repeated));
  if (ds.HoleFlow[point] > 0) {
    g.SetTextMatrix(row, kColFlowRatio, FlowRatioText(ds, point));
    PaintFlowRatioCell(g, row);
    const int16_t length = ds.FurrowLength[point];
    g.SetTextMatrix(row, kColFurrowLength,
                    repeated.furrowLength.For(static_cast<uint16_t>(length),
                                              [&] { return FormatPattern(length, "#####"); }));
  }
  const int16_t holes = ds.HolesPerFurrow[point];
  g.SetTextMatrix(row, kColHolesPerFurrow,
                  repeated.holesPerFurrow.For(static_cast<uint16_t>(holes),
                                              [&] { return PlainIntegerText(holes); }));
}

// A point without a hole that marks a survey station: labelled with its layflat
// hole size whatever the pipe and design kind.
void WriteDryRow(frmMain& f, int row, int point) {
  const DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  g.SetTextMatrix(row, kColFurrowFlow, FormatPattern(ds.HoleFlow[point], "###.00"));
  g.SetTextMatrix(row, kColHoleSize, HoleLabelOfInches(ds, ds.HoleDiaInches[point]));
  if (ds.HoleFlow[point] > 0) {
    g.SetTextMatrix(row, kColFlowRatio, FlowRatioText(ds, point));
    g.SetTextMatrix(row, kColFurrowLength, FormatPattern(ds.FurrowLength[point], "#####"));
  }
  if (ds.HoleFlow[point] == 0) {
    for (int col : {kColFlowRatio, kColFurrowLength, kColHoleSize, kColFurrowFlow})
      g.SetTextMatrix(row, col, "");
  }
}

}  // namespace

void Display_Complete_Design(frmMain& f) {
  const DesignState& ds = f.ds;
  Grid& g = f.Grid2;
  g.SetTopRow(1);
  if (f.cmdDesignToggle.Caption.get() != kCompleteDesignCaption) return;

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

  g.SetColAlignment(kColSpare, kAlignCenter);
  f.Grid1.Visible = false;
  g.Visible = true;
  f.Window.Pointer = MousePointer::Default;
}

}  // namespace rz
