#include "engine/HoleSelection.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
int MultiHoleSize(frmMain&) {
  return 0;
}
void MultiHoleOne(frmMain&, int&) {}

}  // namespace rz
