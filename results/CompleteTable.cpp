#include "results/CompleteTable.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void Display_Complete_Design(frmMain&) {}

}  // namespace rz
