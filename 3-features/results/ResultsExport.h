// File > Export Results: the results table on show written as a CSV file.
#pragma once

#include <string>

namespace rz {

class frmMain;

// True while results are on show and the design holds points to show.
bool ResultsToExport(const frmMain& f);

// Asks for a CSV file (proposing the design's name) and exports to it.
void mnuExportResults_Click(frmMain& f);

// Writes the results CSV at exactly this path, replacing a file there only once
// the new one is complete. False when it failed: the message has been shown and
// any previous file at the path is unchanged.
bool ExportResultsTo(frmMain& f, const std::string& path);

}  // namespace rz
