/*
 * Returns the form to the input state: survey grid and Interpolate shown, results controls hidden,
 * acreage cleared, design items unchecked, and DesignType back to kNoDesign, the state in which
 * GridSet fills a default hole size.
 */
#include "survey/InputScreen.h"

#include "form/frmMain.h"

namespace rz {

void ShowInputScreen(frmMain& f) {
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
  for (MenuItem* item : {&f.mnuDesignField, &f.mnuDesignConstSlope, &f.mnuDesignDualSlope,
                         &f.mnuMultipleHole, &f.mnuExistingDesign}) {
    item->Checked = false;
  }
  f.ds.DesignType = kNoDesign;
  f.ds.SpacingAccepted = false;
}

}  // namespace rz
