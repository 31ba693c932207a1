// Loading and activating the main window.
#pragma once

namespace rz {

class frmMain;

// The main window's load, steps 1 to 15: placement, hole sizes, start-up
// values, grid layout, defaults file, first survey row and information fields.
void Form_Load(frmMain& f);
// The main window became the active window: the focus goes to the Name field.
void Form_Activate(frmMain& f);

}  // namespace rz
