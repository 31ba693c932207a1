/*
 * The Design menu's five commands each set the window caption, check their own menu item, record
 * the design kind in f.ds, interpolate the survey with cmdInterpolate_Click and then run the
 * design with Cal_Dsign_Var; they differ in the order of these steps and in how they end.
 * RunDesignCommand picks one by kind number. The pipe-type items, Re-Calculate and leaving a
 * design field re-run the design only while the results grid is shown. Cancel and the return to
 * the input screen act through the shared flags in f.ds.
 */
#include "app/DesignCommands.h"

#include <string>

#include "app/DesignRun.h"
#include "form/frmMain.h"
#include "survey/Interpolation.h"

namespace rz {

namespace {

// The window captions of a design command: the first while it starts, the
// final one for the run.
constexpr const char* kPlannedFirst = "RIDARAZ   RERIVOZOV  Planned Design";
constexpr const char* kPlannedFinal = "RERIVOZOV  Planned Design";
constexpr const char* kConstantSlopeFirst = "RIDARAZ   RERIVOZOV  Constant Slope Design";
constexpr const char* kConstantSlopeFinal = "RERIVOZOV  Constant Slope Design";
constexpr const char* kDualSlopeFirst = "RIDARAZ   RERIVOZOV  Dual Slope Design";
constexpr const char* kDualSlopeFinal = "RERIVOZOV  Dual Slope Design";
constexpr const char* kSelectedHolesFirst = "RIDARAZ   RERIVOZOV  Computer Selected Hole Design";
constexpr const char* kSelectedHolesFinal = "RERIVOZOV  Computer Selected Hole Design";
constexpr const char* kExistingFirst = "RIDARAZ   RERIVOZOV  Existing Field Conditions Design";
constexpr const char* kExistingFinal = "RERIVOZOV  Existing Field Design";

// Puts the check mark on one design item (none when chosen is null) and
// takes it off the others.
void CheckDesignItem(frmMain& f, const MenuItem* chosen) {
  // Items are compared by address, so passing nullptr unchecks all five.
  MenuItem* items[] = {&f.mnuDesignField, &f.mnuDesignConstSlope, &f.mnuDesignDualSlope,
                       &f.mnuMultipleHole, &f.mnuExistingDesign};
  for (MenuItem* item : items)
    item->Checked = item == chosen;
}

// The closing test of the planned, constant-slope and existing-field
// commands: a run that did not end in results leaves the user at the survey.
void CloseDesignCommand(frmMain& f) {
  // The pointer goes back to normal only when the run gave results and the survey needs no
  // interpolation; otherwise the survey grid is shown again.
  if (f.ds.DesignOk && !f.ds.NeedsInterpolate) {
    f.Window.Pointer = MousePointer::Default;
  } else {
    f.Grid1.Visible = true;
  }
}

// The planned and existing-field commands differ only in kind and captions.
void RunLayoutAsGiven(frmMain& f, MenuItem& item, DesignKind kind, const char* firstCaption,
                      const char* finalCaption) {
  // The kind is set before the run because the run's status line names f.ds.DesignType.
  f.Window.Caption = firstCaption;
  f.lblCrownSlope.Visible = false;
  f.cmdInterpolate.Visible = false;
  f.frmDisplayLbl[kCrownDifferential].Caption = "";
  CheckDesignItem(f, &item);
  f.ds.DesignType = kind;
  f.Window.Caption = finalCaption;
  f.Window.Pointer = MousePointer::Hourglass;
  cmdInterpolate_Click(f);
  Cal_Dsign_Var(f);
  CloseDesignCommand(f);
}

void SetPipeType(frmMain& f, bool layflat) {
  f.mnuLayflatPipe.Checked = layflat;
  f.mnuRigidPipe.Checked = !layflat;
  // PipeType always ends as "L" for layflat or "R" for rigid.
  static const std::string kLayflat = "L", kRigid = "R";
  f.ds.PipeType = layflat ? kLayflat : kRigid;
  // A pipe change made on the survey screen is not run now; it is used by the next Design command.
  if (f.Grid2.Visible) cmdReCalc_Click(f);
}

}  // namespace

void mnuDesignField_Click(frmMain& f) {
  RunLayoutAsGiven(f, f.mnuDesignField, kPlannedDesign, kPlannedFirst, kPlannedFinal);
}

void mnuExistingDesign_Click(frmMain& f) {
  RunLayoutAsGiven(f, f.mnuExistingDesign, kExistingField, kExistingFirst, kExistingFinal);
}

// Unlike the planned and existing-field commands, this one keeps the crown slope label visible and
// sets the kind before changing the caption.
void mnuDesignConstSlope_Click(frmMain& f) {
  f.ds.DesignType = kConstantSlope;
  f.Window.Caption = kConstantSlopeFirst;
  // The crown slope label stays: the results show it for this kind.
  f.cmdInterpolate.Visible = false;
  f.frmDisplayLbl[kCrownDifferential].Caption = "";
  CheckDesignItem(f, &f.mnuDesignConstSlope);
  cmdInterpolate_Click(f);
  f.Window.Pointer = MousePointer::Hourglass;
  f.Window.Caption = kConstantSlopeFinal;
  Cal_Dsign_Var(f);
  CloseDesignCommand(f);
}

// There is no closing test here, unlike the planned, constant-slope and existing-field commands.
void mnuDesignDualSlope_Click(frmMain& f) {
  f.Window.Caption = kDualSlopeFirst;
  f.frmDisplayLbl[kCrownDifferential].Caption = "";
  CheckDesignItem(f, &f.mnuDesignDualSlope);
  f.cmdInterpolate.Visible = false;
  f.lblCrownSlope.Visible = false;
  f.ds.DesignType = kDualSlope;
  f.Window.Pointer = MousePointer::Hourglass;
  f.Window.Caption = kDualSlopeFinal;
  cmdInterpolate_Click(f);
  // The run and the results view restore the pointer.
  Cal_Dsign_Var(f);
}

void mnuMultipleHole_Click(frmMain& f) {
  f.Window.Caption = kSelectedHolesFirst;
  f.lblCrownSlope.Visible = false;
  f.cmdInterpolate.Visible = false;
  f.frmDisplayLbl[kCrownDifferential].Caption = "";
  CheckDesignItem(f, &f.mnuMultipleHole);
  f.ds.DesignType = kComputerSelectedHoles;
  f.Window.Caption = kSelectedHolesFinal;
  f.Window.Pointer = MousePointer::Hourglass;
  cmdInterpolate_Click(f);
  Cal_Dsign_Var(f);
  f.Window.Pointer = MousePointer::Default;
  // A failed or cancelled run returns the window to the input screen.
  if (!f.ds.DesignOk || f.ds.CancelRequested) mnuWindowInfo_Click(f);
}

// A kind that matches none of the five constants does nothing.
void RunDesignCommand(frmMain& f, int designType) {
  switch (designType) {
    case kPlannedDesign:
      mnuDesignField_Click(f);
      break;
    case kConstantSlope:
      mnuDesignConstSlope_Click(f);
      break;
    case kDualSlope:
      mnuDesignDualSlope_Click(f);
      break;
    case kComputerSelectedHoles:
      mnuMultipleHole_Click(f);
      break;
    case kExistingField:
      mnuExistingDesign_Click(f);
      break;
    default:
      break;  // no such Design command
  }
}

void mnuLayflatPipe_Click(frmMain& f) {
  SetPipeType(f, true);
}

void mnuRigidPipe_Click(frmMain& f) {
  SetPipeType(f, false);
}

void cmdReCalc_Click(frmMain& f) {
  f.Window.Pointer = MousePointer::Hourglass;
  Cal_Dsign_Var(f);
  f.Window.Pointer = MousePointer::Default;
  // Only a cancelled run sends the user back to the input screen; a failed one is left to
  // Cal_Dsign_Var.
  if (f.ds.CancelRequested) mnuWindowInfo_Click(f);
}

void cmdCancel_Click(frmMain& f) {
  // Only a flag is set here; mnuMultipleHole_Click and cmdReCalc_Click test it after the run.
  f.ds.CancelRequested = true;
  f.cmdCancel.Visible = false;
}

// This puts the window back in its no-design state. Totals are cleared, every design item is
// unchecked, DesignType becomes kNoDesign and the spacing must be accepted again.
void mnuWindowInfo_Click(frmMain& f) {
  f.Window.Caption = kInputScreenCaption;
  f.Grid2.Visible = false;
  f.ds.TotalAcres = 0;
  f.lblAcresTotal.Caption = "";
  f.mnuWindowInfo.Enabled = false;
  f.cmdInterpolate.Visible = true;
  f.lblEffic.Visible = false;
  f.frmDisplay.Visible = false;
  f.cmdDesignToggle.Visible = false;
  f.cmdReCalc.Visible = false;
  f.Grid1.Visible = true;
  f.lblCrownSlope.Visible = false;
  CheckDesignItem(f, nullptr);
  f.ds.DesignType = kNoDesign;
  f.ds.SpacingAccepted = false;
}

void txtInfo_LostFocus(frmMain& f, int index) {
  // Only these three fields change the design, and the design re-runs only when its results grid
  // is on show.
  const bool designInput =
      index == kGpmField || index == kTargetHeadField || index == kReadingModeField;
  if (designInput && f.Grid2.Visible) cmdReCalc_Click(f);
}

}  // namespace rz
