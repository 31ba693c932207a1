#include "filesyntax/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "filesyntax/FileError.h"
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
    WriteFileAtomically(path, [](const PieceWriter& write) {
      write("half of a new design\r\n");
      throw FileError(kErrDiskFull);
    });
  } catch (const FileError& failure) {
    number = failure.number();
  }
  EXPECT_EQ(number, kErrDiskFull);
  EXPECT_EQ(ReadBytes(path), "the design saved before\r\n");
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace rz
