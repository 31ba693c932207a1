// The constant-slope and dual-slope designs: solve on a level crown, fit a line
// through the heads, lay out the crown with that grade and solve again.
//
// What it computes: the first solve runs on a level crown at point 1's
// elevation. A least-squares line is fitted through the points
//   x_i = (i - 1) * PointFurrowSpacing_i  (feet),
//   y_i = PointHead_i * FurrowShare_i     (feet, taken as a single real),
//   b = (n * Sxy - Sx * Sy) / (n * Sxx - Sx^2)   (feet of head per foot),
// and each step from point i-1 to point i changes the crown by
// grade_i = PointFurrowSpacing_i * b feet: down for elevations, up for rod
// readings. The constant slope lays the whole crown with it; the dual slope
// lays the first half (points 2 to floor(n / 2 + 0.5) + 1) with twice the grade
// and keeps the rest level, breaking at the point n / 2 + 1 (rounded half to
// even), whose station (floored) is BreakStation. The second solve runs on the
// designed crown. CrownSlope is |100 * b| with two decimals, in feet per 100
// feet.
//
// Limits: every point at the same distance (no watered furrow beyond point 1)
// leaves no line to fit: the run ends with a message, or silently when the user
// cancelled the first solve.
//
// Deliberate quirks: x counts each point's own spacing as if every step before
// it had that spacing, and points without a furrow sit at (0, 0); the crown is
// laid by the Design menu's check mark (DesignInput::CrownLayout), not by the
// kind; an arithmetic failure of the first solve is reported and the search
// goes on with whatever heads it left.
//
// Callers: the design run, for design kinds 2 and 3.
#pragma once

#include <vector>

#include "engine/DesignInput.h"
#include "engine/DesignState.h"
#include "engine/FlowSolver.h"
#include "engine/RunHooks.h"

namespace rz {

// Runs the slope search; grade receives the crown change per step (indices
// 0..5284). Returns the result of its last solve.
SolveResult BestGrade(const DesignInput& input, DesignState& ds, RunHooks& hooks,
                      std::vector<double>& grade);

// Lays out a level crown at the first point's elevation.
void CalConstantSlopeElev(DesignState& ds);

// The crown slope shown for a fitted gradient (feet per foot): the magnitude
// in feet per 100 feet with two decimals, as a single real.
float CrownSlopeOfGradient(double gradient);

}  // namespace rz
