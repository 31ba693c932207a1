#include "engine/FlowSolver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/EndHeadSearch.h"
#include "engine/Hydraulics.h"
#include "engine/Numbers.h"
#include "form/frmMain.h"

namespace rz {

namespace {

// The pass converges when the holes deliver the target within 0.05 %.
constexpr double kConvergenceShare = 0.0005;

// The pass counter at which the solver gives up.
constexpr int kPassLimit = kSolverGaveUp;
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

// Ends a run that cannot go on: the survey is shown again with the normal
// pointer.
void EndRunShowingSurvey(frmMain& f) {
  f.cmdCancel.Visible = false;
  f.cmdInterpolate.Visible = true;
  f.Window.Pointer = MousePointer::Default;
}

// The message of a solver that gave up at the remembered point j.
void ReportGaveUp(frmMain& f, int j) {
  const DesignState& ds = f.ds;
  const bool selectedHoles = ds.DesignType == kComputerSelectedHoles;
  std::string text = "               Station " + FormatPattern(ds.PointStation[j], "####0") +
                     "  Head " + ShortestText(RoundDecimals(ds.PointHead[j], 2)) +
                     (selectedHoles ? "     GPM = " : "   GPM = ") +
                     FormatPattern(ds.CalcGpm, "####0") + "\n" +
                     (selectedHoles ? "Can not calculate, try changing Target Head"
                                    : "Can not calculate, try reducing Hole Size or Pipe Diameter");
  f.ds.DesignOk = "False";
  MsgBox(f, text, MsgButtons::Ok,
         selectedHoles ? "Computer Selecter Hole Calculating Problem" : "Problem Calculating");
  EndRunShowingSurvey(f);
  f.ds.CancelRequested = true;
}

// The furrow results of a converged pass: numbers, length-normalised flows,
// totals and the acres watered.
void Finish(frmMain& f) {
  DesignState& ds = f.ds;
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
  if (n > 0) f.lblAcresTotal.Caption = "Total Acres = " + FormatPattern(ds.TotalAcres, "###0.0");
  ds.FlowStatus = "Ok";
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

// How a march ended.
enum class MarchEnd { Converged, NoPoints, Cancelled, GaveUp };

// The march from the last point to the inlet, pass after pass, correcting the
// end head after each pass until the holes deliver the target flow.
MarchEnd March(frmMain& f, int& k) {
  DesignState& ds = f.ds;
  const int pointCount = ds.PointCount;
  const bool selectedHoles = ds.DesignType == kComputerSelectedHoles;
  const bool designedCrown = ds.DesignType == kConstantSlope || ds.DesignType == kDualSlope;
  const PointArray<float>& Z = designedCrown ? ds.CrownElev : ds.PointElev;
  const bool elevations = ElevationMode(f);
  const double targetGpm = ds.TargetGpm;
  const double tolerance = ToSingle(targetGpm * kConvergenceShare);

  // 0.2083 (100 / C)^1.852 is the same for every segment; it is worked out at
  // the first segment, where a C of 0 fails.
  bool haveHazenFactor = false;
  double hazenFactor = 0;

  EndHeadSearch search;
  int i = pointCount;
  int j = 0;  // the point of the last count, for the give-up message
  ds.CalcGpm = 0;
  for (;;) {
    if (i <= 0) return MarchEnd::NoPoints;
    if (i % kYieldSkip != 0) {
      f.platform.DoEvents();
      if (ds.CancelRequested) return MarchEnd::Cancelled;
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

    if (i == 1 && std::fabs(ds.CalcGpm - targetGpm) < tolerance) return MarchEnd::Converged;

    // Friction over the segment from the previous point to this one.
    if (!haveHazenFactor) {
      hazenFactor = kHazenWilliamsFactor *
                    Power(Divide(kFeetPerHundred, ds.HazenC), kHazenWilliamsFlowExponent);
      haveHazenFactor = true;
    }
    const double length = RoundDecimals(double{ds.PointStation[i]} - ds.PointStation[i - 1], 2);
    const double hf = length *
                      Divide(hazenFactor * Power(ds.CalcGpm, kHazenWilliamsFlowExponent),
                             Power(ds.PipeDia[i], kHazenWilliamsDiameterExponent)) /
                      kFeetPerHundred;

    // Going upstream the head gains the friction loss and loses the rise of
    // the pipe; rod readings grow as the ground falls.
    const double rise = elevations ? double{Z[i - 1]} - Z[i] : double{Z[i]} - Z[i - 1];
    ds.PointHead[i - 1] = ToSingle(ds.PointHead[i] - rise + hf);

    if (k == kPassLimit) {
      ReportGaveUp(f, j);
      return MarchEnd::GaveUp;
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

void FlowRatio(frmMain& f) {
  DesignState& ds = f.ds;
  Clear(ds.FurrowShare);
  Clear(ds.TargetFurrowFlow);

  if (ds.FurrowCount == 0) {
    MsgBox(f, kNoWateredFurrowText, MsgButtons::Ok);
    ds.DesignOk = "False";
    EndRunShowingSurvey(f);
    return;
  }

  double totalLength = 0;
  for (int p = 1; p <= ds.PointCount; ++p)
    totalLength += ds.FurrowLength[p];
  const double meanLength = totalLength / ds.FurrowCount;
  const double meanFlow = static_cast<double>(ds.TargetGpm) / ds.FurrowCount;
  for (int p = 1; p <= ds.PointCount; ++p) {
    if (ds.FurrowLength[p] <= 0) continue;
    ds.FurrowShare[p] = ToSingle(Divide(ds.FurrowLength[p], meanLength));
    ds.TargetFurrowFlow[p] = ToSingle(ds.FurrowShare[p] * meanFlow);
  }
}

void FlowCalc(frmMain& f, int& k) {
  DesignState& ds = f.ds;
  k = 0;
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
    const double endHead =
        ds.DesignType == kComputerSelectedHoles ? ds.CshHead : LeadingNumber(f.txtInfo[3].Text());
    ds.PointHead[ds.PointCount] = ToSingle(endHead);

    const MarchEnd end = March(f, k);
    if (end == MarchEnd::GaveUp) return;
    // Only the failure path answers 100: a solve that converges or is
    // cancelled after exactly 100 counts would otherwise read as an arithmetic
    // failure, and the design run would drop a converged design without a word.
    if (k == kSolverFailed) ++k;
    if (end == MarchEnd::Cancelled) return;
    if (end == MarchEnd::Converged) Finish(f);
    ScanExtremes(ds);
  } catch (const ArithmeticFailure&) {
    MsgBox(f, kArithmeticFailureText, MsgButtons::Ok);
    k = kSolverFailed;
    f.cmdCancel.Visible = false;
  }
}

}  // namespace rz
