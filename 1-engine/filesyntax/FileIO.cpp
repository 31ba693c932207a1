#include "filesyntax/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "filesyntax/FileError.h"
#include "filesyntax/SystemErrorText.h"

namespace rz {

namespace {

namespace fs = std::filesystem;

// Links followed before a chain of symbolic links counts as a loop.
constexpr int kMostLinksFollowed = 40;
// Bytes read at a time.
constexpr size_t kReadPiece = size_t{1} << 16;
// Attempts at a temporary name not yet taken.
constexpr int kTemporaryNameAttempts = 100;

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded (it can report a late
  // write failure).
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

[[noreturn]] void Fail(int number, int systemError) {
  throw FileError(number, SystemErrorText(systemError));
}

std::string NotRegularReason(const struct stat& info) {
  return S_ISDIR(info.st_mode) ? SystemErrorText(EISDIR) : "it is not a regular file";
}

// A file is read-only when none of its write permissions is set; that holds
// for every user, root too, who could write it all the same.
bool ReadOnlyByMode(const struct stat& info) {
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The file a write really replaces: a symbolic link is followed, link by link,
// to the file it names, so that a linked design file is updated instead of the
// link being replaced by a file.
fs::path WriteTarget(const std::string& path) {
  fs::path current(path);
  for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
    std::error_code error;
    if (!fs::is_symlink(current, error)) return current;
    fs::path next = fs::read_symlink(current, error);
    if (error) Fail(kErrCannotOpen, error.value());
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  Fail(kErrCannotOpen, ELOOP);
}

// The folder a file is written in ("." for a bare name).
fs::path FolderOf(const fs::path& target) {
  fs::path folder = target.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

struct CheckedTarget {
  fs::path path;
  bool exists = false;
  struct stat existing {};
};

// Everything that can be known before writing: where the bytes go, and that
// the file there may be replaced.
CheckedTarget CheckTarget(const std::string& path) {
  if (path.empty()) Fail(kErrCannotOpen, ENOENT);
  CheckedTarget target;
  target.path = WriteTarget(path);
  if (target.path.filename().empty()) Fail(kErrCannotOpen, EISDIR);
  struct stat folder {};
  if (::stat(FolderOf(target.path).c_str(), &folder) != 0) {
    if (errno == ENOENT) throw FileError(kErrCannotOpen, "its folder does not exist");
    Fail(kErrCannotOpen, errno);
  }
  if (!S_ISDIR(folder.st_mode)) Fail(kErrCannotOpen, ENOTDIR);

  target.exists = ::stat(target.path.c_str(), &target.existing) == 0;
  if (target.exists) {
    // A folder or a device cannot be replaced, and a read-only file is not
    // replaced behind the user's back.
    if (!S_ISREG(target.existing.st_mode)) {
      throw FileError(kErrCannotOpen, NotRegularReason(target.existing));
    }
    if (ReadOnlyByMode(target.existing)) throw FileError(kErrCannotOpen, "the file is read-only");
    if (::access(target.path.c_str(), W_OK) != 0) Fail(kErrCannotOpen, errno);
  }
  return target;
}

// A name for the temporary file, unique within this process and unlikely to be
// taken by another.
fs::path TemporaryPathBeside(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::string name = "." + target.filename().string() + ".saving-" + std::to_string(::getpid()) +
                     "-" + std::to_string(counter++) + "-" + std::to_string(ticks % 1000000);
  return FolderOf(target) / name;
}

// 0 when every byte was written, else the system's error.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

// Makes the rename itself last: the folder's entry is on the disk too. A
// folder that cannot be synced (some file systems) still holds the file.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string ReadFileBytes(const std::string& path, std::uintmax_t largest) {
  if (path.empty()) Fail(kErrCannotOpen, ENOENT);
  // Looked at before it is opened: opening a named pipe waits for a writer,
  // and opening a device can act on it.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) Fail(kErrCannotOpen, errno);
  if (!S_ISREG(info.st_mode)) throw FileError(kErrCannotOpen, NotRegularReason(info));
  // Opened without waiting, and looked at again: the name may have been given
  // to something else in between.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) Fail(kErrCannotOpen, errno);
  if (::fstat(file.get(), &info) != 0) Fail(kErrCannotOpen, errno);
  if (!S_ISREG(info.st_mode)) throw FileError(kErrCannotOpen, NotRegularReason(info));
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > largest) throw FileTooLarge(size, largest);

  std::string bytes;
  bytes.reserve(static_cast<size_t>(size));
  char buffer[kReadPiece];
  for (;;) {
    ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(kErrCannotOpen, errno);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
    // A file still growing while it is read is cut off here as well.
    if (bytes.size() > largest) throw FileTooLarge(bytes.size(), largest);
  }
  return bytes;
}

void CheckFileCanBeReplaced(const std::string& path) {
  CheckTarget(path);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  WriteFileAtomically(path, [bytes](const PieceWriter& write) { write(bytes); });
}

void WriteFileAtomically(const std::string& path,
                         const std::function<void(const PieceWriter& write)>& produce) {
  const CheckedTarget target = CheckTarget(path);

  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
    temporary = TemporaryPathBeside(target.path);
    // 0666 less the umask, as a newly created file; an existing file keeps its
    // mode and owner below.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) Fail(kErrCannotOpen, errno);
  Descriptor file(fd);

  auto removeTemporary = [&] {
    if (file.get() >= 0) file.Close();
    ::unlink(temporary.c_str());
  };
  if (target.exists) {
    // Only root can give the file to another owner; anyone else keeps their
    // own. The owner first: a change of owner clears the set-id bits.
    if (::fchown(file.get(), target.existing.st_uid, target.existing.st_gid) != 0) {
      // Not allowed: the new file stays this user's.
    }
    ::fchmod(file.get(), target.existing.st_mode & 07777);
  }
  try {
    produce([&](std::string_view piece) {
      if (int error = WriteAll(file.get(), piece)) Fail(kErrDiskFull, error);
    });
    // The data must be on the disk before the rename makes it the file.
    if (::fsync(file.get()) != 0) Fail(kErrDiskFull, errno);
    if (!file.Close()) Fail(kErrDiskFull, errno);
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) Fail(kErrCannotOpen, errno);
  } catch (...) {
    removeTemporary();
    throw;
  }
  SyncFolder(FolderOf(target.path));
}

bool PathExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace rz
