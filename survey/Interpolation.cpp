#include "survey/Interpolation.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void cmdInterpolate_Click(frmMain&) {}

}  // namespace rz
