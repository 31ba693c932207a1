// Loading and activating the main window.
#pragma once

namespace rz {

class frmMain;

// Connects the controls' change and focus events and the survey grid's
// leave-cell event to their handlers. Form_Load runs it first, so every window
// that is loaded is wired; running it again changes nothing.
void ConnectControlEvents(frmMain& f);

// The main window's load, steps 1 to 15: placement, hole sizes, start-up
// values, grid layout, defaults file, first survey row and information fields.
void Form_Load(frmMain& f);
// The main window became the active window: the focus goes to the Name field.
void Form_Activate(frmMain& f);

}  // namespace rz
