// File > Import Survey: a survey from a spreadsheet's CSV or tab-separated file,
// read into the survey grid in place of the survey there.
#pragma once

#include <string>

namespace rz {

class frmMain;

// Asks for a file and imports it.
void mnuImportSurvey_Click(frmMain& f);

// Reads the file (UTF-8 with or without a byte-order mark, UTF-16 with one, else
// Windows-1252) and writes it into the survey from row 1 by the rules of the
// survey's columns, emptying every survey cell it does not fill. All or nothing:
// false when the file was refused (its message has been shown, nothing changed).
bool ImportSurveyFrom(frmMain& f, const std::string& path);

// A survey file dropped on the window: imported as Import Survey does while
// the survey grid is on show, else refused with Import Survey's message.
void ImportDroppedSurvey(frmMain& f, const std::string& path);

}  // namespace rz
