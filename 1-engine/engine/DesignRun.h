// The design computation from a typed input: the input checks, the points, the
// solves by design kind, the sorted furrow flows and the low-quarter
// distribution uniformity. It reads the input and the design state, writes the
// design state, and reaches its caller only through the run hooks. The
// window's design run (Cal_Dsign_Var, app/DesignRun.h) builds the input, calls
// it and shows what it left.
#pragma once

#include <cstdint>

#include "engine/DesignInput.h"
#include "engine/DesignState.h"
#include "engine/RunHooks.h"

namespace rz {

// How a design run ended.
enum class RunOutcome {
  StoppedAtInputChecks,  // a check failed (NeedsInterpolate): nothing was computed
  Failed,                // a step reported a failure (DesignOk false)
  Cancelled,             // the user pressed Cancel (DesignOk stays true)
  SolverFailed,          // the last solve hit an arithmetic failure (DesignOk false)
  Completed,             // the results are ready to show
};

// The whole computation of one design run (after survey completion): the
// input checks, the points, the solve by design kind and the uniformity. Takes
// the design kind, the pipe type and the GPM (TargetGpm) from the input into
// the design state.
RunOutcome ComputeDesign(DesignInput& input, DesignState& ds, RunHooks& hooks);

// Sorts var1[inLow..inHi] ascending (quicksort, middle pivot), applying every
// exchange to var2 as well.
void QSort(int16_t inLow, int16_t inHi, PointArray<float>& var1, PointArray<int16_t>& var2);

// Low-quarter distribution uniformity (DistUniformity, percent, one decimal,
// at most 100): the mean flow of the lowest furrows making up DuThreshold of
// the furrow length against the average flow. When no such cut exists it
// reports NoUniformity and sets DesignOk to false.
void DistributionEffic(DesignState& ds, RunHooks& hooks);

}  // namespace rz
