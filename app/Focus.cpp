#include "app/Focus.h"

namespace rz {

// Not built yet: only records the focus.
void SetFocus(frmMain& f, FocusTarget target) {
  f.Window.Focus = target;
}

}  // namespace rz
