#include "results/SummaryTable.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void Display_Summary_Design(frmMain&) {}

}  // namespace rz
