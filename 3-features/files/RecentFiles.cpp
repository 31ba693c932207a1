/*
 * Keeps File > Recent Files as numbered keys in the "Recent Files" settings section and shows them
 * as the numbered items of the File menu. Reading the list skips empty and repeated entries, so
 * the shown list always closes up. RememberRecentFile puts a full path at the front, trims the
 * list to kRecentFileCount and rewrites every key. A click on an item reads the settings afresh
 * and opens the file through OpenChosenFile, unless the file is gone, in which case the entry is
 * dropped. A dropped file is routed by its upper-cased extension to a design open, a survey import
 * or a refusal.
 */
#include "files/RecentFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "files/FileCommands.h"
#include "files/SurveyImport.h"
#include "form/frmMain.h"
#include "survey/SurveySpreadsheetText.h"

namespace rz {

namespace {

constexpr const char* kRecentSection = "Recent Files";
constexpr const char* kKeyPrefix = "File";
constexpr const char* kDesignExtensions[] = {".PFD", ".CSD", ".DSD", ".CSH", ".XFD"};
constexpr const char* kSurveyExtensions[] = {".CSV", ".TSV", ".TXT"};

// Keys count from 1, so index 0 gives "File1" and index 2 gives "File3", the same numbers the menu
// captions show.
std::string Key(int index) {
  return kKeyPrefix + std::to_string(index + 1);
}

// Every one of the kRecentFileCount keys is written, with an empty string for each slot past the
// list, so a shorter list leaves no stale entry behind. An empty list, as Clear passes, empties
// all of them.
void SaveList(frmMain& f, const std::vector<std::string>& paths) {
  for (int i = 0; i < kRecentFileCount; ++i) {
    f.platform.SaveSetting(kAppTitle, kRecentSection, Key(i),
                           i < static_cast<int>(paths.size()) ? paths[i] : std::string());
  }
}

// The full path of a file, as the list keeps it.
std::string FullPath(const std::string& path) {
  // If absolute fails, the path is kept as given rather than dropped. lexically_normal removes "."
  // and ".." parts, so "a/./b.PFD" and "a/b.PFD" are stored as one path; symbolic links are not
  // resolved.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

// The menu caption of a path: its number as the access key, and every
// ampersand of the path doubled so that it shows as itself.
std::string Caption(int index, const std::string& path) {
  // Example: index 0 with the path "R&D.PFD" gives "&1 R&&D.PFD". The menu shows "1 R&D.PFD", with
  // 1 as the access key.
  std::string caption = "&" + std::to_string(index + 1) + " ";
  for (char c : path) {
    caption += c;
    if (c == '&') caption += '&';
  }
  return caption;
}

std::string UpperExtension(const std::string& path) {
  // extension() includes the dot, and a name without one gives an empty string, which matches no
  // list.
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

template <size_t N>
bool OneOf(const std::string& extension, const char* const (&extensions)[N]) {
  // The comparison is exact and the lists are upper case, so callers pass the extension through
  // UpperExtension first.
  return std::find(std::begin(extensions), std::end(extensions), extension) != std::end(extensions);
}

}  // namespace

std::vector<std::string> RecentFiles(frmMain& f) {
  std::vector<std::string> paths;
  for (int i = 0; i < kRecentFileCount; ++i) {
    std::string path = f.platform.GetSetting(kAppTitle, kRecentSection, Key(i), "");
    // Only the first (newest) copy of a repeated path is kept, and an empty slot in the middle
    // does not stop later slots from being read.
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
      paths.push_back(std::move(path));
  }
  return paths;
}

void ShowRecentFiles(frmMain& f) {
  const std::vector<std::string> paths = RecentFiles(f);
  // The loop covers all menu slots, not just the listed ones, so an item past the list loses its
  // old caption and is hidden.
  for (int i = 0; i < kRecentFileCount; ++i) {
    MenuItem& item = f.mnuRecentFile[i];
    const bool listed = i < static_cast<int>(paths.size());
    item.Caption = listed ? Caption(i, paths[i]) : std::string();
    item.Visible = listed;
  }
  f.mnuRecentFiles.Enabled = !paths.empty();
}

void RememberRecentFile(frmMain& f, const std::string& path) {
  const std::string full = FullPath(path);
  std::vector<std::string> paths = RecentFiles(f);
  // Taking out any existing copy before inserting keeps each path listed once. Paths are compared
  // as exact strings, so two that differ only in letter case stay separate.
  paths.erase(std::remove(paths.begin(), paths.end(), full), paths.end());
  paths.insert(paths.begin(), full);
  // With a full list, the new path goes first and the oldest entry falls off the end.
  if (paths.size() > static_cast<size_t>(kRecentFileCount)) paths.resize(kRecentFileCount);
  SaveList(f, paths);
  ShowRecentFiles(f);
}

void mnuRecentFile_Click(frmMain& f, int index) {
  std::vector<std::string> paths = RecentFiles(f);
  // The index refers to the list as the settings hold it now, and an index outside that list does
  // nothing.
  if (index < 0 || index >= static_cast<int>(paths.size())) return;
  const std::string path = paths[index];
  std::error_code error;
  // A folder at the path, or an error while checking, counts as the file being gone.
  if (!std::filesystem::is_regular_file(path, error)) {
    paths.erase(paths.begin() + index);
    SaveList(f, paths);
    ShowRecentFiles(f);
    MsgBox(f, "The design file \"" + TextForMessage(path, kWholeText) +
                  "\" is no longer there, so it was taken off File > Recent Files.\nIf it was "
                  "moved or renamed, open it from its new place with File > Open.");
    return;
  }
  OpenChosenFile(f, path);
}

void mnuClearRecentFiles_Click(frmMain& f) {
  SaveList(f, {});
  ShowRecentFiles(f);
}

bool IsDesignFileName(const std::string& path) {
  return OneOf(UpperExtension(path), kDesignExtensions);
}

void OpenDroppedFile(frmMain& f, const std::string& path) {
  const std::string extension = UpperExtension(path);
  // The two extension lists do not overlap, so at most one branch matches.
  if (OneOf(extension, kDesignExtensions)) {
    OpenChosenFile(f, path);
  } else if (OneOf(extension, kSurveyExtensions)) {
    ImportDroppedSurvey(f, path);
  } else {
    MsgBox(f, "RIDARAZ cannot use the file \"" + TextForMessage(path, kWholeText) +
                  "\" dropped on it: it opens design files (.PFD, .CSD, .DSD, .CSH, .XFD) and "
                  "imports surveys (.csv, .tsv, .txt).\nDrop one of those, or use File > Open "
                  "or File > Import Survey.");
  }
}

}  // namespace rz
