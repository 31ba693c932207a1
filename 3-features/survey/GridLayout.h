// The layout of both grids: place, size, counts, colours, widths and titles.
#pragma once

namespace rz {

class frmMain;

// Lays out the survey grid and the results grid for the current reading mode,
// pipe type and hole type. Never clears a data cell; hides the results grid.
void GridSet(frmMain& f);

// The survey grid's title of a column (0..7); column 1's names rod readings or
// elevations.
const char* SurveyColumnTitle(int col, bool rodReadings);

}  // namespace rz
