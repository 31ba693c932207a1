#include "app/DesignRun.h"

#include <chrono>
#include <exception>

#include "app/Dispatcher.h"
#include "app/FormDesignInput.h"
#include "app/FormRunHooks.h"
#include "engine/DesignRun.h"
#include "engine/Numbers.h"
#include "form/frmMain.h"
#include "results/DesignFigures.h"
#include "results/ResultsView.h"

namespace rz {

namespace {

// A uniformity below this percentage shows on yellow, from it on green.
constexpr float kGoodUniformity = 90.0f;

// What the run did, for the status bar: the run's line of figures, or how it
// ended without results.
std::string RunStatus(const frmMain& f, double seconds) {
  if (!f.ds.DesignOk) return KindName(f.ds.DesignType) + ": ended without results";
  if (f.ds.CancelRequested) return KindName(f.ds.DesignType) + ": cancelled";
  return RunLine(FiguresOf(f.ds, seconds));
}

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

// The control changes of each way a run ends.
void ShowOutcome(frmMain& f, RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::StoppedAtInputChecks:
      f.cmdInterpolate.Visible = true;
      f.cmdCancel.Visible = false;
      break;
    case RunOutcome::Failed:
      break;  // the message's own changes are made; the survey comes back below
    case RunOutcome::Cancelled:
      // No command after the dual-slope run would restore the pointer.
      f.Window.Pointer = MousePointer::Default;
      break;
    case RunOutcome::SolverFailed:
      f.Window.Caption = kFailedRunCaption;
      ShowSurveyAfterFailedRun(f);
      break;
    case RunOutcome::Completed:
      ShowUniformity(f);
      DisplayDesign(f);
      f.Window.Pointer = MousePointer::Default;
      break;
  }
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

void ShowUniformity(frmMain& f) {
  const float uniformity = f.ds.DistUniformity;
  f.lblEffic.BackColor = uniformity < kGoodUniformity ? kYellow : kGreen;
  f.lblEffic.Caption = "Distribution Uniformity = " + ShortestText(uniformity);
  f.lblEffic.Visible = true;
}

void Cal_Dsign_Var(frmMain& f) {
  const auto started = std::chrono::steady_clock::now();
  RunInProgressGuard guard(f);
  DesignInput input;
  try {
    input = ReadDesignInput(f);
    f.mnuWindowInfo.Enabled = true;
    f.cmdCancel.Visible = true;
    FormRunHooks hooks(f, input);
    f.platform.EngineWorkStarting();
    const RunOutcome outcome = ComputeDesign(input, f.ds, hooks);
    CarryBackEmptiedCells(input, f);
    ShowOutcome(f, outcome);
  } catch (const std::exception& failure) {
    // A failure no step traps ends the run, never the program.
    CarryBackEmptiedCells(input, f);
    ReportRunTimeError(f, failure);
    f.ds.DesignOk = false;
    f.ds.ResultsValid = false;
  }
  // A failed run leaves no results on show: the results grid would otherwise
  // keep the previous design's table over arrays the failed run rewrote.
  if (!f.ds.DesignOk) ShowSurveyAfterFailedRun(f);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
  f.Window.StatusText = RunStatus(f, taken.count());
}

}  // namespace rz
