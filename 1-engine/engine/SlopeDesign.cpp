#include "engine/SlopeDesign.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/FlowSolver.h"
#include "engine/Hydraulics.h"
#include "engine/Numbers.h"

namespace rz {

namespace {

// The dual slope puts twice the grade into the first half of the pipe.
constexpr double kDualSlopeFactor = 2.0;

// The slope of the least-squares line through the heads of the level-crown
// solve, in feet of head per foot of pipe; nothing when every point sits at
// the same distance (no watered furrow beyond the first point).
std::optional<double> FitGradient(const DesignState& ds) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int i = 1; i <= ds.PointCount; ++i) {
    // Each point is placed as if every step before it had its own spacing;
    // points without a furrow sit at (0, 0).
    double x = (i - 1) * double{ds.PointFurrowSpacing[i]};
    double y = ToSingle(double{ds.PointHead[i]} * ds.FurrowShare[i]);
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  const double n = ds.PointCount;
  double denominator = n * sxx - sx * sx;
  if (denominator == 0) return std::nullopt;
  return Finite((n * sxy - sx * sy) / denominator);
}

// Each step from the previous point changes the crown by factor * grade, in
// the direction of the reading mode: elevations fall, rod readings rise.
void LayCrown(DesignState& ds, bool elevations, const std::vector<double>& grade, int first,
              int last, double factor) {
  const double sign = elevations ? 1.0 : -1.0;
  for (int i = first; i <= last; ++i)
    ds.CrownElev[i] = ToSingle(ds.CrownElev[i - 1] + sign * factor * grade[i]);
}

}  // namespace

void CalConstantSlopeElev(DesignState& ds) {
  for (int i = 2; i <= ds.PointCount; ++i)
    ds.CrownElev[i] = ds.CrownElev[i - 1];
}

float CrownSlopeOfGradient(double gradient) {
  return ToSingle(LeadingNumber(FormatPattern(std::fabs(kFeetPerHundred * gradient), "0.00")));
}

SolveResult BestGrade(const DesignInput& input, DesignState& ds, RunHooks& hooks,
                      std::vector<double>& grade) {
  ds.CrownElev[1] = ds.PointElev[1];
  grade.assign(kArraySlots, 0.0);

  // First solve on a level crown at the first point's elevation.
  CalConstantSlopeElev(ds);
  SolveResult result = FlowCalc(input, ds, hooks);
  if (!ds.DesignOk) return result;

  std::optional<double> gradient = FitGradient(ds);
  if (!gradient) {
    if (ds.CancelRequested) return result;  // the user stopped the run: nothing to report
    hooks.ShowMessage(
        {RunMessageId::NoCrownSlope,
         "The crown slope can not be calculated: no watered furrow lies beyond the first "
         "point. Check the furrow lengths and the distances between holes.",
         ""});
    ds.DesignOk = false;
    return result;
  }
  const double b = *gradient;
  for (int i = 1; i <= ds.PointCount; ++i)
    grade[i] = ds.PointFurrowSpacing[i] * b;
  ds.CrownSlope = CrownSlopeOfGradient(b);

  const bool elevations = input.ElevationMode();
  const DesignKind layout = input.CrownLayout();
  if (layout == kConstantSlope) {
    hooks.ShowResultLine(RunResultLine::CrownSlope);
    LayCrown(ds, elevations, grade, 2, ds.PointCount, 1.0);
  } else if (layout == kDualSlope) {
    hooks.ShowResultLine(RunResultLine::CrownSlope);
    const int n = ds.PointCount;
    const int middle = static_cast<int>(RoundHalfEven(n / 2.0 + 1));
    ds.BreakStation = double{ToSingle(std::floor(ds.PointStation[middle]))};
    const int half = static_cast<int>(std::floor(n / 2.0 + 0.5));
    LayCrown(ds, elevations, grade, 2, half + 1, kDualSlopeFactor);
    LayCrown(ds, elevations, grade, half + 2, n, 0.0);  // the second half stays level
  }

  // Second solve on the designed crown.
  return FlowCalc(input, ds, hooks);
}

}  // namespace rz
