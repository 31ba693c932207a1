// The command line's commands: reading the arguments, and the design command,
// which starts up as the window does, opens a design file, runs a design on it
// as the Design menu does and saves the result. Kept in the core so that the
// commands and the window share every step.
#pragma once

#include <string>
#include <vector>

#include "reports/PrintCommands.h"

namespace rz {

class frmMain;

// Exit statuses of ridaraz-cli.
inline constexpr int kExitResultsSaved = 0;
inline constexpr int kExitRunStopped = 1;  // the run ended without results; nothing written
inline constexpr int kExitUsage = 2;       // usage error, unreadable IN or unwritable OUT

struct DesignCommandLine {
  std::string in, out;
  int kind = 0;      // 1..5; 0: the kind recorded in IN (1 when it records none)
  std::string pipe;  // "L", "R", or empty to keep the file's pipe type
  bool summaryView = false;
  bool yes = false;      // answer Yes to every question
  std::string defaults;  // the defaults file; empty: the program's own
};

struct ReportCommandLine {
  ReportKind kind = ReportKind::Summary;
  std::string in, out;   // the design file and the PDF (or PNG) file
  std::string defaults;  // the defaults file; empty: the program's own
  bool picture = false;  // OUT is a PNG picture (the profile plot only)
};

// ridaraz-cli export IN OUT.csv [--view complete|summary] [--defaults FILE]
struct ExportCommandLine {
  std::string in, out;
  bool summaryView = false;
  std::string defaults;  // the defaults file; empty: the program's own
};

struct ParsedCommandLine {
  enum class Action { Help, Version, Design, Summary, Report, Export, UsageError };
  Action action = Action::UsageError;
  DesignCommandLine design;  // also the summary command's (IN, --kind, --pipe, --defaults)
  ReportCommandLine report;
  ExportCommandLine exportTable;
  std::string problem;  // for a usage error
};

// Reads the arguments that follow the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The line --version prints: "ridaraz-cli 1.1.1".
std::string CommandLineVersion();
// The text of --help.
std::string CommandLineHelp();
// The usage lines shown after a usage error.
std::string CommandLineUsage();

// Starts the window up as the program does (its platform knows the defaults
// file).
void StartUpForCommand(frmMain& f);
// Opens the design file IN as File > Open does; false when it could not be
// read (the open-error message has been shown).
bool OpenForCommand(frmMain& f, const std::string& in);

// The design command up to its save: start-up, open, run. Returns
// kExitResultsSaved when the run ended with results shown and the design's file
// path is OUT (the design is ready to be saved there), else the exit status.
// runSeconds, when given, receives the time the design run itself took.
int RunDesignForCommand(frmMain& f, const DesignCommandLine& options, double* runSeconds = nullptr);

// Runs the design command on a window that has not been loaded yet (its
// platform answers the questions and knows the defaults file). Returns the exit
// status.
int RunDesignCommandLine(frmMain& f, const DesignCommandLine& options);

// ridaraz-cli summary IN: the design command without its save. The run's
// figures go to `figures` as "label: value" lines when the run ended with
// results (status kExitResultsSaved); otherwise the status as for design.
int RunSummaryCommandLine(frmMain& f, const DesignCommandLine& options, std::string& figures);

}  // namespace rz
