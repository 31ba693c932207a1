/*
 * Checks file reading and atomic replacement against a real file system, in temporary folders.
 * WriteFileAtomically takes either the whole content or a callback handed a PieceWriter. A failure
 * at any point must leave the old file byte for byte, with no extra entry in its folder.
 * ReadFileBytes must refuse files that are not regular, and files over a size limit, before
 * reading them. Each refusal raises a FileError whose number and reason are compared. The mode,
 * owner and symbolic links of a replaced file are checked, and CheckFileCanBeReplaced runs the
 * folder check on its own.
 */
#include "filesyntax/FileIO.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string_view>

#include "filesyntax/FileError.h"
#include "fixtures/FullDisk.h"
#include "fixtures/TempFolder.h"

namespace rz {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(WriteFileAtomically, PiecesMakeTheFileInTheirOrder) {
  TempFolder folder;
  const std::string path = folder / "a.PFD";
  WriteFileAtomically(path, [](const PieceWriter& write) {
    write("first\r\n");
    // An empty piece adds nothing and does not end the write.
    write("");
    write("second\r\n");
  });
  EXPECT_EQ(ReadBytes(path), "first\r\nsecond\r\n");
}

TEST(WriteFileAtomically, AFailurePartWayKeepsTheOldFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder / "kept.PFD";
  WriteBytes(path, "the design saved before\r\n");
  int number = 0;
  try {
    // The callback throws after one piece. The half-written content must be dropped, and the same
    // FileError must reach the caller.
    WriteFileAtomically(path, [](const PieceWriter& write) {
      write("half of a new design\r\n");
      throw FileError(kErrDiskFull);
    });
  } catch (const FileError& failure) {
    number = failure.number();
  }
  EXPECT_EQ(number, kErrDiskFull);
  EXPECT_EQ(ReadBytes(path), "the design saved before\r\n");
  // Only kept.PFD may remain; any temporary file left in the folder would raise the count.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

// The error a call raised (number 0 and no reason when it raised none).
template <class Call>
FileError ErrorOf(Call call) {
  try {
    call();
  } catch (const FileError& failure) {
    return failure;
  }
  // Number 0 marks success, so a test can compare number() and reason() for any call in the same
  // way.
  return FileError(0);
}

// Counts the entries directly inside a folder, files and folders alike, without going into
// subfolders.
int EntriesIn(const std::filesystem::path& folder) {
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++entries;
  }
  return entries;
}

TEST(ReadFileBytes, AnythingButARegularFileIsRefusedAtOnceWithoutReadingIt) {
  TempFolder folder;
  const std::string pipe = folder / "pipe.PFD";
  // A named pipe with no writer: opening it for reading would block, so the refusal must come from
  // the file's kind, before any open.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  struct Case {
    std::string path;
    std::string reason;
  };
  // The empty path is reported like a missing file. /dev/null is a device, so it is refused as not
  // regular.
  const Case cases[] = {
      {pipe, "it is not a regular file"},  // no writer ever comes: must not wait
      {"/dev/null", "it is not a regular file"},
      {folder.path().string(), "a folder has that name"},
      {folder / "missing.PFD", "no such file or folder"},
      {"", "no such file or folder"},
  };
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    const FileError error = ErrorOf([&] { ReadFileBytes(c.path); });
    EXPECT_EQ(error.number(), kErrCannotOpen) << c.path;
    EXPECT_EQ(error.reason(), c.reason) << c.path;
    // A blocked open would never come back; a generous bound all the same.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.path;
  }
}

TEST(ReadFileBytes, AFileLargerThanItsKindIsRefusedBeforeItIsRead) {
  TempFolder folder;
  const std::string path = folder / "big.PFD";
  // 1001 bytes against the limit of 1000 passed below: one byte over.
  WriteBytes(path, std::string(1001, 'x'));
  std::uintmax_t size = 0;
  try {
    ReadFileBytes(path, 1000);
  } catch (const FileTooLarge& tooLarge) {
    EXPECT_EQ(tooLarge.number(), kErrFileTooLarge);
    // FileTooLarge also carries the size it found, 1001 here.
    size = tooLarge.size();
  }
  EXPECT_EQ(size, 1001u);
  // A limit equal to the size is accepted: the bound is inclusive.
  EXPECT_EQ(ReadFileBytes(path, 1001), std::string(1001, 'x'));
  // A design file's limit is 16 MB: a sparse file of 17 MB costs no disk.
  std::filesystem::resize_file(path, kLargestDesignFile + 1);
  // Without a limit argument, the design-file limit applies.
  EXPECT_EQ(ErrorOf([&] { ReadFileBytes(path); }).number(), kErrFileTooLarge);
}

TEST(WriteFileAtomically, AFullDiskKeepsTheOldFileByteForByteAndSaysSo) {
  test::FullDisk disk;
  RIDARAZ_REQUIRE_FULL_DISK(disk);
  const std::string path = disk / "kept.PFD";
  WriteBytes(path, "the design saved before\r\n");
  // Once the disk is filled, the 64 KiB write cannot be stored. It must fail with kErrDiskFull and
  // leave the old content intact.
  disk.Fill();
  const FileError error = ErrorOf([&] { WriteFileAtomically(path, std::string(64 * 1024, 'n')); });
  EXPECT_EQ(error.number(), kErrDiskFull);
  EXPECT_EQ(error.reason(), "no space left on the disk");
  EXPECT_EQ(ReadBytes(path), "the design saved before\r\n");
  // Names lists the disk's entries; only the original file may remain.
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"kept.PFD"});
}

TEST(WriteFileAtomically, AReadOnlyFileIsNotReplacedEvenByRoot) {
  TempFolder folder;
  const std::string path = folder / "read-only.PFD";
  WriteBytes(path, "kept");
  // Mode 0444 forbids writing to everyone. Root bypasses permission checks, so this passes under
  // root only if the mode itself is checked before replacing.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const FileError error = ErrorOf([&] { WriteFileAtomically(path, "replaced"); });
  EXPECT_EQ(error.number(), kErrCannotOpen);
  EXPECT_EQ(error.reason(), "the file is read-only");
  EXPECT_EQ(ReadBytes(path), "kept");
  // No temporary file is left behind either.
  EXPECT_EQ(EntriesIn(folder.path()), 1);
}

TEST(WriteFileAtomically, AReplacedFileKeepsItsModeAndOwner) {
  TempFolder folder;
  const std::string path = folder / "shared.PFD";
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // Another user's file, where this user may give files away (root).
  const bool asRoot = ::geteuid() == 0;
  // Only root may give a file to another owner, so ownership is set and compared only then.
  if (asRoot) {
    ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
  }
  WriteFileAtomically(path, "new");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask keeps the permission bits together with setuid, setgid and sticky, so 0640 must come
  // back exactly.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  if (asRoot) {
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 5678u);
  }
  EXPECT_EQ(ReadBytes(path), "new");
}

TEST(WriteFileAtomically, ASymbolicLinkIsWrittenThroughOrRefusedWhenItsFolderIsMissing) {
  TempFolder folder;
  namespace fs = std::filesystem;
  // To a file that exists, to one that does not yet, relative and by a chain.
  WriteBytes(folder / "existing.PFD", "old");
  // The links cover an absolute link to an existing file, a relative link to a file not yet made,
  // and a link to a link.
  fs::create_symlink(folder / "existing.PFD", folder / "to-existing.PFD");
  fs::create_symlink("new.PFD", folder / "to-new.PFD");
  fs::create_symlink("to-existing.PFD", folder / "chain.PFD");
  for (const char* link : {"to-existing.PFD", "to-new.PFD", "chain.PFD"}) {
    // Each write goes through its link, which stays a link. The last write, made through
    // chain.PFD, is the one that existing.PFD holds at the end.
    WriteFileAtomically(folder / link, link);
    EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
    EXPECT_EQ(ReadBytes(folder / link), link);
  }
  EXPECT_EQ(ReadBytes(folder / "existing.PFD"), "chain.PFD");
  // to-new.PFD created new.PFD, resolved relative to the link's own folder.
  EXPECT_EQ(ReadBytes(folder / "new.PFD"), "to-new.PFD");

  // To a file whose folder does not exist: refused, the link left as it was.
  fs::create_symlink(folder / "no-folder/x.PFD", folder / "dangling.PFD");
  const FileError error = ErrorOf([&] { WriteFileAtomically(folder / "dangling.PFD", "x"); });
  EXPECT_EQ(error.number(), kErrCannotOpen);
  EXPECT_EQ(error.reason(), "its folder does not exist");
  EXPECT_TRUE(fs::is_symlink(folder / "dangling.PFD"));
  // The writer must not create the missing folder.
  EXPECT_FALSE(fs::exists(folder / "no-folder"));
  // The same check on its own, for writers that write late.
  EXPECT_EQ(ErrorOf([&] { CheckFileCanBeReplaced(folder / "dangling.PFD"); }).reason(),
            "its folder does not exist");
  // new.PFD exists by now, so the check raises nothing and ErrorOf gives number 0.
  EXPECT_EQ(ErrorOf([&] { CheckFileCanBeReplaced(folder / "new.PFD"); }).number(), 0);
}

}  // namespace
}  // namespace rz
