// The summary design table: the results grid filled with one row per run of
// equal hole size, survey station or pipe change, and the flow accumulated
// along the pipe for each row (SummaryValues).
#pragma once

namespace rz {

class frmMain;

// Fills the results grid with the summary rows and SummaryValues (only while
// the summary table is chosen; SummaryValues is zeroed in any case).
void Display_Summary_Design(frmMain& f);

}  // namespace rz
