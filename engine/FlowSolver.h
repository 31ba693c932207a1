// The pipe flow solver: furrow shares, and the march from the pipe's end to its
// inlet with a search on the end head until the holes deliver the inflow.
#pragma once

namespace rz {

class frmMain;

// FlowCalc's result when it gave up after 200 counts.
inline constexpr int kSolverGaveUp = 200;
// FlowCalc's result after an arithmetic failure.
inline constexpr int kSolverFailed = 100;
// A march lets events run at every point whose index is not a multiple of
// this (nine points in ten).
inline constexpr int kYieldSkip = 10;

// Each furrow's share of the inflow from its length (FurrowShare,
// TargetFurrowFlow).
void FlowRatio(frmMain& f);

// Solves the current layout. k is set to 0 on entry and counts passes; on return
// it is 200 (gave up), 100 (arithmetic failure) or anything else (converged, or
// cancelled when CancelRequested is True).
void FlowCalc(frmMain& f, int& k);

}  // namespace rz
