#include "engine/HoleSelection.h"

#include <algorithm>

#include "engine/DesignRun.h"
#include "engine/FlowSolver.h"
#include "engine/Hydraulics.h"
#include "engine/Numbers.h"
#include "form/frmMain.h"

namespace rz {

namespace {

// Cubic feet per second to GPM as the hole sizing writes it (the flow
// formulas use 448.8).
constexpr double kSizingGpmPerCfs = 448.81;
// The square root of 4 / pi, which turns a circle's area into its diameter.
constexpr double kDiameterOfArea = 1.128;

// A march that finds a head at or below zero upstream starts again with the
// end head this much higher.
constexpr double kEndHeadRaise = 0.1;
// No real layout needs an end head above this; a survey typo would otherwise
// keep the restarts going without end.
constexpr double kHighestEndHead = 1000.0;

// Information fields: target head and reading mode.
constexpr int kHeadField = 3, kModeField = 5;

// The largest hole of the series.
constexpr int kLargestHoleIndex = 50;

// Raised when hole selection cannot go on; reported with the error message.
struct HoleSelectionFailure {};

double TargetHead(frmMain& f) {
  return LeadingNumber(f.txtInfo[kHeadField].Text());
}

// The message and resets of a selection that cannot go on: the user is sent
// back to the survey and the run stops.
void ReportHoleSelectionError(frmMain& f) {
  DesignState& ds = f.ds;
  MsgBox(f,
         "There is a programming problem calculating Computer Selected Holes."
         " Try Changing Head ",
         MsgButtons::Ok, "Computer Selected Hole Error");
  ds.DesignOk = "False";
  ShowSurveyAfterFailedRun(f);
  ds.DesignType = kNoDesign;
  f.mnuWindowInfo.Enabled = false;
  ds.CancelRequested = true;
}

// Lets events run as the solver does; true when the user pressed Cancel.
bool CancelledAt(frmMain& f, int point) {
  if (point % kYieldSkip != 0) f.platform.DoEvents();
  return f.ds.CancelRequested;
}

// The flow of n holes of the given diameter (inches) at the given head.
double HolesFlow(const DesignState& ds, double inches, double head, int holes) {
  return ds.OrificeCoef * kGpmPerCfs * SquareRoot(kTwiceGravity * head) * (inches * inches) *
         kQuarterPi / kSquareInchesPerSquareFoot * holes;
}

// Snaps each required diameter to the series size whose flow at the point's
// head is closer to the furrow's required flow; a tie takes the smaller hole.
void SnapToSeries(DesignState& ds, double meanFlow) {
  for (int p = 1; p <= ds.PointCount; ++p) {
    if (!(ds.RequiredHoleDia[p] > 0)) continue;
    for (int n = 1; n <= kLargestHoleIndex; ++n) {
      if (ds.RequiredHoleDia[p] <= ds.HoleSizeInches[n]) {
        const double wanted = ds.FurrowShare[p] * meanFlow;
        const double up =
            HolesFlow(ds, ds.HoleSizeInches[n], ds.PointHead[p], ds.HolesPerFurrow[p]);
        const double down =
            HolesFlow(ds, ds.HoleSizeInches[n - 1], ds.PointHead[p], ds.HolesPerFurrow[p]);
        ds.SelectedHoleDia[p] =
            up - wanted < wanted - down ? ds.HoleSizeInches[n] : ds.HoleSizeInches[n - 1];
        break;
      }
      if (ds.RequiredHoleDia[p] > ds.HoleSizeInches[kLargestHoleIndex]) {
        ds.SelectedHoleDia[p] = ds.HoleSizeInches[kLargestHoleIndex];
        break;
      }
    }
  }
}

// The selection pass proper; false when cancelled.
bool SelectHoles(frmMain& f) {
  DesignState& ds = f.ds;
  std::fill(ds.RequiredHoleDia.begin(), ds.RequiredHoleDia.end(), 0.0f);
  std::fill(ds.SelectedHoleDia.begin(), ds.SelectedHoleDia.end(), 0.0f);
  ds.DesignType = kComputerSelectedHoles;
  ds.CalcGpm = 0;
  ds.DefaultHoleIndex = 0.0;
  const double meanFlow = Divide(ds.TargetGpm, ds.FurrowCount);
  const bool elevations = ElevationMode(f);
  const bool restarts = elevations || f.txtInfo[kModeField].Text() == "R";
  // The pipe's friction factor, taken as a single real.
  const float pipeFactor = ToSingle(
      kHazenWilliamsFactor * Power(Divide(kFeetPerHundred, ds.HazenC), kHazenWilliamsFlowExponent));

  const int last = ds.PointCount;
  double hf = 0;  // friction of the last watered furrow; kept across restarts
  int i = last;
  while (i != 0) {
    if (CancelledAt(f, i)) return false;
    if (ds.HoleDia[i] > 0) {
      const double flow = ds.FurrowShare[i] * meanFlow;
      const double area =
          Divide(kSquareInchesPerSquareFoot * flow,
                 ds.OrificeCoef * Power(kTwiceGravity * ds.PointHead[i], 0.5) * kSizingGpmPerCfs);
      const int holes = ds.HolesPerFurrow[i];
      ds.RequiredHoleDia[i] = ToSingle(Divide(kDiameterOfArea * SquareRoot(area * holes), holes));
      ds.CalcGpm = ToSingle(ds.CalcGpm + flow);
      const double length = RoundDecimals(double{ds.PointStation[i]} - ds.PointStation[i - 1], 2);
      hf = length * pipeFactor *
           Divide(Power(ds.CalcGpm, kHazenWilliamsFlowExponent),
                  Power(ds.PipeDia[i], kHazenWilliamsDiameterExponent)) /
           kFeetPerHundred;
    }
    // Going upstream the head gains the friction and loses the rise of the pipe.
    const double rise = elevations ? double{ds.PointElev[i - 1]} - ds.PointElev[i]
                                   : double{ds.PointElev[i]} - ds.PointElev[i - 1];
    ds.PointHead[i - 1] = ToSingle(hf + ds.PointHead[i] - rise);
    // There is no point 0: the head written there at the inlet is not tested.
    if (restarts && i > 1 && ds.PointHead[i - 1] <= 0) {
      const double raised = ds.PointHead[last] + kEndHeadRaise;
      if (raised > kHighestEndHead) throw HoleSelectionFailure{};
      ds.PointHead[last] = ToSingle(raised);
      ds.CalcGpm = 0;
      i = last;
    } else {
      --i;
    }
    if (ds.CancelRequested) return false;
  }

  SnapToSeries(ds, meanFlow);
  ds.CshHead = ds.PointHead[last];
  return true;
}

}  // namespace

void MultiHoleOne(frmMain& f, int& /*k*/) {
  try {
    SelectHoles(f);
  } catch (const ArithmeticFailure&) {
    ReportHoleSelectionError(f);
  } catch (const HoleSelectionFailure&) {
    ReportHoleSelectionError(f);
  }
}

int MultiHoleSize(frmMain& f) {
  DesignState& ds = f.ds;
  std::fill(ds.RequiredHoleDia.begin(), ds.RequiredHoleDia.end(), 0.0f);
  ds.FlowStatus = "";
  const float targetHead = ToSingle(TargetHead(f));
  ds.CshHead = targetHead;
  ds.MaxHead = 0;
  ds.PointHead[ds.PointCount] = targetHead;

  int k = 0;
  bool solved = false;
  while (ds.FlowStatus != "Ok" && !ds.CancelRequested) {
    MultiHoleOne(f, k);
    FlowCalc(f, k);
    solved = true;
    if (k == kSolverFailed) break;
  }
  // A selection whose loop never ran hands back no result.
  return solved ? k : 0;
}

}  // namespace rz
