// Helpers for the tests of the computation points and the solver: a survey
// typed into the window as interpolation leaves it, and the layout built from
// it as a design run builds it.
#pragma once

#include <initializer_list>

#include "engine/ComputationPoints.h"
#include "engine/FlowSolver.h"
#include "fixtures/TestWindow.h"

namespace rz::test {

// Writes the survey rows (one list of cells per row, from row 1) and sets
// SurveyRows.
inline void Survey(TestWindow& w, std::initializer_list<std::initializer_list<const char*>> rows) {
  int r = 1;
  for (const auto& row : rows)
    w.Row(r++, row);
  w.ds.SurveyRows = static_cast<int16_t>(rows.size());
}

// Builds the computation points in the order of a design run.
inline void BuildPoints(TestWindow& w) {
  CalCrownDist(w.f);
  CalStations(w.f);
  CalHoleStation(w.f);
  CalCrownElev(w.f);
}

// Builds the points and the furrow shares, then solves once; returns k.
inline int BuildAndSolve(TestWindow& w) {
  BuildPoints(w);
  FlowRatio(w.f);
  int k = -1;
  FlowCalc(w.f, k);
  return k;
}

}  // namespace rz::test
