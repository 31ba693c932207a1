// The command line against what a careless or hostile world hands it: a full
// disk under every file it writes, named pipes where it reads, and design files
// whose texts carry terminal escape sequences.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "CliRun.h"
#include "fixtures/FullDisk.h"
#include "fixtures/TempFolder.h"

namespace rz {
namespace {

using test::CliRun;
using test::kDesigns;
using test::ReadBytes;
using test::RunCli;
using test::TempFolder;
using test::WriteBytes;

// Bounded, so that a command that waits on a pipe fails the test instead of
// hanging it.
CliRun RunCliAtMost(const TempFolder& folder, const std::string& args) {
  return test::RunProgram(folder, "timeout", std::string("20 ") + RIDARAZ_CLI + " " + args);
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(CommandLineOnAFullDisk, EveryWriterKeepsTheOldFileExitsTwoAndSaysWhyInOneLine) {
  test::FullDisk disk;
  RIDARAZ_REQUIRE_FULL_DISK(disk);
  struct Case {
    std::string command, out, message;
    bool report;
  };
  const std::string results = kDesigns + "s100r01-results.PFD";
  const std::string noSpace = "(no space left on the disk)";
  const std::vector<Case> cases = {
      {"design " + kDesigns + "s100r01.PFD", "old.PFD",
       "RIDARAZ | Error saving file, file not saved!  Error number  61", false},
      {"export " + results, "old.csv",
       "RIDARAZ | The results were not exported: the file \"" + disk / "old.csv" +
           "\" could not be written completely " + noSpace,
       false},
      {"report summary " + results, "old.pdf", noSpace, true},
      {"report complete " + results, "old.pdf", noSpace, true},
      {"report holes " + results, "old.pdf", noSpace, true},
      {"report profile " + results, "old.pdf", noSpace, true},
      {"report profile " + results, "old.png", noSpace, true},
  };
  TempFolder folder;
  WriteBytes(disk / "old.PFD", "the design saved before\r\n");
  WriteBytes(disk / "old.csv", "the export before\r\n");
  WriteBytes(disk / "old.pdf", "%PDF- the report before");
  WriteBytes(disk / "old.png", "the picture before");
  disk.Fill();
  for (const Case& c : cases) {
    if (c.report && !test::HasPrintModule()) continue;
    const std::string before = ReadBytes(disk / c.out);
    const std::string yes = c.command.rfind("design", 0) == 0 ? " --yes" : "";
    const CliRun run = RunCli(folder, c.command + " " + disk / c.out + yes);
    EXPECT_EQ(run.status, 2) << c.command;
    EXPECT_EQ(ReadBytes(disk / c.out), before) << c.command;
    // One line, the program's own: no library's line beside it.
    const std::vector<std::string> lines = LinesOf(run.err);
    ASSERT_EQ(lines.size(), 1u) << c.command << "\n" << run.err;
    EXPECT_EQ(lines[0].rfind("RIDARAZ | ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
  }
  std::vector<std::string> names = disk.Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"old.PFD", "old.csv", "old.pdf", "old.png"}));
}

TEST(CommandLineReading, ANamedPipeAsInOrDefaultsIsRefusedAtOnce) {
  TempFolder folder;
  const std::string pipe = folder / "pipe.PFD";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string openError = "RIDARAZ | Error opening file!,   Error number 53\n";
  for (const std::string& command :
       {"design " + pipe + " out.PFD", "export " + pipe + " out.csv",
        test::HasPrintModule() ? "report summary " + pipe + " out.pdf" : std::string()}) {
    if (command.empty()) continue;
    const CliRun run = RunCliAtMost(folder, command);
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_EQ(run.err, openError) << command;
  }
  // The defaults file is read silently: a pipe counts as a missing one.
  const CliRun run =
      RunCliAtMost(folder, "design " + kDesigns + "s100r01.PFD out.PFD --yes --defaults " + pipe);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

TEST(CommandLineTerminal, EscapeSequencesInADesignFileNeverReachStandardError) {
  TempFolder folder;
  // The hole-spacing question quotes the stations of rows 5 and 6.
  std::string bytes = ReadBytes(kDesigns + "s100e09.PFD");
  const auto replace = [&](const std::string& from, const std::string& to) {
    bytes.replace(bytes.find(from), from.size(), to);
  };
  replace("\"700\"", "\"700\x1b]0;owned\x07\x1b[2J\"");
  // 0x9D: a byte the code page leaves unused, read as the control U+009D.
  replace("\"720\"", "\"720\rRIDARAZ | forged\x9d\"");
  WriteBytes(folder / "hostile.PFD", bytes);
  const CliRun run = RunCli(folder, "design hostile.PFD out.PFD");
  ASSERT_EQ(run.status, 1);
  EXPECT_EQ(
      run.err,
      "RIDARAZ | Your distance between holes at station 720?RIDARAZ | forged? is greater than "
      "the distance between Station 700?]0;owned??[2J and 720?RIDARAZ | forged? is this "
      "ok?\n");
}

}  // namespace
}  // namespace rz
