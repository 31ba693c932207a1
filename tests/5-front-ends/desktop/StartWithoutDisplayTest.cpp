// The window program started where no display can be reached says so in one
// line, points at ridaraz-cli, and exits with status 2 instead of Qt's abort.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

#include "desktop/DisplayStart.h"

namespace rz {
namespace {

struct ProgramRun {
  int status = -1;
  std::string output;
};

// Runs the program with the environment given, its output and its errors
// together.
ProgramRun RunProgram(const std::string& environment) {
  ProgramRun run;
  const std::string command = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY " +
                              environment + " '" RIDARAZ_DESKTOP "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(StartWithoutDisplay, OneLineSaysWhatIsMissingAndTheProgramExitsWithTwo) {
  struct Case {
    const char* environment;
    const char* missing;
  };
  const Case cases[] = {
      {"", "there is no display (DISPLAY is not set)"},
      {"DISPLAY=:987", "the display \":987\" cannot be reached"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    const ProgramRun run = RunProgram(c.environment);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, qt::NoDisplayLine(c.environment[0] ? ":987" : nullptr, nullptr) + "\n");
    EXPECT_NE(run.output.find(c.missing), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ridaraz-cli"), std::string::npos);
  }
  EXPECT_EQ(qt::NoDisplayLine(nullptr, "wayland-0"),
            "ridaraz: the window cannot open: the Wayland display \"wayland-0\" cannot be "
            "reached. Start it on a graphical desktop; ridaraz-cli designs, prints reports and "
            "exports without a display (ridaraz-cli --help).");
}

}  // namespace
}  // namespace rz
