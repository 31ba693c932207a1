/*
 * Runs one design: copies the kind, pipe type and GPM into the state, then five input checks, each
 * showing its own message and stopping the run when it fails. After that the points are built in a
 * fixed order, the layout is solved by design kind, the furrow flows are sorted and the uniformity
 * is worked out. DesignOk and CancelRequested are shared with every step; the run reads them after
 * each step that can fail or cancel.
 */
#include "engine/DesignRun.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/ComputationPoints.h"
#include "engine/FlowSolver.h"
#include "engine/HoleSelection.h"
#include "engine/LowQuarter.h"
#include "engine/Numbers.h"
#include "engine/SlopeDesign.h"

namespace rz {

namespace {

constexpr float kFullUniformity = 100.0f;

constexpr const char* kMissingDataTitle = "Missing Data";
constexpr const char* kIncompleteSurveyText =
    "You must compelte all survey information on the survey grid.";

// Only empty text counts as missing; the fields' numbers are read later.
bool InformationComplete(const DesignInput& input, RunHooks& hooks) {
  if (!input.info[kGpmField].empty() && !input.info[kTargetHeadField].empty() &&
      !input.info[kReadingModeField].empty()) {
    return true;
  }
  hooks.ShowMessage(
      {RunMessageId::MissingInformation, "Some Information Data is missing.", kMissingDataTitle});
  return false;
}

// Checks only rows 1..SurveyRows; each needs station, elevation and pipe diameter text.
bool SurveyComplete(const DesignInput& input, const DesignState& ds, RunHooks& hooks) {
  for (int row = 1; row <= ds.SurveyRows; ++row) {
    if (input.Cell(row, kStationCol).empty() || input.Cell(row, kElevationCol).empty() ||
        input.Cell(row, kPipeDiaCol).empty()) {
      hooks.ShowMessage({RunMessageId::IncompleteSurvey, kIncompleteSurveyText, kMissingDataTitle});
      return false;
    }
  }
  return true;
}

// A distance between holes longer than the survey interval it starts in makes
// the points lag a station behind; the user is asked whether that is meant.
bool SpacingsAccepted(const DesignInput& input, DesignState& ds, RunHooks& hooks) {
  // ComputeDesign never clears this flag, so once the user says yes, later runs on the same state
  // skip the question.
  if (ds.SpacingAccepted) return true;
  for (int row = 2; row <= ds.SurveyRows; ++row) {
    // Example: rows at stations 100 and 150 give an interval of 50, so a spacing of 60 on row 2
    // asks the question.
    double interval = LeadingNumber(input.Cell(row, kStationCol)) -
                      LeadingNumber(input.Cell(row - 1, kStationCol));
    if (!(LeadingNumber(input.Cell(row, kHoleSpacingCol)) > interval)) continue;
    const std::string& station = input.Cell(row, kStationCol);
    std::string question = "Your distance between holes at station " + station +
                           " is greater than the distance between Station " +
                           input.Cell(row - 1, kStationCol) + " and " + station + " is this ok?";
    // A No stops the run; a Yes still lets the loop ask about each further long row in this run.
    if (!hooks.AskYesNo({RunMessageId::LongHoleSpacing, question, ""})) return false;
    ds.SpacingAccepted = true;
  }
  return true;
}

// A row that names a hole size must also give its mil and its holes.
bool HoleRowsComplete(const DesignInput& input, const DesignState& ds, RunHooks& hooks) {
  for (int row = 1; row <= ds.SurveyRows; ++row) {
    if (!input.Cell(row, kHoleSizeCol).empty() &&
        (input.Cell(row, kMilCol).empty() || input.Cell(row, kHolesCol).empty())) {
      hooks.ShowMessage(
          {RunMessageId::IncompleteHoleRow, kIncompleteSurveyText, kMissingDataTitle});
      return false;
    }
  }
  return true;
}

// Re-Calculate can reach the run with no design kind chosen (a design file
// that records none); nothing can be computed then.
bool DesignKindChosen(const DesignState& ds, RunHooks& hooks) {
  // Kinds 1 to 5 are accepted; the 0 of a file that records none is refused.
  if (ds.DesignType >= kPlannedDesign && ds.DesignType <= kExistingField) return true;
  hooks.ShowMessage({RunMessageId::NoDesignKind,
                     "No design kind is chosen. Choose a design from the Design menu.", ""});
  return false;
}

// Solves the layout by design kind; the result of the run's last solve
// (nothing when hole selection ran no solve).
std::optional<SolveResult> SolveByKind(const DesignInput& input, DesignState& ds, RunHooks& hooks) {
  switch (ds.DesignType) {
    case kConstantSlope:
    case kDualSlope: {
      std::vector<double> grade;
      return BestGrade(input, ds, hooks, grade);
    }
    case kComputerSelectedHoles: {
      std::optional<SolveResult> last = MultiHoleSize(input, ds, hooks);
      // A second selection when the heads overshot the target: it starts again
      // from the target head with the furrows the first solve found watered.
      if (ds.MaxHead > LeadingNumber(input.info[kTargetHeadField])) {
        // The second call reuses the state the first left, MaxHead included.
        last = MultiHoleSize(input, ds, hooks);
      }
      return last;
    }
    default:
      return FlowCalc(input, ds, hooks);
  }
}

}  // namespace

RunOutcome ComputeDesign(DesignInput& input, DesignState& ds, RunHooks& hooks) {
  ds.DesignType = input.kind;
  ds.PipeType = input.pipeType;
  ds.TargetGpm = input.TargetGpm();
  ds.NeedsInterpolate = false;
  ds.DesignOk = true;
  ds.CancelRequested = false;

  // Short-circuit order: a later check runs only when every earlier one passed, so the user sees
  // one message at most.
  if (!InformationComplete(input, hooks) || !SurveyComplete(input, ds, hooks) ||
      !SpacingsAccepted(input, ds, hooks) || !HoleRowsComplete(input, ds, hooks) ||
      !DesignKindChosen(ds, hooks)) {
    ds.NeedsInterpolate = true;
    return RunOutcome::StoppedAtInputChecks;
  }

  // Order matters: CalStations counts the stations just placed, CalHoleStation loops up to
  // PointCount, and CalCrownElev gives furrow lengths only to points with a hole diameter.
  CalCrownDist(input, ds);
  CalStations(ds);
  CalHoleStation(input, ds);
  CalCrownElev(input, ds);
  FlowRatio(input, ds, hooks);
  if (!ds.DesignOk) return RunOutcome::Failed;  // no watered furrow: reported by FlowRatio

  const std::optional<SolveResult> last = SolveByKind(input, ds, hooks);
  if (!ds.DesignOk) return RunOutcome::Failed;
  if (ds.CancelRequested) return RunOutcome::Cancelled;
  // FlowCalc's catch reports the message but leaves DesignOk alone, so the run clears it here.
  if (last && last->outcome == SolveOutcome::ArithmeticFailure) {
    ds.DesignOk = false;
    return RunOutcome::SolverFailed;
  }

  // Example: 500 GPM over 20 furrows gives 25 GPM per furrow.
  ds.AverageFurrowFlow = ToSingle(Divide(ds.TargetGpm, ds.FurrowCount));
  // Sorting the lengths with the flows keeps each furrow's length share beside its flow for the
  // low-quarter cut.
  QSort(1, ds.FurrowCount, ds.FurrowFlow, ds.FurrowLengthShare);
  DistributionEffic(ds, hooks);
  if (!ds.DesignOk) return RunOutcome::Failed;
  return RunOutcome::Completed;
}

void QSort(int16_t inLow, int16_t inHi, PointArray<float>& var1, PointArray<int16_t>& var2) {
  int i = inLow, j = inHi;
  const float pivot = var1[(inLow + inHi) / 2];
  while (i <= j) {
    // The bounds keep each scan inside inLow..inHi when every value equals the pivot.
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
  // Recursion depth follows the partitions; each call sorts at least two slots.
  if (inLow < j) QSort(inLow, static_cast<int16_t>(j), var1, var2);
  if (i < inHi) QSort(static_cast<int16_t>(i), inHi, var1, var2);
}

void DistributionEffic(DesignState& ds, RunHooks& hooks) {
  const int cut = LowQuarterCut(ds);
  // A cut of 0 means no low group exists, and the mean below would divide by zero.
  if (cut == 0) {
    hooks.ShowMessage({RunMessageId::NoUniformity,
                       "The distribution uniformity can not be calculated: no furrow receives "
                       "flow. Check the hole sizes and furrow lengths.",
                       ""});
    ds.DesignOk = false;
    return;
  }
  double lowSum = 0;
  for (int i = 1; i <= cut; ++i)
    lowSum += ds.FurrowFlow[i];
  const double lowMean = lowSum / cut;

  // Example: a low mean of 20 against an average of 25 gives 80.0 percent.
  float uniformity = ToSingle(Divide(100.0 * lowMean, ds.AverageFurrowFlow));
  uniformity = ToSingle(RoundDecimals(uniformity, 1));
  // Low furrows can exceed the average only through rounding, so the figure is capped at 100.
  ds.DistUniformity = uniformity > kFullUniformity ? kFullUniformity : uniformity;
}

}  // namespace rz
