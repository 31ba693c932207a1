/*
 * Turns the command line into a ParsedCommandLine and runs the design and summary commands on the
 * main form. ParseCommandLine picks a parser by the first argument. Each parser collects operands
 * and options in any order and returns at the first problem, leaving the action at its default.
 * The run helpers then drive the form in a fixed order, each step inside Dispatch: start up, open
 * IN, choose the pipe, run the design, check that results are shown. RunDesignCommandLine then
 * saves to OUT, while RunSummaryCommandLine only formats the run's figures.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <chrono>

#include "app/DesignCommands.h"
#include "app/Dispatcher.h"
#include "app/Startup.h"
#include "engine/Numbers.h"
#include "files/FileCommands.h"
#include "form/ShownTable.h"
#include "form/frmMain.h"
#include "results/DesignFigures.h"

namespace rz {

namespace {

// Accepts any value in the closed range from kPlannedDesign to kExistingField. It checks a --kind
// value and also decides whether the kind recorded in an opened file can be used.
bool IsKnownKind(int kind) {
  return kind >= kPlannedDesign && kind <= kExistingField;
}

// The value after an option, or a usage problem.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& value,
               ParsedCommandLine& parsed) {
  // i is the option's own index. With args {"design","a","--kind"}, i is 2 and i+1 is 3, which is
  // not below the size of 3, so this reports "option --kind needs a value". On success i moves
  // onto the value, so the caller's loop steps past it.
  if (i + 1 >= args.size()) {
    parsed.problem = "option " + args[i] + " needs a value";
    return false;
  }
  value = args[++i];
  return true;
}

// True when the path ends in the extension (".pdf"), in any case, after a name.
bool EndsWith(const std::string& path, const std::string& extension) {
  // Only the tail is lowered, so the extension must be passed in lower case. "OUT.PDF" then
  // matches ".pdf".
  if (path.size() < extension.size()) return false;
  std::string end = path.substr(path.size() - extension.size());
  for (char& c : end)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == extension;
}

// --defaults is the only option here. Any other argument of two or more characters starting with
// "--" is refused, while "-" or "-x" counts as an operand. Operands must come in the order kind,
// IN, OUT, but options may sit between them.
ParsedCommandLine ParseReport(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  ReportCommandLine& report = parsed.report;
  std::vector<std::string> operands;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--defaults") {
      if (!TakeValue(args, i, report.defaults, parsed)) return parsed;
      if (report.defaults.empty()) {
        parsed.problem = "--defaults needs a file name";
        return parsed;
      }
    } else if (args[i].size() > 1 && args[i].rfind("--", 0) == 0) {
      parsed.problem = "unknown option " + args[i];
      return parsed;
    } else {
      operands.push_back(args[i]);
    }
  }
  // Exactly three operands; a missing or extra one fails before the kind is even looked at.
  if (operands.size() != 3) {
    parsed.problem =
        "report needs a report (summary, complete, holes or profile), a design file IN and "
        "a PDF file OUT";
    return parsed;
  }
  const std::string& kind = operands[0];
  if (kind == "summary") {
    report.kind = ReportKind::Summary;
  } else if (kind == "complete") {
    report.kind = ReportKind::Complete;
  } else if (kind == "holes") {
    report.kind = ReportKind::Holes;
  } else if (kind == "profile") {
    report.kind = ReportKind::Profile;
  } else {
    parsed.problem = "report takes summary, complete, holes or profile, not " + kind;
    return parsed;
  }
  if (operands[1].empty() || operands[2].empty()) {
    parsed.problem = "IN and OUT must not be empty";
    return parsed;
  }
  const std::string& out = operands[2];
  // picture is set only for a profile written to .png. A profile also accepts .pdf, and every
  // other report kind accepts only .pdf.
  report.picture = report.kind == ReportKind::Profile && EndsWith(out, ".png");
  if (report.kind == ReportKind::Profile && !report.picture && !EndsWith(out, ".pdf")) {
    parsed.problem =
        "the profile plot is written as a PDF file or a PNG picture: OUT must end in .pdf or "
        ".png, not " +
        out;
    return parsed;
  }
  if (report.kind != ReportKind::Profile && !EndsWith(out, ".pdf")) {
    parsed.problem = "the report is written as a PDF file: OUT must end in .pdf, not " + out;
    return parsed;
  }
  report.in = operands[1];
  report.out = operands[2];
  parsed.action = ParsedCommandLine::Action::Report;
  return parsed;
}

// Shared by design and summary. Returns false after setting problem. --yes takes no value and
// returns at once; every other known option takes the next argument through TakeValue, which moves
// i past it.
bool ReadOption(const std::vector<std::string>& args, size_t& i, ParsedCommandLine& parsed) {
  DesignCommandLine& design = parsed.design;
  const std::string& option = args[i];
  std::string value;
  if (option == "--yes") {
    design.yes = true;
    return true;
  }
  if (option != "--kind" && option != "--pipe" && option != "--view" && option != "--defaults") {
    parsed.problem = "unknown option " + option;
    return false;
  }
  if (!TakeValue(args, i, value, parsed)) return false;
  if (option == "--kind") {
    auto kind = WholeNumber(value);
    // The value must read as a whole number: "2.5" rounds to 2, so 2.5 != 2 and it is refused,
    // while "3" passes if 3 lies in the known range.
    if (!kind || *kind != RoundHalfEven(*kind) || !IsKnownKind(static_cast<int>(*kind))) {
      parsed.problem = "--kind takes a design kind from 1 to 5, not " + value;
      return false;
    }
    design.kind = static_cast<int>(*kind);
  } else if (option == "--pipe") {
    if (value != "L" && value != "R") {
      parsed.problem = "--pipe takes L (layflat tubing) or R (rigid pipe), not " + value;
      return false;
    }
    design.pipe = value;
  } else if (option == "--view") {
    if (value != "complete" && value != "summary") {
      parsed.problem = "--view takes complete or summary, not " + value;
      return false;
    }
    design.summaryView = value == "summary";
  } else {
    if (value.empty()) {
      parsed.problem = "--defaults needs a file name";
      return false;
    }
    design.defaults = value;
  }
  return true;
}

// An argument not starting with "--" (or just "-") is a file. Options may appear before, between
// or after the two files, and a later repeat of an option overwrites the earlier value.
ParsedCommandLine ParseDesign(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  std::vector<std::string> files;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i].size() > 1 && args[i].rfind("--", 0) == 0) {
      if (!ReadOption(args, i, parsed)) return parsed;
    } else {
      files.push_back(args[i]);
    }
  }
  // Too few files and too many get different messages; three files say "not 3".
  if (files.size() != 2) {
    parsed.problem = files.size() < 2 ? "design needs an input file IN and an output file OUT"
                                      : "design takes two files, IN and OUT, not " +
                                            std::to_string(files.size());
    return parsed;
  }
  if (files[0].empty() || files[1].empty()) {
    parsed.problem = "IN and OUT must not be empty";
    return parsed;
  }
  parsed.design.in = files[0];
  parsed.design.out = files[1];
  parsed.action = ParsedCommandLine::Action::Design;
  return parsed;
}

// summary IN [--kind N] [--pipe L|R] [--defaults FILE]: the design command's
// options that choose the run, and one file.
ParsedCommandLine ParseSummary(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  std::vector<std::string> files;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i].size() <= 1 || args[i].rfind("--", 0) != 0) {
      files.push_back(args[i]);
      continue;
    }
    // --yes and --view are refused here, before ReadOption, so that the message names summary
    // instead of accepting options the summary run does not use.
    if (args[i] == "--yes" || args[i] == "--view") {
      parsed.problem = "unknown option " + args[i] + " for summary";
      return parsed;
    }
    if (!ReadOption(args, i, parsed)) return parsed;
  }
  if (files.size() != 1) {
    parsed.problem = files.empty()
                         ? "summary needs an input file IN"
                         : "summary takes one file, IN, not " + std::to_string(files.size());
    return parsed;
  }
  if (files[0].empty()) {
    parsed.problem = "IN must not be empty";
    return parsed;
  }
  parsed.design.in = files[0];
  parsed.action = ParsedCommandLine::Action::Summary;
  return parsed;
}

// Export has its own loop because it takes only --view and --defaults. It writes into exportTable,
// not into design.
ParsedCommandLine ParseExport(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  ExportCommandLine& options = parsed.exportTable;
  std::vector<std::string> files;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i].size() <= 1 || args[i].rfind("--", 0) != 0) {
      files.push_back(args[i]);
      continue;
    }
    std::string value;
    if (args[i] != "--view" && args[i] != "--defaults") {
      parsed.problem = "unknown option " + args[i] + " for export";
      return parsed;
    }
    // Noted before TakeValue, because TakeValue moves i onto the value and args[i] then no longer
    // names the option.
    const bool defaults = args[i] == "--defaults";
    if (!TakeValue(args, i, value, parsed)) return parsed;
    if (defaults) {
      if (value.empty()) {
        parsed.problem = "--defaults needs a file name";
        return parsed;
      }
      options.defaults = value;
    } else if (value != "complete" && value != "summary") {
      parsed.problem = "--view takes complete or summary, not " + value;
      return parsed;
    } else {
      options.summaryView = value == "summary";
    }
  }
  if (files.size() != 2) {
    parsed.problem = files.size() < 2 ? "export needs an input file IN and an output file OUT.csv"
                                      : "export takes two files, IN and OUT.csv, not " +
                                            std::to_string(files.size());
    return parsed;
  }
  if (files[0].empty() || files[1].empty()) {
    parsed.problem = "IN and OUT.csv must not be empty";
    return parsed;
  }
  options.in = files[0];
  options.out = files[1];
  parsed.action = ParsedCommandLine::Action::Export;
  return parsed;
}

}  // namespace

// args[0] is the command itself, without the program's name, and each sub-parser starts from index
// 1. Help and version look at nothing after the command, so any further arguments are ignored for
// them.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  if (args.empty()) {
    parsed.problem = "no command given";
    return parsed;
  }
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    parsed.action = ParsedCommandLine::Action::Help;
  } else if (command == "--version") {
    parsed.action = ParsedCommandLine::Action::Version;
  } else if (command == "design") {
    parsed = ParseDesign(args);
  } else if (command == "summary") {
    parsed = ParseSummary(args);
  } else if (command == "export") {
    parsed = ParseExport(args);
  } else if (command == "report") {
    parsed = ParseReport(args);
  } else {
    parsed.problem = "unknown command " + command;
  }
  return parsed;
}

std::string CommandLineUsage() {
  return "usage: ridaraz-cli design IN OUT [--kind N] [--pipe L|R] [--view complete|summary]\n"
         "                              [--yes] [--defaults FILE]\n"
         "       ridaraz-cli summary IN [--kind N] [--pipe L|R] [--defaults FILE]\n"
         "       ridaraz-cli report summary|complete|holes IN OUT.pdf [--defaults FILE]\n"
         "       ridaraz-cli report profile IN OUT.pdf|OUT.png [--defaults FILE]\n"
         "       ridaraz-cli export IN OUT.csv [--view complete|summary] [--defaults FILE]\n"
         "       ridaraz-cli --help\n"
         "       ridaraz-cli --version\n";
}

std::string CommandLineVersion() {
  return "ridaraz-cli " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "." + std::to_string(kVersionRevision) + "\n";
}

std::string CommandLineHelp() {
  return "RIDARAZ without its window: furrow irrigation designs from gated pipe.\n\n" +
         CommandLineUsage() +
         "\n"
         "design IN OUT\n"
         "  Starts up as the window does, opens the design file IN as File > Open does,\n"
         "  returns to the input screen, runs a design on its survey exactly as the\n"
         "  Design menu does (survey completion included) and, when the run ends with\n"
         "  results shown, saves the design to OUT byte for byte as Save would. OUT is\n"
         "  written at exactly the path given, and that path is the file path recorded\n"
         "  inside it.\n"
         "\n"
         "  --kind N         the design: 1 planned, 2 constant slope, 3 dual slope,\n"
         "                   4 computer selected holes, 5 existing field\n"
         "                   (default: the kind recorded in IN, or 1 when it records none)\n"
         "  --pipe L|R       layflat tubing or rigid pipe (default: as recorded in IN)\n"
         "  --view complete|summary\n"
         "                   the results table shown and saved (default: complete)\n"
         "  --yes            answer Yes to every question (default: No)\n"
         "  --defaults FILE  the defaults file for the whole command; a FILE that does\n"
         "                   not exist counts as a missing defaults file (default: the\n"
         "                   defaults file the window reads)\n"
         "\n"
         "summary IN\n"
         "  Runs a design on IN exactly as design does, saves nothing, and prints the\n"
         "  run's figures to standard output as \"label: value\" lines: the design,\n"
         "  its points, the distribution uniformity, the inlet head, the highest and\n"
         "  lowest head with their stations, the furrow flow range, the calculated GPM\n"
         "  and the run's time. Exit status as for design (0: the run ended with\n"
         "  results).\n"
         "\n"
         "  --kind N, --pipe L|R, --defaults FILE   as for design\n"
         "\n"
         "report summary|complete|holes IN OUT.pdf\n"
         "  Opens the design file IN as File > Open does and prints its summary report,\n"
         "  complete design report or hole summary, as the File menu's print commands\n"
         "  do, into the PDF file OUT (US Letter, portrait). Needs no display. OUT\n"
         "  appears only when the whole report has been written.\n"
         "\n"
         "report profile IN OUT.pdf|OUT.png\n"
         "  Opens the design file IN as File > Open does and draws its pipe profile\n"
         "  plot, as the window's Profile Plot shows it: heights along the pipe (ground,\n"
         "  designed crown, water surface) and the furrow flows against their targets\n"
         "  with the low-quarter furrows marked. OUT.pdf: a page of US Letter turned\n"
         "  sideways; OUT.png: a picture of 1600 x 1000 pixels.\n"
         "\n"
         "  --defaults FILE  as for design\n"
         "\n"
         "export IN OUT.csv\n"
         "  Starts up as the window does, opens the design file IN as File > Open does\n"
         "  and writes the results table it shows to OUT.csv as File > Export Results\n"
         "  does: CSV (UTF-8, CR LF), the shown columns' titles, the table's rows, an\n"
         "  empty row, then the summary panel's figures as label,value rows.\n"
         "\n"
         "  --view complete|summary\n"
         "                   the results table exported (default: complete)\n"
         "  --defaults FILE  as for design\n"
         "\n"
         "--version\n"
         "  Prints the program's name and version.\n"
         "\n"
         "Every message box is written to standard error as one line, TITLE | TEXT\n"
         "(a line break inside a message is written as \\n); a question is written the\n"
         "same way before it is answered.\n"
         "\n"
         "Exit status: 0 results saved (design), figures printed (summary), report\n"
         "written (report) or table exported (export) to OUT; 1 the run ended without\n"
         "results, or IN holds no results to report or export (OUT is not written);\n"
         "2 usage error, IN cannot be read, OUT cannot be written (a file already there\n"
         "is left as it was), or report is not available in this build.\n";
}

// Load and activation run together in one Dispatch, in the order the window runs them, before any
// file is opened.
void StartUpForCommand(frmMain& f) {
  Dispatch(f, [&] {
    Form_Load(f);
    Form_Activate(f);
  });
}

// IN is stored as both the title and the path before the new-design reset and the open run in the
// same Dispatch. The result is only what OpenDesignFile returned.
bool OpenForCommand(frmMain& f, const std::string& in) {
  bool opened = false;
  Dispatch(f, [&] {
    f.ds.FileTitle = in;
    f.ds.FilePath = in;
    mnuFileNew_Click(f);
    opened = OpenDesignFile(f);
  });
  return opened;
}

// Steps must run in this order: start-up, table view, open, kind, pipe, run. The kind comes from
// --kind when nonzero, else from the file when IsKnownKind accepts it, else kPlannedDesign. For
// example, a file recording 0 with no --kind runs a planned design. runSeconds may be null.
// kExitResultsSaved here means only that results are shown; saving is left to the caller.
int RunDesignForCommand(frmMain& f, const DesignCommandLine& options, double* runSeconds) {
  StartUpForCommand(f);
  // As if the user had switched the results to the summary table earlier.
  if (options.summaryView) SetShownTable(f, ResultsTable::Summary);
  if (!OpenForCommand(f, options.in)) return kExitUsage;
  const int recordedKind = f.ds.DesignType;
  const int kind = options.kind != 0           ? options.kind
                   : IsKnownKind(recordedKind) ? recordedKind
                                               : kPlannedDesign;

  Dispatch(f, [&] { mnuWindowInfo_Click(f); });
  // With no --pipe neither handler is dispatched, so the pipe stays as the file set it.
  if (options.pipe == "L") Dispatch(f, [&] { mnuLayflatPipe_Click(f); });
  if (options.pipe == "R") Dispatch(f, [&] { mnuRigidPipe_Click(f); });

  // The time covers only the design run's Dispatch, not start-up or opening.
  const auto started = std::chrono::steady_clock::now();
  bool ran = Dispatch(f, [&] { RunDesignCommand(f, kind); });
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
  if (runSeconds) *runSeconds = taken.count();
  // A run counts only when Dispatch reports it ran, the results grid is visible, the design state
  // says OK and no cancel was requested; any failed check gives kExitRunStopped.
  bool resultsShown = ran && f.Grid2.Visible && f.ds.DesignOk && !f.ds.CancelRequested;
  if (!resultsShown) return kExitRunStopped;

  // The design's path becomes OUT for both design and summary runs. The summary run never saves.
  f.ds.FilePath = options.out;
  return kExitResultsSaved;
}

// A failed save maps to kExitUsage, matching the help's status 2 for an OUT that cannot be
// written.
int RunDesignCommandLine(frmMain& f, const DesignCommandLine& options) {
  const int status = RunDesignForCommand(f, options);
  if (status != kExitResultsSaved) return status;
  return SaveDesignTo(f, options.out) ? kExitResultsSaved : kExitUsage;
}

int RunSummaryCommandLine(frmMain& f, const DesignCommandLine& options, std::string& figures) {
  double seconds = 0;
  const int status = RunDesignForCommand(f, options, &seconds);
  if (status != kExitResultsSaved) return status;
  // Each figure becomes one "label: value" line appended to figures, which is not cleared first.
  for (const auto& [label, value] : FigureFields(FiguresOf(f.ds, seconds)))
    figures += label + ": " + value + "\n";
  return kExitResultsSaved;
}

}  // namespace rz
