#include "engine/ComputationPoints.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void CalCrownDist(frmMain&) {}
void CalStations(frmMain&) {}
void CalHoleStation(frmMain&) {}
void CalCrownElev(frmMain&) {}

}  // namespace rz
