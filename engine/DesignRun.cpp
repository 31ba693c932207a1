#include "engine/DesignRun.h"

#include <exception>
#include <string>
#include <vector>

#include "app/Dispatcher.h"
#include "engine/ComputationPoints.h"
#include "engine/FlowSolver.h"
#include "engine/HoleSelection.h"
#include "engine/LowQuarter.h"
#include "engine/Numbers.h"
#include "engine/SlopeDesign.h"
#include "form/frmMain.h"
#include "results/ResultsView.h"

namespace rz {

namespace {

// Survey grid columns the checks read.
constexpr int kStationCol = 0, kElevCol = 1, kSpacingCol = 3, kPipeDiaCol = 4, kHoleCol = 5,
              kHolesCol = 6, kMilCol = 7;
// Information fields a run needs.
constexpr int kGpmField = 2, kHeadField = 3, kModeField = 5;

// A uniformity below this percentage shows on yellow, from it on green.
constexpr float kGoodUniformity = 90.0f;
constexpr float kFullUniformity = 100.0f;

constexpr const char* kMissingDataTitle = "Missing Data";
constexpr const char* kIncompleteSurveyText =
    "You must compelte all survey information on the survey grid.";

// Restores the window's run flag on every way out of the run.
class RunInProgressGuard {
 public:
  explicit RunInProgressGuard(frmMain& f) : f_(f), before_(f.RunInProgress) {
    f.RunInProgress = true;
  }
  ~RunInProgressGuard() { f_.RunInProgress = before_; }
  RunInProgressGuard(const RunInProgressGuard&) = delete;
  RunInProgressGuard& operator=(const RunInProgressGuard&) = delete;

 private:
  frmMain& f_;
  bool before_;
};

// The run stops at its input checks: nothing has been computed.
void StopAtValidation(frmMain& f) {
  f.ds.NeedsInterpolate = -1;
  f.cmdInterpolate.Visible = true;
  f.cmdCancel.Visible = false;
}

const std::string& SurveyCell(frmMain& f, int row, int col) {
  return f.Grid1.TextMatrix(row, col);
}

bool InformationComplete(frmMain& f) {
  if (!f.txtInfo[kGpmField].Text().empty() && !f.txtInfo[kHeadField].Text().empty() &&
      !f.txtInfo[kModeField].Text().empty()) {
    return true;
  }
  f.Window.Pointer = MousePointer::Default;
  MsgBox(f, "Some Information Data is missing.", MsgButtons::Ok, kMissingDataTitle);
  return false;
}

bool SurveyComplete(frmMain& f) {
  for (int row = 1; row <= f.ds.SurveyRows; ++row) {
    if (SurveyCell(f, row, kStationCol).empty() || SurveyCell(f, row, kElevCol).empty() ||
        SurveyCell(f, row, kPipeDiaCol).empty()) {
      MsgBox(f, kIncompleteSurveyText, MsgButtons::Ok, kMissingDataTitle);
      f.Window.Pointer = MousePointer::Default;
      return false;
    }
  }
  return true;
}

// A distance between holes longer than the survey interval it starts in makes
// the points lag a station behind; the user is asked whether that is meant.
bool SpacingsAccepted(frmMain& f) {
  if (f.ds.SpacingAccepted != 0) return true;
  for (int row = 2; row <= f.ds.SurveyRows; ++row) {
    double interval = LeadingNumber(SurveyCell(f, row, kStationCol)) -
                      LeadingNumber(SurveyCell(f, row - 1, kStationCol));
    if (!(LeadingNumber(SurveyCell(f, row, kSpacingCol)) > interval)) continue;
    f.Grid1.Visible = true;
    const std::string& station = SurveyCell(f, row, kStationCol);
    std::string question = "Your distance between holes at station " + station +
                           " is greater than the distance between Station " +
                           SurveyCell(f, row - 1, kStationCol) + " and " + station + " is this ok?";
    if (MsgBox(f, question, MsgButtons::YesNo) != MsgResult::Yes) {
      f.Window.Pointer = MousePointer::Default;
      return false;
    }
    f.ds.SpacingAccepted = 1;
  }
  return true;
}

bool HoleRowsComplete(frmMain& f) {
  for (int row = 1; row <= f.ds.SurveyRows; ++row) {
    if (!SurveyCell(f, row, kHoleCol).empty() &&
        (SurveyCell(f, row, kMilCol).empty() || SurveyCell(f, row, kHolesCol).empty())) {
      f.Window.Pointer = MousePointer::Default;
      MsgBox(f, kIncompleteSurveyText, MsgButtons::Ok, kMissingDataTitle);
      return false;
    }
  }
  return true;
}

// Re-Calculate can reach the run with no design kind chosen (a design file
// that records none); nothing can be computed then.
bool DesignKindChosen(frmMain& f) {
  if (f.ds.DesignType >= kPlannedDesign && f.ds.DesignType <= kExistingField) return true;
  f.Window.Pointer = MousePointer::Default;
  MsgBox(f, "No design kind is chosen. Choose a design from the Design menu.");
  return false;
}

// Solves the layout by design kind; the result of the run's last solve.
int SolveByKind(frmMain& f) {
  DesignState& ds = f.ds;
  int k = 0;
  switch (ds.DesignType) {
    case kConstantSlope:
    case kDualSlope: {
      std::vector<double> grade;
      k = BestGrade(f, grade);
      break;
    }
    case kComputerSelectedHoles:
      k = MultiHoleSize(f);
      // A second selection when the heads overshot the target: it starts again
      // from the target head with the furrows the first solve found watered.
      if (ds.MaxHead > LeadingNumber(f.txtInfo[kHeadField].Text())) k = MultiHoleSize(f);
      break;
    default:
      FlowCalc(f, k);
      break;
  }
  return k;
}

void RunDesign(frmMain& f) {
  DesignState& ds = f.ds;
  f.mnuWindowInfo.Enabled = true;
  ds.NeedsInterpolate = 0;
  ds.DesignOk = "True";
  f.cmdCancel.Visible = true;
  ds.CancelRequested = false;

  if (!InformationComplete(f) || !SurveyComplete(f) || !SpacingsAccepted(f) ||
      !HoleRowsComplete(f) || !DesignKindChosen(f)) {
    StopAtValidation(f);
    return;
  }

  CalCrownDist(f);
  CalStations(f);
  CalHoleStation(f);
  CalCrownElev(f);
  FlowRatio(f);
  if (ds.DesignOk == "False") return;  // no watered furrow: reported by FlowRatio

  int k = SolveByKind(f);
  if (ds.DesignOk == "False") return;
  if (ds.CancelRequested) {
    // Cancelled: no command after the dual-slope run would restore the pointer.
    f.Window.Pointer = MousePointer::Default;
    return;
  }
  if (k == kSolverFailed) {
    ds.DesignOk = "False";
    f.Window.Caption = kFailedRunCaption;
    ShowSurveyAfterFailedRun(f);
    return;
  }

  ds.AverageFurrowFlow = ToSingle(Divide(ds.TargetGpm, ds.FurrowCount));
  QSort(1, ds.FurrowCount, ds.FurrowFlow, ds.FurrowLengthShare);
  DistributionEffic(f);
  if (ds.DesignOk == "False") return;
  DisplayDesign(f);
  f.Window.Pointer = MousePointer::Default;
}

}  // namespace

void ShowSurveyAfterFailedRun(frmMain& f) {
  f.cmdInterpolate.Visible = true;
  f.cmdCancel.Visible = false;
  f.frmDisplay.Visible = false;
  f.lblCrownSlope.Visible = false;
  f.lblEffic.Visible = false;
  f.cmdDesignToggle.Visible = false;
  f.cmdReCalc.Visible = false;
  f.Grid1.Visible = true;
  f.Grid2.Visible = false;
  f.Window.Pointer = MousePointer::Default;
}

void Cal_Dsign_Var(frmMain& f) {
  RunInProgressGuard guard(f);
  try {
    RunDesign(f);
  } catch (const std::exception& failure) {
    // A failure no step traps ends the run, never the program.
    ReportRunTimeError(f, failure);
    f.ds.DesignOk = "False";
  }
  // A failed run leaves no results on show: the results grid would otherwise
  // keep the previous design's table over arrays the failed run rewrote.
  if (f.ds.DesignOk == "False") ShowSurveyAfterFailedRun(f);
}

void QSort(int16_t inLow, int16_t inHi, PointArray<float>& var1, PointArray<int16_t>& var2) {
  int i = inLow, j = inHi;
  const float pivot = var1[(inLow + inHi) / 2];
  while (i <= j) {
    while (i < inHi && var1[i] < pivot)
      ++i;
    while (j > inLow && pivot < var1[j])
      --j;
    if (i <= j) {
      std::swap(var1[i], var1[j]);
      std::swap(var2[i], var2[j]);
      ++i;
      --j;
    }
  }
  if (inLow < j) QSort(inLow, static_cast<int16_t>(j), var1, var2);
  if (i < inHi) QSort(static_cast<int16_t>(i), inHi, var1, var2);
}

void DistributionEffic(frmMain& f) {
  DesignState& ds = f.ds;
  const int cut = LowQuarterCut(ds);
  if (cut == 0) {
    MsgBox(f,
           "The distribution uniformity can not be calculated: no furrow receives flow. "
           "Check the hole sizes and furrow lengths.");
    ds.DesignOk = "False";
    return;
  }
  double lowSum = 0;
  for (int i = 1; i <= cut; ++i)
    lowSum += ds.FurrowFlow[i];
  const double lowMean = lowSum / cut;

  float uniformity = ToSingle(Divide(100.0 * lowMean, ds.AverageFurrowFlow));
  uniformity = ToSingle(RoundDecimals(uniformity, 1));
  ds.DistUniformity = uniformity > kFullUniformity ? kFullUniformity : uniformity;

  f.lblEffic.BackColor = ds.DistUniformity < kGoodUniformity ? kYellow : kGreen;
  f.lblEffic.Caption = "Distribution Uniformity = " + ShortestText(ds.DistUniformity);
  f.lblEffic.Visible = true;
}

}  // namespace rz
