// Runs the ridaraz-cli program built beside the tests, for the tests of the
// command line.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixtures/TempFolder.h"

namespace rz::test {

// The saved designs of the test fixtures.
inline const std::string kDesigns = std::string(RIDARAZ_FIXTURES) + "/designs/";

struct CliRun {
  int status = -1;
  std::string out, err;
};

// Runs a program in a folder with the given arguments (no quoting needed).
inline CliRun RunProgram(const TempFolder& folder, const std::string& program,
                         const std::string& args) {
  std::string command =
      "cd '" + folder.path().string() + "' && '" + program + "' " + args + " >cli.out 2>cli.err";
  int raw = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadBytes(folder / "cli.out");
  run.err = ReadBytes(folder / "cli.err");
  std::filesystem::remove(folder / "cli.out");
  std::filesystem::remove(folder / "cli.err");
  return run;
}

// Runs ridaraz-cli in a folder with the given arguments.
inline CliRun RunCli(const TempFolder& folder, const std::string& args) {
  return RunProgram(folder, RIDARAZ_CLI, args);
}

// The Qt printing module of the report command, beside the program.
inline bool HasPrintModule() {
  return std::filesystem::exists(std::filesystem::path(RIDARAZ_CLI).parent_path() /
                                 "ridaraz-print.so");
}

inline bool HasPdfTools() {
  return std::system("pdftotext -v >/dev/null 2>&1 && pdfinfo -v >/dev/null 2>&1") == 0;
}

// The standard output of a command run in a folder ("" when it fails).
inline std::string Output(const TempFolder& folder, const std::string& command) {
  std::string path = folder / "tool.out";
  std::string line = "cd '" + folder.path().string() + "' && " + command + " >tool.out 2>/dev/null";
  if (std::system(line.c_str()) != 0) return "";
  std::string text = ReadBytes(path);
  std::filesystem::remove(path);
  return text;
}

}  // namespace rz::test
