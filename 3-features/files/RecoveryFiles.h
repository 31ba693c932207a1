// Copies of unsaved work, kept for after a crash. A window keeps in the
// recovery folder a design file written as Save would write it (every survey
// row that holds text), a record of the design's own path, and a lock file
// it holds as long as its process runs. A copy whose lock no process holds
// was left by a window that did not close normally.
//
// The files of one copy: NAME.design, NAME.path and NAME.lock, NAME being
// the process and the moment the copy began, so that windows never share one.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rz {

class frmMain;

// This window's copy.
class RecoveryCopy {
 public:
  explicit RecoveryCopy(std::string folder);
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // Writes the design and the path Save writes it to, each atomically, taking
  // the lock first. A FileError (with its reason) when the folder or a file
  // cannot be written; the copy written before, if any, stays.
  void Write(frmMain& f);
  // Removes the copy's files and gives up the lock.
  void Remove();
  bool Written() const { return written_; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_, name_;
  int lockFd_ = -1;
  bool written_ = false;
};

// A copy left behind by a window that did not close normally, locked by this
// process while it is offered.
class LeftCopy {
 public:
  LeftCopy(std::string designFile, std::string ownPath, int lockFd, std::string lockFile);
  ~LeftCopy();
  LeftCopy(const LeftCopy&) = delete;
  LeftCopy& operator=(const LeftCopy&) = delete;

  const std::string& DesignFile() const { return designFile_; }
  // The path the design was saved to or opened from; empty for none.
  const std::string& OwnPath() const { return ownPath_; }
  // Deletes the copy's files.
  void Remove();
  // Renames the design file aside (it will not be offered again) and removes
  // the rest; the name it now has, or empty when even that failed.
  std::string SetAside();

 private:
  std::string designFile_, ownPath_, lockFile_;
  int lockFd_;
};

// The copies in the folder that no running window holds, newest first.
std::vector<std::unique_ptr<LeftCopy>> FindLeftCopies(const std::string& folder);

}  // namespace rz
