// The command line's export command: start up as the window does, open a
// design file as File > Open does and export the results table it shows.
#pragma once

namespace rz {

class frmMain;
struct ExportCommandLine;

// The message of a design file whose point count is 0.
inline constexpr const char* kNoResultsText =
    "The design holds no results: run a design and save it first.";

// Runs the export command on a window that has not been loaded yet. Returns the
// exit status: 0 exported, 1 the design holds no results, 2 IN cannot be read
// or OUT cannot be written (nothing is then left at OUT).
int RunExportCommandLine(frmMain& f, const ExportCommandLine& options);

}  // namespace rz
