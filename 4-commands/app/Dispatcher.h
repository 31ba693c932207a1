// Runs the window's handlers: while a design run is in progress only Cancel
// acts, and any failure a handler does not trap ends that handler with a
// run-time error message while the program keeps running.
#pragma once

#include <exception>
#include <functional>

namespace rz {

class frmMain;

enum class HandlerKind { Normal, Cancel };

// Runs the handler unless a run is in progress (Cancel always runs), then
// enables the File menu's items as the menu's opening does; returns false when
// the handler was dropped or ended in a failure.
bool Dispatch(frmMain& f, const std::function<void()>& handler,
              HandlerKind kind = HandlerKind::Normal);

// Shows "Run-time error: " and a short description of the failure, titled with
// the application title, and restores the normal pointer.
void ReportRunTimeError(frmMain& f, const std::exception& failure);

}  // namespace rz
