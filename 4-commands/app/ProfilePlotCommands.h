// The commands of the profile plot panel: Window > Profile Plot follows the
// results view, and the plot on show is saved as a PNG picture or a PDF page.
// (Printing it is a print command: reports/PrintCommands.)
#pragma once

#include "app/ReportCommandLine.h"

namespace rz {

class frmMain;
struct ProfilePlot;

// The Window menu drops down: Profile Plot is enabled while results are shown.
void mnuWindow_Click(frmMain& f);

// True while the window shows results that a plot can follow: the results
// grid is on show with points behind it, and no run is in progress (a run's
// arrays are half rewritten while it lets events run).
bool ProfileResultsShown(const frmMain& f);

// Asks for a file in the save dialog and writes the plot there: a PNG picture
// of 1600 x 1000 pixels, a PDF page of US Letter turned sideways, or the
// plotted series of the design on show as CSV values, by the name's extension. A failure gets a
// message naming the file and what to do; the file is left as it was.
void SaveProfilePlot(frmMain& f, const ProfilePlot& plot, const ReportOutputs& outputs);

}  // namespace rz
