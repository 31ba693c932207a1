// The constant-slope and dual-slope designs: solve on a level crown, fit a line
// through the heads, lay out the crown with that grade and solve again.
#pragma once

#include <vector>

namespace rz {

class frmMain;

// Runs the slope search; grade receives the crown change per step (indices
// 0..5284). Returns the result k of its last solve.
int BestGrade(frmMain& f, std::vector<double>& grade);

// Lays out a level crown at the first point's elevation.
void CalConstantSlopeElev(frmMain& f);

// The crown slope shown for a fitted gradient (feet per foot): the magnitude
// in feet per 100 feet with two decimals, as a single real.
float CrownSlopeOfGradient(double gradient);

}  // namespace rz
