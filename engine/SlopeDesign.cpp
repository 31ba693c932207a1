#include "engine/SlopeDesign.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
int BestGrade(frmMain&, std::vector<double>&) {
  return 0;
}
void CalConstantSlopeElev(frmMain&) {}

}  // namespace rz
