#include "engine/DesignRun.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void Cal_Dsign_Var(frmMain&) {}
void QSort(int16_t, int16_t, PointArray<float>&, PointArray<int16_t>&) {}
void DistributionEffic(frmMain&) {}

}  // namespace rz
