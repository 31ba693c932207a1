// A design run in the window: builds the run's design input from the window,
// runs the computation (ComputeDesign, engine/DesignRun.h) through the
// window's run hooks, and makes the control changes that go with how it ended,
// in the order the program has always made them. Only Cancel acts while it
// runs.
#pragma once

namespace rz {

class frmMain;

// The design run of the Design commands and Re-Calculate (after survey
// completion).
void Cal_Dsign_Var(frmMain& f);

// A failed run brings the survey grid back: results grid and results controls
// hidden, Interpolate shown, Cancel hidden, normal pointer.
void ShowSurveyAfterFailedRun(frmMain& f);

// The uniformity line of a finished run: its value, on green from 90 % on and
// on yellow below.
void ShowUniformity(frmMain& f);

}  // namespace rz
