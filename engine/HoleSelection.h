// The computer-selected-holes design: alternates a hole-selection pass with a
// solve until the solve converges.
#pragma once

namespace rz {

class frmMain;

// Runs the whole selection; returns the result k of its last solve (0 when no
// solve ran).
int MultiHoleSize(frmMain& f);

// One selection pass; k is the caller's pass counter, passed through.
void MultiHoleOne(frmMain& f, int& k);

}  // namespace rz
