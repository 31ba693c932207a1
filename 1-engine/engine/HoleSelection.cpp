#include "engine/HoleSelection.h"

#include <algorithm>

#include "engine/FlowSolver.h"
#include "engine/Hydraulics.h"
#include "engine/Numbers.h"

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

// The largest hole of the series.
constexpr int kLargestHoleIndex = 50;

// Raised when hole selection cannot go on; reported with the error message.
struct HoleSelectionFailure {};

double TargetHead(const DesignInput& input) {
  return LeadingNumber(input.info[kTargetHeadField]);
}

// The message and resets of a selection that cannot go on: the user is sent
// back to the survey and the run stops.
void ReportHoleSelectionError(DesignState& ds, RunHooks& hooks) {
  hooks.ShowMessage({RunMessageId::HoleSelectionError,
                     "There is a programming problem calculating Computer Selected Holes."
                     " Try Changing Head ",
                     "Computer Selected Hole Error"});
  ds.DesignOk = false;
  ds.DesignType = kNoDesign;
  ds.CancelRequested = true;
}

// Lets events run as the solver does; true when the user pressed Cancel.
bool CancelledAt(DesignState& ds, RunHooks& hooks, int point) {
  if (point % kYieldSkip != 0 && hooks.LetEventsRun()) ds.CancelRequested = true;
  return ds.CancelRequested;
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
bool SelectHoles(const DesignInput& input, DesignState& ds, RunHooks& hooks) {
  std::fill(ds.RequiredHoleDia.begin(), ds.RequiredHoleDia.end(), 0.0f);
  std::fill(ds.SelectedHoleDia.begin(), ds.SelectedHoleDia.end(), 0.0f);
  ds.DesignType = kComputerSelectedHoles;
  ds.CalcGpm = 0;
  ds.DefaultHoleIndex = 0.0;
  const double meanFlow = Divide(input.TargetGpm(), ds.FurrowCount);
  const bool elevations = input.ElevationMode();
  const bool restarts = elevations || input.info[kReadingModeField] == "R";
  // The pipe's friction factor, taken as a single real.
  const float pipeFactor = ToSingle(
      kHazenWilliamsFactor * Power(Divide(kFeetPerHundred, ds.HazenC), kHazenWilliamsFlowExponent));

  const int last = ds.PointCount;
  double hf = 0;  // friction of the last watered furrow; kept across restarts
  // D^4.866 of the last diameter worked out: the same power of the same
  // diameter is the same number, and a pipe keeps its diameter over many points.
  bool havePipePower = false;
  float pipePowerDia = 0;
  double pipePower = 0;
  int i = last;
  while (i != 0) {
    if (CancelledAt(ds, hooks, i)) return false;
    if (ds.HoleDia[i] > 0) {
      const double flow = ds.FurrowShare[i] * meanFlow;
      const double area =
          Divide(kSquareInchesPerSquareFoot * flow,
                 ds.OrificeCoef * Power(kTwiceGravity * ds.PointHead[i], 0.5) * kSizingGpmPerCfs);
      const int holes = ds.HolesPerFurrow[i];
      ds.RequiredHoleDia[i] = ToSingle(Divide(kDiameterOfArea * SquareRoot(area * holes), holes));
      ds.CalcGpm = ToSingle(ds.CalcGpm + flow);
      const double length = RoundDecimals(double{ds.PointStation[i]} - ds.PointStation[i - 1], 2);
      const double flowPower = Power(ds.CalcGpm, kHazenWilliamsFlowExponent);
      if (!havePipePower || ds.PipeDia[i] != pipePowerDia) {
        pipePower = Power(ds.PipeDia[i], kHazenWilliamsDiameterExponent);
        pipePowerDia = ds.PipeDia[i];
        havePipePower = true;
      }
      hf = length * pipeFactor * Divide(flowPower, pipePower) / kFeetPerHundred;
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

void MultiHoleOne(const DesignInput& input, DesignState& ds, RunHooks& hooks) {
  try {
    SelectHoles(input, ds, hooks);
  } catch (const ArithmeticFailure&) {
    ReportHoleSelectionError(ds, hooks);
  } catch (const HoleSelectionFailure&) {
    ReportHoleSelectionError(ds, hooks);
  }
}

std::optional<SolveResult> MultiHoleSize(const DesignInput& input, DesignState& ds,
                                         RunHooks& hooks) {
  std::fill(ds.RequiredHoleDia.begin(), ds.RequiredHoleDia.end(), 0.0f);
  ds.FlowStatus = false;
  const float targetHead = ToSingle(TargetHead(input));
  ds.CshHead = targetHead;
  ds.MaxHead = 0;
  ds.PointHead[ds.PointCount] = targetHead;

  // A selection whose loop never ran hands back no result.
  std::optional<SolveResult> last;
  while (!ds.FlowStatus && !ds.CancelRequested) {
    MultiHoleOne(input, ds, hooks);
    last = FlowCalc(input, ds, hooks);
    if (last->outcome == SolveOutcome::ArithmeticFailure) break;
  }
  return last;
}

}  // namespace rz
