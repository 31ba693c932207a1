#include "results/ResultsGridMouse.h"

#include <algorithm>

#include "engine/HoleSizes.h"
#include "engine/Hydraulics.h"
#include "engine/Numbers.h"
#include "form/ShownTable.h"
#include "form/frmMain.h"
#include "results/ResultCells.h"

namespace rz {

namespace {

constexpr int kLeftButton = 1;
constexpr int kNoButton = 0;

// The hole-equivalent box: its left edge is fixed, and its top sits 220 twips
// above the pointer (the grid's top is at 1680 in the window).
constexpr int kHoleEquivLeft = 1680;
constexpr int kHoleEquivTopBelowPointer = 1460;
constexpr int kHoleEquivWidth = 3015;
constexpr int kHoleEquivHeight = 1095;

std::string TotalAcresText(const DesignState& ds) {
  return "Total Acres = " + FormatPattern(ds.TotalAcres, "###0.0");
}

// Acres watered by the selected rows, each row taken as a point index, from the
// smaller to the larger of the current row and the selection's end row.
double SelectedAcres(const frmMain& f) {
  const DesignState& ds = f.ds;
  int first = std::max(f.Grid2.SelTopRow(), 0);
  int last = std::min(f.Grid2.SelBottomRow(), kLastSlot);
  double acres = 0;
  for (int r = first; r <= last; ++r)
    acres +=
        ds.FurrowLength[r] * static_cast<double>(ds.PointFurrowSpacing[r]) / kSquareFeetPerAcre;
  return acres;
}

std::string SelectionAcresText(const DesignState& ds, double acres) {
  return TotalAcresText(ds) + "   Acres Selected = " + FormatPattern(acres, "###0.0") +
         "  Percent = " + FormatPattern(acres / ds.TotalAcres * 100.0, "###.0");
}

// For rigid pipe, the box that names the layflat hole the row's gate opening
// stands for: the row's point is the first watered furrow at or after the
// row's station.
void ShowHoleEquivalent(frmMain& f, int button) {
  const DesignState& ds = f.ds;
  if (button != kLeftButton || ds.PipeType != "R") return;
  int row = f.Grid2.RowSel();
  const std::string& stationText = f.Grid2.TextMatrix(row, kResultsStationCol);
  // A row below the table has no station and no gate: nothing to explain.
  if (stationText.empty()) return;
  double s = LeadingNumber(stationText);

  int lastPoint = std::clamp<int>(ds.PointCount, 0, kLastSlot);
  for (int i = 1; i <= lastPoint; ++i) {
    if (!(ds.HoleFlow[i] > 0)) continue;
    if (LeadingNumber(FormatPattern(ds.PointStation[i], "####0")) < s) continue;
    std::optional<int> k = HoleIndexOfInches(ds, ShownHoleInches(ds, i));
    if (!k) return;
    const char* gate = f.txtDefault[kHoleTypeBox].Text() == "C"
                           ? " Gate opening of a Circular hole is equal to "
                           : " Gate opening of a Rectangular hole is equal to ";
    f.frameHoleEquiv.Visible = true;
    f.lblHoleEquiv.Caption = f.Grid2.TextMatrix(row, kResultsHoleSizeCol) + gate +
                             ds.HoleSizeLabel[*k] + " in. Diameter Layflat hole";
    return;
  }
}

}  // namespace

void Grid2_MouseDown(frmMain& f, int button, int, int, int) {
  ShowHoleEquivalent(f, button);
}

void Grid2_MouseMove(frmMain& f, int button, int, int, int y) {
  f.frameHoleEquiv.Placement =
      Place{kHoleEquivLeft, y + kHoleEquivTopBelowPointer, kHoleEquivWidth, kHoleEquivHeight};
  if (ShownTable(f) == ResultsTable::Complete) {
    const DesignState& ds = f.ds;
    double acres = SelectedAcres(f);
    if (ds.TotalAcres > 0) f.lblAcresTotal.Caption = SelectionAcresText(ds, acres);
    if (button == kNoButton) f.lblAcresTotal.Caption = TotalAcresText(ds);
  }
  ShowHoleEquivalent(f, button);
}

void Grid2_MouseUp(frmMain& f, int, int, int, int) {
  f.frameHoleEquiv.Visible = false;
}

void Grid2_SelChange(frmMain& f) {
  if (ShownTable(f) == ResultsTable::Complete) f.lblAcresTotal.Caption = TotalAcresText(f.ds);
}

}  // namespace rz
