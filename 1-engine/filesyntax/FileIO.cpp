#include "filesyntax/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "filesyntax/FileError.h"

namespace rz {

namespace {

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

// The file a write really replaces: the target of a symbolic link, so that a
// linked design file is updated instead of the link being replaced.
std::string ResolvedTarget(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_symlink(path, error)) {
    auto target = std::filesystem::canonical(path, error);
    if (!error) return target.string();
  }
  return path;
}

// A name for the temporary file, unique within this process and unlikely to be
// taken by another.
std::string TemporaryPathBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::string name = "." + target.filename().string() + ".saving-" + std::to_string(::getpid()) +
                     "-" + std::to_string(counter++) + "-" + std::to_string(ticks % 1000000);
  return (target.parent_path() / name).string();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  // Only a regular file can be a design: a folder, a device or a pipe is refused
  // rather than read without end.
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    throw FileError(kErrCannotOpen);
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileError(kErrCannotOpen);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  WriteFileAtomically(path, [bytes](const PieceWriter& write) { write(bytes); });
}

void WriteFileAtomically(const std::string& path,
                         const std::function<void(const PieceWriter& write)>& produce) {
  if (path.empty()) throw FileError(kErrCannotOpen);
  const std::string target = ResolvedTarget(path);
  struct stat existing {};
  bool exists = ::stat(target.c_str(), &existing) == 0;
  // A folder cannot be replaced, and a read-only file is not replaced behind the
  // user's back.
  if (exists && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
    throw FileError(kErrCannotOpen);
  }

  std::filesystem::path targetPath(target);
  if (targetPath.filename().empty()) throw FileError(kErrCannotOpen);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryPathBeside(targetPath);
    // 0666 less the umask, as a newly created file; an existing file keeps its mode.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw FileError(kErrCannotOpen);
  Descriptor file(fd);

  auto fail = [&](int number) {
    ::unlink(temporary.c_str());
    throw FileError(number);
  };
  if (exists) ::fchmod(file.get(), existing.st_mode & 07777);
  try {
    produce([&](std::string_view piece) {
      if (!WriteAll(file.get(), piece)) throw FileError(kErrDiskFull);
    });
  } catch (...) {
    file.Close();
    ::unlink(temporary.c_str());
    throw;
  }
  // The data must be on the disk before the rename makes it the file.
  if (::fsync(file.get()) != 0) {
    file.Close();
    fail(kErrDiskFull);
  }
  if (!file.Close()) fail(kErrDiskFull);
  if (::rename(temporary.c_str(), target.c_str()) != 0) fail(kErrCannotOpen);
}

bool PathExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace rz
