// File > Recent Files: the design files last opened or saved, newest first,
// kept as full paths in the per-user settings, and the files dropped on the
// window.
#pragma once

#include <string>
#include <vector>

namespace rz {

class frmMain;

// The paths listed, newest first, as the settings hold them.
std::vector<std::string> RecentFiles(frmMain& f);
// Puts the design file at the top of the list (once), drops the oldest beyond
// kRecentFileCount, and shows the list in the menu.
void RememberRecentFile(frmMain& f, const std::string& path);
// Shows the list from the settings in the File menu (at start-up).
void ShowRecentFiles(frmMain& f);
// Opens the listed file as File > Open does; a file no longer there is taken
// off the list with a message.
void mnuRecentFile_Click(frmMain& f, int index);
void mnuClearRecentFiles_Click(frmMain& f);

// A file dropped on the window: a design file opens as File > Open does; a
// survey text (.csv, .tsv, .txt) is imported as File > Import Survey does;
// anything else is refused with a message.
void OpenDroppedFile(frmMain& f, const std::string& path);
// True for a design file's name (.PFD, .CSD, .DSD, .CSH, .XFD, in any case).
bool IsDesignFileName(const std::string& path);

}  // namespace rz
