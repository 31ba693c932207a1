// The profile plot on paper: the plot the window shows, laid out on the
// printable area of the page and printed as one document of one page.
#pragma once

#include <optional>

#include "reports/ReportError.h"

namespace rz {

// The name of the plot as the title of its output.
inline constexpr const char* kProfilePlotTitle = "Profile Plot";

class frmMain;
class Printer;
struct ProfilePlot;

// Each prints one copy as one document: the plot of the design on show, or a
// plot made earlier (the one a panel shows), titled "Profile Plot" and the
// design's Name. An error stops it at once: the unfinished document is
// discarded and the error handed back.
std::optional<ReportError> PrintProfileReport(frmMain& f, Printer& printer);
std::optional<ReportError> PrintProfileReport(const ProfilePlot& plot, Printer& printer);

}  // namespace rz
