#include "app/Dispatcher.h"

#include <new>

#include "form/frmMain.h"

namespace rz {

bool Dispatch(frmMain& f, const std::function<void()>& handler, HandlerKind kind) {
  if (f.RunInProgress && kind != HandlerKind::Cancel) return false;
  try {
    handler();
    return true;
  } catch (const std::exception& failure) {
    ReportRunTimeError(f, failure);
    return false;
  }
}

void ReportRunTimeError(frmMain& f, const std::exception& failure) {
  const char* description = failure.what();
  if (dynamic_cast<const std::bad_alloc*>(&failure)) description = "out of memory";
  f.Window.Pointer = MousePointer::Default;
  MsgBox(f, std::string("Run-time error: ") + description);
}

}  // namespace rz
