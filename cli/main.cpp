// ridaraz-cli: the design and export commands of RIDARAZ without a window.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ExportCommandLine.h"
#include "cli/ConsolePlatform.h"
#include "form/frmMain.h"

int main(int argc, char** argv) {
  // Skips argv[0] when present; with argc 0 the argument list is empty.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  rz::ParsedCommandLine parsed = rz::ParseCommandLine(args);
  switch (parsed.action) {
    case rz::ParsedCommandLine::Action::Help: {
      std::string help = rz::CommandLineHelp();
      std::fwrite(help.data(), 1, help.size(), stdout);
      return 0;
    }
    case rz::ParsedCommandLine::Action::UsageError: {
      // Prints the problem, the short usage and a pointer to --help on standard error, exiting
      // with kExitUsage.
      std::string text = "ridaraz-cli: " + parsed.problem + "\n" + rz::CommandLineUsage() +
                         "Try 'ridaraz-cli --help' for more.\n";
      std::fwrite(text.data(), 1, text.size(), stderr);
      return rz::kExitUsage;
    }
    case rz::ParsedCommandLine::Action::Export: {
      // Export reads no design options, so its platform gets neither the yes flag nor a defaults
      // value.
      rz::ConsolePlatform platform(false, "");
      rz::frmMain form(platform);
      return rz::RunExportCommandLine(form, parsed.exportTable);
    }
    case rz::ParsedCommandLine::Action::Design:
      // Only Design reaches the code after the switch, which builds the platform from its options.
      break;
  }
  rz::ConsolePlatform platform(parsed.design.yes, parsed.design.defaults);
  rz::frmMain form(platform);
  return rz::RunDesignCommandLine(form, parsed.design);
}
