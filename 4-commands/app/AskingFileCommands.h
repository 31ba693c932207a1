// File > New, File > Open and File > Import Survey as the menus and the
// toolbar run them: each first asks whether to save the changes of the design
// it would replace, and does nothing when the user cancels (or a save chosen
// there fails).
#pragma once

namespace rz {

class frmMain;

void FileNewCommand(frmMain& f);
// Asks before the Open dialog shows.
void FileOpenCommand(frmMain& f);
// Asks only when the import can go ahead (the survey grid on show).
void ImportSurveyCommand(frmMain& f);

}  // namespace rz
