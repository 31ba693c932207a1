#include "app/Focus.h"

#include "survey/DefaultsPanel.h"
#include "survey/InfoFields.h"

namespace rz {

namespace {

using Kind = FocusTarget::Kind;

void LostFocus(frmMain& f, FocusTarget control) {
  if (control.kind == Kind::TxtInfo) txtInfo_LostFocus(f, control.index);
  if (control.kind == Kind::TxtDefault) txtDefault_LostFocus(f, control.index);
}

void GotFocus(frmMain& f, FocusTarget control) {
  if (control.kind == Kind::TxtInfo) txtInfo_GotFocus(f, control.index);
  if (control.kind == Kind::TxtDefault) txtDefault_GotFocus(f, control.index);
}

}  // namespace

void SetFocus(frmMain& f, FocusTarget target) {
  const FocusTarget leaving = f.Window.Focus;
  if (leaving == target) return;
  // The control being left may re-run the design (the GPM, target-head and
  // reading-mode fields in the results view) before the focus arrives.
  LostFocus(f, leaving);
  f.Window.Focus = target;
  f.Grid1.HasFocus = target.kind == Kind::Grid1;
  f.Grid2.HasFocus = target.kind == Kind::Grid2;
  GotFocus(f, target);
}

}  // namespace rz
