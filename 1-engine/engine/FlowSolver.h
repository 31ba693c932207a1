// The pipe flow solver: each furrow's share of the inflow, and the march from
// the pipe's end to its inlet, pass after pass, with a search on the end head
// until the holes deliver the inflow.
//
// Units: stations, lengths, heads and elevations in feet; hole areas in square
// feet; pipe diameters in inches; flows in US gallons per minute (GPM).
//
// Equations, per point i from the last point up to point 1:
// - Orifice flow of point i's holes (HoleFlow):
//     q = A * sqrt(64.4 * h) * 448.8 * Cd
//   A the holes' open area (HoleDia^2 * 0.785 * holes, ft^2; a selected hole's
//   diameter is in inches, so its area is divided by 144), h the point's head
//   (ft), 64.4 twice the acceleration of gravity (ft/s^2), 448.8 GPM per cubic
//   foot per second, Cd the orifice coefficient (OrificeCoef).
// - Hazen-Williams friction over the segment from point i-1 to point i:
//     hf = L * 0.2083 * (100 / C)^1.852 * Q^1.852 / d^4.866 / 100
//   L the segment's length (ft, rounded to 2 decimals), C the Hazen-Williams
//   coefficient (HazenC), Q the flow in the pipe downstream of the segment's
//   upper end so far (CalcGpm, GPM), d the pipe diameter at point i (inches);
//   hf in feet.
// - The head upstream: h(i-1) = h(i) - rise + hf, the rise of the pipe from
//   point i-1 to point i (elevations fall downstream; rod readings grow).
//
// Limits: a pass converges when the holes deliver the target GPM within
// 0.05 % (tolerance stored as a single real) at point 1. The pass counter
// counts every pass that reaches the inlet and every pass abandoned at a
// negative head; at 200 the solver gives up with a message. Between passes
// EndHeadSearch moves the end head in steps of 0.5, 0.1, 0.01, 0.001 and
// 0.0001 ft. The march lets events run at every point whose index is not a
// multiple of 10.
//
// Deliberate quirks, kept because the results depend on them:
// - a negative head abandons the pass: the march jumps to point 1 with a head
//   of 2 ft there and finishes that pass from the inlet;
// - (100 / C)^1.852 is worked out at the first segment, so a C of 0 fails as
//   an arithmetic failure there, not before;
// - the constant-slope and dual-slope designs solve on CrownElev, every other
//   kind (and a DesignType of 0, left by a hole-selection error) on PointElev;
//   the computer-selected-holes design starts from CshHead, the others from
//   the target head field;
// - the last point's furrow counts in every total but the acres.
//
// Callers: the design run (planned and existing-field designs), BestGrade
// (twice per slope design) and MultiHoleSize (after each selection pass).
#pragma once

#include "engine/DesignInput.h"
#include "engine/DesignState.h"
#include "engine/RunHooks.h"

namespace rz {

// A march lets events run at every point whose index is not a multiple of
// this (nine points in ten).
inline constexpr int kYieldSkip = 10;

// How a solve ended.
enum class SolveOutcome {
  Converged,          // the holes deliver the target: the furrow results are set
  Cancelled,          // the user pressed Cancel
  GaveUp,             // 200 counts without converging: reported, run ended
  ArithmeticFailure,  // a value left its range or a division failed: reported
  NoPoints,           // a layout without points (never built by a design run)
};

struct SolveResult {
  SolveOutcome outcome = SolveOutcome::Converged;
  // Passes counted: those that reached the inlet and those abandoned at a
  // negative head.
  int passes = 0;
};

// Each furrow's share of the inflow from its length (FurrowShare,
// TargetFurrowFlow). With no watered furrow it reports NoWateredFurrow and
// sets DesignOk to false.
void FlowRatio(const DesignInput& input, DesignState& ds, RunHooks& hooks);

// Solves the current layout.
SolveResult FlowCalc(const DesignInput& input, DesignState& ds, RunHooks& hooks);

}  // namespace rz
