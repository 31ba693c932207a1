// The hole summary for the crew that punches the holes: runs of watered
// furrows with the same hole size (or gate opening), then runs with the same
// hole spacing.
#pragma once

#include <optional>

#include "reports/ReportError.h"

namespace rz {

class frmMain;
class Printer;

// Prints one copy as one document, continuing on a new page under its title
// block and the table's heading when a table runs past the foot of the page.
// Changes only HoleSummaryText and HoleSummaryCount. An error stops the report
// at once: the unfinished document is discarded and the error handed back.
std::optional<ReportError> PrintHoleSummary(frmMain& f, Printer& printer);

}  // namespace rz
