#include "files/RecoveryFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "files/DesignFile.h"
#include "filesyntax/FileError.h"
#include "filesyntax/FileIO.h"
#include "filesyntax/SystemErrorText.h"
#include "form/frmMain.h"

namespace rz {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDesignSuffix = ".design";
constexpr const char* kPathSuffix = ".path";
constexpr const char* kLockSuffix = ".lock";
constexpr const char* kAsideSuffix = ".unreadable";

std::string Stem(const std::string& designFile) {
  return designFile.substr(0, designFile.size() - std::char_traits<char>::length(kDesignSuffix));
}

// Opens (creating it) and locks a lock file without waiting: its descriptor,
// or -1 with errno set (EWOULDBLOCK: another process holds it).
int TryLock(const std::string& lockFile) {
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

void RemoveQuietly(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

}  // namespace

RecoveryCopy::RecoveryCopy(std::string folder) : folder_(std::move(folder)) {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  name_ = std::to_string(::getpid()) + "-" +
          std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

RecoveryCopy::~RecoveryCopy() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

void RecoveryCopy::Write(frmMain& f) {
  if (folder_.empty()) throw FileError(kErrCannotOpen, "no folder for recovery files is known");
  const std::string stem = folder_ + "/" + name_;
  if (lockFd_ < 0) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) throw FileError(kErrCannotOpen, error.message());
    // The copy is the user's work: readable by the user alone.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, error);
    lockFd_ = TryLock(stem + kLockSuffix);
    if (lockFd_ < 0) throw FileError(kErrCannotOpen, SystemErrorText(errno));
  }
  // The record first: a design file is only ever offered with its own path.
  WriteFileAtomically(stem + kPathSuffix, f.ds.SavePath);
  WriteFileAtomically(stem + kDesignSuffix,
                      [&f](const PieceWriter& write) { WriteDesignFileBytes(f, write); });
  written_ = true;
}

void RecoveryCopy::Remove() {
  if (lockFd_ < 0) return;
  const std::string stem = folder_ + "/" + name_;
  // The design goes first, the lock last: a design file is never left
  // without its lock held.
  RemoveQuietly(stem + kDesignSuffix);
  RemoveQuietly(stem + kPathSuffix);
  RemoveQuietly(stem + kLockSuffix);
  ::close(lockFd_);
  lockFd_ = -1;
  written_ = false;
}

LeftCopy::LeftCopy(std::string designFile, std::string ownPath, int lockFd, std::string lockFile)
    : designFile_(std::move(designFile)),
      ownPath_(std::move(ownPath)),
      lockFile_(std::move(lockFile)),
      lockFd_(lockFd) {}

LeftCopy::~LeftCopy() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

void LeftCopy::Remove() {
  const std::string stem = Stem(designFile_);
  RemoveQuietly(designFile_);
  RemoveQuietly(stem + kPathSuffix);
  RemoveQuietly(lockFile_);
}

std::string LeftCopy::SetAside() {
  const std::string aside = Stem(designFile_) + kAsideSuffix;
  std::error_code error;
  fs::rename(designFile_, aside, error);
  if (error) return {};
  RemoveQuietly(Stem(designFile_) + kPathSuffix);
  RemoveQuietly(lockFile_);
  return aside;
}

std::vector<std::unique_ptr<LeftCopy>> FindLeftCopies(const std::string& folder) {
  struct Found {
    std::string file;
    fs::file_time_type written;
  };
  std::vector<Found> designs;
  std::error_code error;
  if (folder.empty()) return {};
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string file = it->path().string();
    if (file.size() <= std::char_traits<char>::length(kDesignSuffix) ||
        !file.ends_with(kDesignSuffix) || !it->is_regular_file(error))
      continue;
    designs.push_back({file, it->last_write_time(error)});
  }
  std::sort(designs.begin(), designs.end(),
            [](const Found& a, const Found& b) { return a.written > b.written; });

  std::vector<std::unique_ptr<LeftCopy>> left;
  for (const Found& design : designs) {
    const std::string stem = Stem(design.file);
    const int fd = TryLock(stem + kLockSuffix);
    if (fd < 0) continue;  // a running window's copy (or a folder we cannot lock in)
    if (!fs::exists(design.file, error)) {
      // Its window closed normally while we looked.
      RemoveQuietly(stem + kLockSuffix);
      ::close(fd);
      continue;
    }
    std::string ownPath;
    try {
      ownPath = ReadFileBytes(stem + kPathSuffix);
    } catch (const FileError&) {
      // No record: the design has no path of its own.
    }
    left.push_back(std::make_unique<LeftCopy>(design.file, ownPath, fd, stem + kLockSuffix));
  }
  return left;
}

}  // namespace rz
