// The computer-selected-holes design: alternates a hole-selection pass with a
// solve until the solve converges.
//
// What it computes: a selection pass marches from the pipe's end to its inlet
// as the solver does, but sizes each watered furrow's holes for its share of
// the inflow at the head found there, by the orifice equation solved for the
// area:
//   A = 144 * q / (Cd * sqrt(64.4 * h) * 448.81)       (square inches)
//   RequiredHoleDia = 1.128 * sqrt(A * holes) / holes   (inches)
// with q = FurrowShare * TargetGpm / FurrowCount (GPM) and h the head (ft);
// 1.128 is sqrt(4 / pi). Friction between points is Hazen-Williams as in the
// solver (FlowSolver.h), with the factor 0.2083 (100 / C)^1.852 taken as a
// single real and the flow being the furrows' required flows so far. Each
// required size is then snapped to the series size (SelectedHoleDia) whose
// flow at the point's head is closer to the furrow's required flow; a tie
// takes the smaller hole, beyond 3 inches the largest. The solve that follows
// starts from the head the pass left at the pipe's end (CshHead).
//
// Limits: a head at or below zero upstream restarts the pass with the end
// head 0.1 ft higher; above 1000 ft the selection stops with its error
// message. The pass lets events run at nine points in ten, as the solver.
//
// Deliberate quirks: the sizing uses 448.81 GPM per cfs where the flow formulas
// use 448.8; the friction term of the last watered furrow carries over to the
// dry points upstream and across restarts; the restart test does not apply to
// the head written for point 0 at the inlet; the reading mode restarts only
// for "E" and "R" (any other text never restarts); an error sets DesignType to
// 0, and the solve after it still runs (on PointElev).
//
// Callers: the design run, for design kind 4 (a second time when the heads
// overshot the target head).
#pragma once

#include <optional>

#include "engine/DesignInput.h"
#include "engine/DesignState.h"
#include "engine/FlowSolver.h"
#include "engine/RunHooks.h"

namespace rz {

// Runs the whole selection; the result of its last solve, or nothing when no
// solve ran (the user had already cancelled).
std::optional<SolveResult> MultiHoleSize(const DesignInput& input, DesignState& ds,
                                         RunHooks& hooks);

// One selection pass.
void MultiHoleOne(const DesignInput& input, DesignState& ds, RunHooks& hooks);

}  // namespace rz
