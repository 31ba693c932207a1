#include "engine/FlowSolver.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/EndHeadSearch.h"
#include "engine/Hydraulics.h"
#include "engine/Numbers.h"

namespace rz {

namespace {

// The pass converges when the holes deliver the target within 0.05 %.
constexpr double kConvergenceShare = 0.0005;

// The pass counter at which the solver gives up.
constexpr int kPassLimit = 200;
// After a negative head the pass jumps to the inlet with this head there.
constexpr float kRestartInletHead = 2.0f;
// Start values of the extremes, beaten by any real design.
constexpr float kMinHeadStart = 200000.0f;
constexpr int16_t kMinHeadStationStart = 2000;
constexpr float kMinFurrowFlowStart = 200000.0f;

constexpr const char* kArithmeticFailureText =
    "There is a problem trying to calculate design with existing parameters. "
    "Check all of your inputs to see if they are entered correctly.";
constexpr const char* kNoWateredFurrowText =
    "There are no watered furrows in this design: a furrow share cannot be computed.";

template <class T>
void Clear(PointArray<T>& values) {
  std::fill(values.begin(), values.end(), T{});
}

// The message of a solver that gave up at the remembered point j.
void ReportGaveUp(DesignState& ds, RunHooks& hooks, int j) {
  const bool selectedHoles = ds.DesignType == kComputerSelectedHoles;
  std::string text = "               Station " + FormatPattern(ds.PointStation[j], "####0") +
                     "  Head " + ShortestText(RoundDecimals(ds.PointHead[j], 2)) +
                     (selectedHoles ? "     GPM = " : "   GPM = ") +
                     FormatPattern(ds.CalcGpm, "####0") + "\n" +
                     (selectedHoles ? "Can not calculate, try changing Target Head"
                                    : "Can not calculate, try reducing Hole Size or Pipe Diameter");
  ds.DesignOk = false;
  hooks.ShowMessage(
      {RunMessageId::SolverGaveUp, text,
       selectedHoles ? "Computer Selecter Hole Calculating Problem" : "Problem Calculating"});
  ds.CancelRequested = true;
}

// The furrow results of a converged pass: numbers, length-normalised flows,
// totals and the acres watered.
void Finish(DesignState& ds, RunHooks& hooks) {
  ds.FurrowCount = 0;
  ds.TotalFurrowLength = 0;
  ds.TotalAcres = 0;
  int n = 0;
  for (int p = 1; p <= ds.PointCount; ++p) {
    if (!(ds.HoleFlow[p] > 0)) continue;
    ++n;
    ds.HoleNumber[p] = static_cast<float>(n);
    ds.FurrowCount = ToInt16(ds.FurrowCount + 1);
    ds.FurrowFlow[n] = ToSingle(RoundDecimals(Divide(ds.HoleFlow[p], ds.FurrowShare[p]), 3));
    ds.FurrowLengthShare[n] = ToInt16(Divide(ds.FurrowLength[p], ds.FurrowShare[p]));
    ds.TotalFurrowLength = ToSingle(ds.TotalFurrowLength + ds.FurrowLength[p]);
    // The last point of the pipe waters no width of its own.
    if (p < ds.PointCount) {
      ds.TotalAcres =
          ToSingle(ds.TotalAcres +
                   ds.FurrowLength[p] * double{ds.PointFurrowSpacing[p]} / kSquareFeetPerAcre);
    }
  }
  if (n > 0) hooks.ShowResultLine(RunResultLine::AcresTotal);
  ds.FlowStatus = true;
}

// The extremes of head and furrow flow; the first point wins a tie.
void ScanExtremes(DesignState& ds) {
  for (int p = 1; p <= ds.PointCount; ++p) {
    if (ds.PointHead[p] > ds.MaxHead) {
      ds.MaxHead = ds.PointHead[p];
      ds.MaxHeadStation = ToInt16(ds.PointStation[p]);
    }
    if (ds.PointHead[p] < ds.MinHead) {
      ds.MinHead = ds.PointHead[p];
      ds.MinHeadStation = ToInt16(ds.PointStation[p]);
    }
    if (ds.HoleFlow[p] > 0 && ds.HoleFlow[p] > ds.MaxFurrowFlow) ds.MaxFurrowFlow = ds.HoleFlow[p];
    if (ds.HoleFlow[p] > 0 && ds.HoleFlow[p] < ds.MinFurrowFlow) ds.MinFurrowFlow = ds.HoleFlow[p];
  }
}

// The march from the last point to the inlet, pass after pass, correcting the
// end head after each pass until the holes deliver the target flow.
SolveOutcome March(const DesignInput& input, DesignState& ds, RunHooks& hooks, int& k) {
  const int pointCount = ds.PointCount;
  const bool selectedHoles = ds.DesignType == kComputerSelectedHoles;
  const bool designedCrown = ds.DesignType == kConstantSlope || ds.DesignType == kDualSlope;
  const PointArray<float>& Z = designedCrown ? ds.CrownElev : ds.PointElev;
  const bool elevations = input.ElevationMode();
  const double targetGpm = input.TargetGpm();
  const double tolerance = ToSingle(targetGpm * kConvergenceShare);

  // 0.2083 (100 / C)^1.852 is the same for every segment; it is worked out at
  // the first segment, where a C of 0 fails.
  bool haveHazenFactor = false;
  double hazenFactor = 0;
  // D^4.866 of the last diameter worked out: a pipe keeps its diameter over
  // many points, and the same power of the same diameter is the same number.
  bool havePipePower = false;
  float pipePowerDia = 0;
  double pipePower = 0;

  // The length of each segment, rounded to the hundredth as the friction
  // takes it; the same at every pass, so worked out once.
  std::vector<double> segmentLength(static_cast<size_t>(std::max(pointCount, 1)) + 1, 0.0);
  for (int p = 1; p <= pointCount; ++p) {
    segmentLength[p] = RoundDecimals(double{ds.PointStation[p]} - ds.PointStation[p - 1], 2);
  }

  EndHeadSearch search;
  int i = pointCount;
  int j = 0;  // the point of the last count, for the give-up message
  ds.CalcGpm = 0;
  for (;;) {
    if (i <= 0) return SolveOutcome::NoPoints;
    if (i % kYieldSkip != 0) {
      if (hooks.LetEventsRun()) ds.CancelRequested = true;
      if (ds.CancelRequested) return SolveOutcome::Cancelled;
    }
    if (ds.PointHead[i] < 0) {  // abandon the pass: inlet at a small head
      j = i;
      i = 1;
      ds.PointHead[1] = kRestartInletHead;
      ds.CalcGpm = 0;
    }

    if (ds.HoleDia[i] > 0) {
      const double area =
          selectedHoles ? ds.SelectedHoleDia[i] * double{ds.SelectedHoleDia[i]} * kQuarterPi /
                              kSquareInchesPerSquareFoot * ds.HolesPerFurrow[i]
                        : ds.HoleDia[i] * double{ds.HoleDia[i]} * kQuarterPi * ds.HolesPerFurrow[i];
      ds.HoleArea[i] = ToSingle(area);
      ds.HoleFlow[i] = ToSingle(ds.HoleArea[i] * SquareRoot(kTwiceGravity * ds.PointHead[i]) *
                                kGpmPerCfs * ds.OrificeCoef);
      ds.CalcGpm = ToSingle(ds.CalcGpm + double{ds.HoleFlow[i]});
    }

    if (i == 1 && std::fabs(ds.CalcGpm - targetGpm) < tolerance) return SolveOutcome::Converged;

    // Friction over the segment from the previous point to this one.
    if (!haveHazenFactor) {
      hazenFactor = kHazenWilliamsFactor *
                    Power(Divide(kFeetPerHundred, ds.HazenC), kHazenWilliamsFlowExponent);
      haveHazenFactor = true;
    }
    const double length = segmentLength[i];
    const double flowPower = hazenFactor * Power(ds.CalcGpm, kHazenWilliamsFlowExponent);
    if (!havePipePower || ds.PipeDia[i] != pipePowerDia) {
      pipePower = Power(ds.PipeDia[i], kHazenWilliamsDiameterExponent);
      pipePowerDia = ds.PipeDia[i];
      havePipePower = true;
    }
    const double hf = length * Divide(flowPower, pipePower) / kFeetPerHundred;

    // Going upstream the head gains the friction loss and loses the rise of
    // the pipe; rod readings grow as the ground falls.
    const double rise = elevations ? double{Z[i - 1]} - Z[i] : double{Z[i]} - Z[i - 1];
    ds.PointHead[i - 1] = ToSingle(ds.PointHead[i] - rise + hf);

    if (k == kPassLimit) {
      ReportGaveUp(ds, hooks, j);
      return SolveOutcome::GaveUp;
    }
    if (ds.PointHead[i - 1] < 0 || i == 1) {
      ++k;
      j = i;
    }

    if (i == 1) {
      ds.PointHead[pointCount] = search.Adjust(ds.PointHead[pointCount], ds.CalcGpm, targetGpm);
      ds.CalcGpm = 0;
      i = pointCount;
    } else {
      --i;
    }
  }
}

}  // namespace

void FlowRatio(const DesignInput& input, DesignState& ds, RunHooks& hooks) {
  Clear(ds.FurrowShare);
  Clear(ds.TargetFurrowFlow);

  if (ds.FurrowCount == 0) {
    hooks.ShowMessage({RunMessageId::NoWateredFurrow, kNoWateredFurrowText, ""});
    ds.DesignOk = false;
    return;
  }

  double totalLength = 0;
  for (int p = 1; p <= ds.PointCount; ++p)
    totalLength += ds.FurrowLength[p];
  const double meanLength = totalLength / ds.FurrowCount;
  const double meanFlow = static_cast<double>(input.TargetGpm()) / ds.FurrowCount;
  for (int p = 1; p <= ds.PointCount; ++p) {
    if (ds.FurrowLength[p] <= 0) continue;
    ds.FurrowShare[p] = ToSingle(Divide(ds.FurrowLength[p], meanLength));
    ds.TargetFurrowFlow[p] = ToSingle(ds.FurrowShare[p] * meanFlow);
  }
}

SolveResult FlowCalc(const DesignInput& input, DesignState& ds, RunHooks& hooks) {
  SolveResult result;
  try {
    Clear(ds.HoleFlow);
    Clear(ds.HoleArea);
    Clear(ds.HoleNumber);
    Clear(ds.FurrowFlow);
    Clear(ds.FurrowLengthShare);
    ds.MaxHead = 0;
    ds.MaxHeadStation = ToInt16(ds.PointStation[1]);
    ds.MinHeadStation = kMinHeadStationStart;
    ds.MinHead = kMinHeadStart;
    ds.MaxFurrowFlow = 0;
    ds.MinFurrowFlow = kMinFurrowFlowStart;

    // The search starts from the target head (kind 4: the head hole selection
    // handed over).
    const double endHead = ds.DesignType == kComputerSelectedHoles
                               ? ds.CshHead
                               : LeadingNumber(input.info[kTargetHeadField]);
    ds.PointHead[ds.PointCount] = ToSingle(endHead);

    result.outcome = March(input, ds, hooks, result.passes);
    if (result.outcome == SolveOutcome::GaveUp || result.outcome == SolveOutcome::Cancelled) {
      return result;
    }
    if (result.outcome == SolveOutcome::Converged) Finish(ds, hooks);
    ScanExtremes(ds);
  } catch (const ArithmeticFailure&) {
    hooks.ShowMessage({RunMessageId::SolverFailed, kArithmeticFailureText, ""});
    result.outcome = SolveOutcome::ArithmeticFailure;
  }
  return result;
}

}  // namespace rz
