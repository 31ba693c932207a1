#include "form/Focus.h"

#include <functional>

namespace rz {

namespace {

using Kind = FocusTarget::Kind;
using FocusEvent = std::function<void()> TextBox::*;

// Raises a focus event of the text box the target names, if it has a handler.
void Raise(frmMain& f, FocusTarget control, FocusEvent event) {
  TextBox* box = nullptr;
  if (control.kind == Kind::TxtInfo && control.index >= 0 && control.index < kInfoFieldCount)
    box = &f.txtInfo[control.index];
  if (control.kind == Kind::TxtDefault && control.index >= 0 && control.index < kDefaultBoxCount)
    box = &f.txtDefault[control.index];
  if (box && box->*event) (box->*event)();
}

}  // namespace

void SetFocus(frmMain& f, FocusTarget target) {
  const FocusTarget leaving = f.Window.Focus;
  if (leaving == target) return;
  // The control being left may re-run the design (the GPM, target-head and
  // reading-mode fields in the results view) before the focus arrives.
  Raise(f, leaving, &TextBox::LostFocus);
  f.Window.Focus = target;
  f.Grid1.HasFocus = target.kind == Kind::Grid1;
  f.Grid2.HasFocus = target.kind == Kind::Grid2;
  Raise(f, target, &TextBox::GotFocus);
}

}  // namespace rz
