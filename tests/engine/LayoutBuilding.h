// Helpers for the tests of the computation points and the solver: the layout
// built from a completed survey as a design run builds it.
#pragma once

#include "EngineDesign.h"
#include "engine/ComputationPoints.h"
#include "engine/FlowSolver.h"

namespace rz::test {

// Builds the computation points in the order of a design run.
inline void BuildPoints(EngineDesign& w) {
  CalCrownDist(w.in, w.ds);
  CalStations(w.ds);
  CalHoleStation(w.in, w.ds);
  CalCrownElev(w.in, w.ds);
}

// Builds the points and the furrow shares, then solves once.
inline SolveResult BuildAndSolve(EngineDesign& w) {
  BuildPoints(w);
  FlowRatio(w.ds, w.hooks);
  return FlowCalc(w.in, w.ds, w.hooks);
}

}  // namespace rz::test
