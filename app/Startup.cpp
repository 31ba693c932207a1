#include "app/Startup.h"

#include "app/frmMain.h"

namespace rz {

// Not built yet.
void Form_Load(frmMain&) {}
void Form_Activate(frmMain&) {}

}  // namespace rz
