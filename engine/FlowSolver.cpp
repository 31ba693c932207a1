#include "engine/FlowSolver.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void FlowRatio(frmMain&) {}
void FlowCalc(frmMain&, int& k) {
  k = 0;
}

}  // namespace rz
