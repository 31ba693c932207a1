// The summary and complete design reports: the results table the screen
// shows, filled by the same procedures, printed row by row in the shared page
// layout with the flow accumulated along the pipe as a last column.
#pragma once

#include <optional>

#include "reports/ReportError.h"

namespace rz {

class frmMain;
class Printer;

// Each prints one copy as one document. An error stops the report at once:
// the unfinished document is discarded and the error handed back.
std::optional<ReportError> PrintSummaryReport(frmMain& f, Printer& printer);
std::optional<ReportError> PrintCompleteReport(frmMain& f, Printer& printer);

}  // namespace rz
