/*
 * Tests ridaraz-cli in two ways. ParseCommandLine is called directly to check how design and
 * export arguments become a ParsedCommandLine or a usage error. The built program is run through
 * RunCli in temporary folders to check exit statuses, standard error texts and the files it
 * writes. Written files are compared with the fixture reference files and with the bytes the
 * window writes when the same design is opened, run and saved or exported through its menu
 * commands with scripted dialog answers. The summary command's printout is rebuilt from the
 * window's labels, panel and status bar after the same design command.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CliRun.h"
#include "app/DesignCommands.h"
#include "files/FileCommands.h"
#include "fixtures/LoadedWindow.h"
#include "form/ResultsViewIndices.h"
#include "results/ResultsExport.h"

namespace rz {
namespace {

using test::CliRun;
using test::kDesigns;
using test::LoadedWindow;
using test::ReadBytes;
using test::RunCli;
using test::TempFolder;

TEST(CommandLineArguments, ReadsTheDesignCommandAndItsOptions) {
  using Action = ParsedCommandLine::Action;
  // Options may sit between the positional arguments: --kind comes before out.DSD here, yet in and
  // out still land in design.in and design.out.
  ParsedCommandLine all =
      ParseCommandLine({"design", "in.PFD", "--kind", "3", "out.DSD", "--pipe", "R", "--view",
                        "summary", "--yes", "--defaults", "d.VEL"});
  ASSERT_EQ(all.action, Action::Design) << all.problem;
  EXPECT_EQ(all.design.in, "in.PFD");
  EXPECT_EQ(all.design.out, "out.DSD");
  EXPECT_EQ(all.design.kind, 3);
  EXPECT_EQ(all.design.pipe, "R");
  EXPECT_TRUE(all.design.summaryView);
  EXPECT_TRUE(all.design.yes);
  EXPECT_EQ(all.design.defaults, "d.VEL");

  // With no options, kind is 0, pipe is empty and both flags are off.
  ParsedCommandLine plain = ParseCommandLine({"design", "in", "out"});
  ASSERT_EQ(plain.action, Action::Design);
  EXPECT_EQ(plain.design.kind, 0);
  EXPECT_EQ(plain.design.pipe, "");
  EXPECT_FALSE(plain.design.summaryView);
  EXPECT_FALSE(plain.design.yes);
  EXPECT_EQ(ParseCommandLine({"--help"}).action, Action::Help);

  // Each list must give UsageError with a problem text. They cover a missing or extra positional
  // argument, an option with no value, a kind out of range or not a whole number, a lowercase pipe
  // letter, an unknown view, an empty defaults path, an unknown option and an unknown command.
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"design"},
      {"design", "in"},
      {"design", "in", "out", "extra"},
      {"design", "in", "out", "--kind"},
      {"design", "in", "out", "--kind", "6"},
      {"design", "in", "out", "--kind", "2.5"},
      {"design", "in", "out", "--kind", "x"},
      {"design", "in", "out", "--pipe", "l"},
      {"design", "in", "out", "--view", "both"},
      {"design", "in", "out", "--defaults", ""},
      {"design", "in", "out", "--quiet"},
      {"nonsense"},
  };
  for (const auto& args : wrong) {
    ParsedCommandLine parsed = ParseCommandLine(args);
    // The last argument labels a failure; the empty list streams "" because back() on it would
    // have no element.
    EXPECT_EQ(parsed.action, Action::UsageError) << (args.empty() ? "" : args.back());
    EXPECT_FALSE(parsed.problem.empty());
  }
}

TEST(CommandLineArguments, ReadsTheExportCommand) {
  using Action = ParsedCommandLine::Action;
  // --view may also come before the positional arguments.
  ParsedCommandLine summary =
      ParseCommandLine({"export", "--view", "summary", "in.PFD", "out.csv"});
  ASSERT_EQ(summary.action, Action::Export) << summary.problem;
  EXPECT_EQ(summary.exportTable.in, "in.PFD");
  EXPECT_EQ(summary.exportTable.out, "out.csv");
  EXPECT_TRUE(summary.exportTable.summaryView);
  ParsedCommandLine complete =
      ParseCommandLine({"export", "in.PFD", "out.csv", "--defaults", "d.VEL"});
  ASSERT_EQ(complete.action, Action::Export);
  EXPECT_FALSE(complete.exportTable.summaryView);
  EXPECT_EQ(complete.exportTable.defaults, "d.VEL");

  // --yes is accepted by design but rejected by export, and an empty input path is an error even
  // with an output given.
  const std::vector<std::vector<std::string>> wrong = {
      {"export"},
      {"export", "in.PFD"},
      {"export", "in.PFD", "out.csv", "more.csv"},
      {"export", "in.PFD", "out.csv", "--view"},
      {"export", "in.PFD", "out.csv", "--view", "both"},
      {"export", "in.PFD", "out.csv", "--yes"},
      {"export", "", "out.csv"},
      {"export", "in.PFD", "out.csv", "--defaults", ""},
  };
  for (const auto& args : wrong) {
    ParsedCommandLine parsed = ParseCommandLine(args);
    EXPECT_EQ(parsed.action, Action::UsageError) << args.back();
    EXPECT_FALSE(parsed.problem.empty());
  }
}

// --help and --version exit with 0 and leave standard error empty. Each malformed call exits with
// kExitUsage, and its standard error starts with the program name and a colon and includes the
// design usage line. This holds for an empty call, a missing output, a report with a .txt output
// and a kind of 9.
TEST(CommandLineProgram, HelpAndUsageErrors) {
  TempFolder folder;
  CliRun help = RunCli(folder, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("ridaraz-cli design IN OUT [--kind N] [--pipe L|R]"), std::string::npos);
  EXPECT_NE(help.out.find("ridaraz-cli report summary|complete|holes IN OUT.pdf"),
            std::string::npos);
  EXPECT_EQ(help.err, "");

  CliRun version = RunCli(folder, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "ridaraz-cli 1.1.1\n");
  EXPECT_EQ(version.err, "");

  for (const char* args :
       {"", "design in.PFD", "report summary in.PFD out.txt", "design in.PFD out.PFD --kind 9"}) {
    CliRun run = RunCli(folder, args);
    EXPECT_EQ(run.status, kExitUsage) << args;
    // rfind from position 0 returns 0 only when the text starts with the prefix.
    EXPECT_EQ(run.err.rfind("ridaraz-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("usage: ridaraz-cli design IN OUT"), std::string::npos);
  }
}

// A missing input and an output inside a folder that does not exist both exit with kExitUsage.
// Each prints the window's message as title, bar and text on one line.
TEST(CommandLineProgram, AnUnreadableInOrAnUnwritableOutExitsWithTwo) {
  TempFolder folder;
  CliRun missing = RunCli(folder, "design missing.PFD out.PFD --defaults none.VEL");
  EXPECT_EQ(missing.status, kExitUsage);
  EXPECT_EQ(missing.err, "RIDARAZ | Error opening file!,   Error number 53\n");

  CliRun unwritable = RunCli(folder, "design " + kDesigns +
                                         "s100r01.PFD no/such/folder/out.PFD --yes "
                                         "--defaults none.VEL");
  EXPECT_EQ(unwritable.status, kExitUsage);
  EXPECT_EQ(unwritable.err, "RIDARAZ | Error saving file, file not saved!  Error number  53\n");
}

TEST(CommandLineProgram, ARunWithoutResultsWritesNothingAndExitsWithOne) {
  TempFolder folder;
  // Gives up: the message's line break is written as backslash-n.
  CliRun gaveUp = RunCli(folder, "design " + kDesigns + "s100e03.PFD out.PFD --yes --defaults " +
                                     kDesigns + "s100e03.VEL");
  // The fixture's defaults make the solver give up, so the run stops before any file is written.
  EXPECT_EQ(gaveUp.status, kExitRunStopped);
  EXPECT_EQ(gaveUp.err,
            "Problem Calculating |                Station 0  Head 2   GPM = 247\\nCan not "
            "calculate, try reducing Hole Size or Pipe Diameter\n");
  // The hole-spacing question, answered No without --yes.
  CliRun refused = RunCli(
      folder, "design " + kDesigns + "s100e09.PFD out.PFD --defaults " + kDesigns + "s100e09.VEL");
  EXPECT_EQ(refused.status, kExitRunStopped);
  EXPECT_EQ(refused.err,
            "RIDARAZ | Your distance between holes at station 720 is greater than the distance "
            "between Station 700 and 720 is this ok?\n");
  // Both runs name out.PFD in the same folder, so this one check covers both.
  EXPECT_FALSE(std::filesystem::exists(folder / "out.PFD"));
}

// One fixture design for each design kind 1 to 5, with the defaults file it is run with, whether
// the summary view is chosen, and the extension of its reference results file.
struct SampleCase {
  const char* input;
  // Every summary case is checked with the window's Summary toggle caption set, so that both sides
  // choose the same view.
  const char* defaults;  // nullptr: none
  bool summary;
  int kind;
  const char* extension;
};
const SampleCase kSamples[] = {
    {"s100r01.PFD", nullptr, false, 1, ".PFD"},
    {"s100r09.CSD", nullptr, true, 2, ".CSD"},
    {"s100r17.DSD", "s100r17.VEL", false, 3, ".DSD"},
    {"s100r20.CSH", "s100r20.VEL", false, 4, ".CSH"},
    {"s100r18.XFD", "s100r18.VEL", true, 5, ".XFD"},
};

// Builds the option tail shared by the sample tests; for s100r09.CSD it is " --yes --defaults
// none.VEL --view summary".
std::string Options(const SampleCase& c) {
  std::string options = " --yes --defaults " + (c.defaults ? kDesigns + c.defaults : "none.VEL");
  return c.summary ? options + " --view summary" : options;
}

TEST(CommandLineProgram, SampleDesignsGiveTheReferenceFiles) {
  for (const SampleCase& c : kSamples) {
    TempFolder folder;
    // The first seven characters give the base name, e.g. "s100r17" from "s100r17.DSD", which
    // names both the output and the reference "s100r17-results.DSD".
    std::string base = std::string(c.input).substr(0, 7);
    // The reference files record "NAME.expected" as their file path.
    CliRun run =
        RunCli(folder, "design " + kDesigns + c.input + " " + base + ".expected" + Options(c));
    EXPECT_EQ(run.status, kExitResultsSaved) << c.input << ": " << run.err;
    EXPECT_EQ(ReadBytes(folder / (base + ".expected")),
              ReadBytes(kDesigns + base + "-results" + c.extension))
        << c.input;
  }
}

TEST(CommandLineProgram, WritesTheBytesTheWindowsDesignAndSaveWrite) {
  for (const SampleCase& c : kSamples) {
    // The window is loaded with the same defaults text the program reads, or with an empty one
    // when the case has none.
    LoadedWindow w(c.defaults ? ReadBytes(kDesigns + c.defaults) : "");
    const std::string out = w.folder / (std::string("out") + c.extension);
    CliRun run = RunCli(w.folder, "design " + kDesigns + c.input + " " + out + Options(c));
    ASSERT_EQ(run.status, kExitResultsSaved) << c.input << ": " << run.err;
    const std::string fromCommandLine = ReadBytes(out);
    // The program's file is removed so that Save As writes afresh to the same path, which keeps
    // any path recorded inside the two files equal.
    std::filesystem::remove(out);

    frmMain& f = w.f();
    // Yes to every question matches the program's --yes.
    w.platform.defaultAnswer = MsgResult::Yes;
    if (c.summary) f.cmdDesignToggle.Caption = "Summary";
    w.platform.openDialogAnswers.push_back(kDesigns + c.input);
    mnuFileOpen_Click(f);
    mnuWindowInfo_Click(f);
    // The window runs the same kind that Options leaves to the file, so both sides design alike.
    RunDesignCommand(f, c.kind);
    ASSERT_TRUE(f.Grid2.Visible.get()) << c.input;
    w.platform.saveDialogAnswers.push_back(out);
    mnuFileSaveAs_Click(f);
    EXPECT_EQ(ReadBytes(out), fromCommandLine) << c.input;
  }
}

TEST(CommandLineProgram, KindAndPipeOptionsOverrideTheFile) {
  TempFolder folder;
  CliRun run = RunCli(folder, "design " + kDesigns +
                                  "s100r01.PFD out.txt --kind 5 --pipe R --yes "
                                  "--defaults none.VEL");
  ASSERT_EQ(run.status, kExitResultsSaved) << run.err;
  std::vector<std::string> lines = LoadedWindow::Lines(ReadBytes(folder / "out.txt"));
  const size_t kindLine = 8 + 8 * 28;  // 28 survey rows
  EXPECT_EQ(lines[kindLine], "5");
  EXPECT_EQ(lines[kindLine + 15], ",\"out.txt\",\"R\"");
}

// The summary command's figures are the ones the window shows after the same
// design command: the uniformity line, the summary panel and the status bar.
TEST(CommandLineProgram, SummaryPrintsTheFiguresTheWindowShowsForEveryKind) {
  for (const SampleCase& c : kSamples) {
    SCOPED_TRACE(c.input);
    LoadedWindow w(c.defaults ? ReadBytes(kDesigns + c.defaults) : "");
    std::string options = " --defaults " + (c.defaults ? kDesigns + c.defaults : "none.VEL");
    CliRun run = RunCli(w.folder, "summary " + kDesigns + c.input + options);
    // A run that asks the spacing question gets No, as design without --yes.
    if (run.status == kExitRunStopped) {
      EXPECT_EQ(run.out, "");
      continue;
    }
    ASSERT_EQ(run.status, kExitResultsSaved) << run.err;

    frmMain& f = w.f();
    w.platform.openDialogAnswers.push_back(kDesigns + c.input);
    mnuFileOpen_Click(f);
    mnuWindowInfo_Click(f);
    RunDesignCommand(f, c.kind);
    ASSERT_TRUE(f.Grid2.Visible.get());
    // Reads a summary panel label's caption by its PanelValue index.
    auto panel = [&](PanelValue value) { return f.frmDisplayLbl[value].Caption.get(); };
    // The uniformity figure is the label caption after its fixed prefix.
    const std::string uniformity =
        f.lblEffic.Caption.get().substr(std::string("Distribution Uniformity = ").size());
    const std::string status = f.Window.StatusText.get();
    // The design name is the status text up to its first colon.
    const std::string expected =
        "Design: " + status.substr(0, status.find(':')) + "\n" +
        "Points: " + std::to_string(f.ds.PointCount) + "\n" +
        "Distribution uniformity: " + uniformity + " %\n" +
        "Inlet head: " + f.Grid2.TextMatrix(1, kResultsHeadCol) + " ft\n" +
        "Highest head: " + panel(kHighestHead) + " ft at station " + panel(kMaxHeadStation) + "\n" +
        "Lowest head: " + panel(kLowestHead) + " ft at station " + panel(kLowHeadStation) + "\n" +
        "Furrow flow: " + panel(kMinFurrowFlow) + " to " + panel(kMaxFurrowFlow) + " GPM\n" +
        "Calculated GPM: " + panel(kCalculatedGpm) + "\n";
    ASSERT_EQ(run.out.substr(0, expected.size()), expected);
    // After the figures comes a Run time line; only its start position is checked.
    EXPECT_EQ(run.out.rfind("Run time: ", expected.size()), expected.size());
    EXPECT_EQ(run.err, "");
  }
}

// A stopped run, a missing input, --yes (which summary rejects), an output argument and no input
// each print nothing to standard output and something to standard error, with the listed status.
TEST(CommandLineProgram, SummaryWithoutResultsOrWithWrongArgumentsPrintsNoFigures) {
  TempFolder folder;
  const struct {
    std::string args;
    int status;
  } cases[] = {
      {"summary " + kDesigns + "s100e03.PFD --defaults " + kDesigns + "s100e03.VEL",
       kExitRunStopped},
      {"summary missing.PFD --defaults none.VEL", kExitUsage},
      {"summary " + kDesigns + "s100r01.PFD --yes", kExitUsage},
      {"summary " + kDesigns + "s100r01.PFD out.PFD", kExitUsage},
      {"summary", kExitUsage},
  };
  for (const auto& c : cases) {
    CliRun run = RunCli(folder, c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err, "") << c.args;
  }
}

TEST(CommandLineProgram, ExportWritesTheTableFileOpenShowsAsFileExportResultsDoes) {
  for (const char* view : {"complete", "summary"}) {
    LoadedWindow w;
    const std::string out = w.folder / "table.csv";
    CliRun run = RunCli(w.folder, "export " + kDesigns + "s100r17-results.DSD " + out + " --view " +
                                      view + " --defaults none.VEL");
    // Export of a file that already holds results exits with 0 and writes no error text.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    // view is a const char*, so it is compared as a std::string rather than by pointer.
    if (view == std::string("summary")) w.f().cmdDesignToggle.Caption = "Summary";
    w.platform.openDialogAnswers.push_back(kDesigns + "s100r17-results.DSD");
    mnuFileOpen_Click(w.f());
    const std::string fromWindow = w.folder / "window.csv";
    w.platform.saveDialogAnswers.push_back(fromWindow);
    mnuExportResults_Click(w.f());
    // The window's export of the same opened file, in the same view, must give the same bytes.
    EXPECT_EQ(ReadBytes(out), ReadBytes(fromWindow)) << view;
  }
}

TEST(CommandLineProgram, ExportOfNoResultsOrToNowhereLeavesNothingAtOut) {
  TempFolder folder;
  CliRun noResults =
      RunCli(folder, "export " + kDesigns + "s100r01.PFD out.csv --defaults none.VEL");
  // A design file without results exits with 1 rather than kExitRunStopped and says that results
  // must be run and saved first.
  EXPECT_EQ(noResults.status, 1);
  EXPECT_EQ(noResults.err,
            "RIDARAZ | The design holds no results: run a design and save it first.\n");

  CliRun missing = RunCli(folder, "export missing.PFD out.csv");
  EXPECT_EQ(missing.status, kExitUsage);
  EXPECT_EQ(missing.err, "RIDARAZ | Error opening file!,   Error number 53\n");

  CliRun unwritable =
      RunCli(folder, "export " + kDesigns + "s100r01-results.PFD no/such/folder/out.csv");
  EXPECT_EQ(unwritable.status, kExitUsage);
  EXPECT_EQ(unwritable.err.rfind("RIDARAZ | The results were not exported: the file "
                                 "\"no/such/folder/out.csv\"",
                                 0),
            0u)
      << unwritable.err;
  // Nothing is left in the folder: no output from these runs, and RunProgram removes its own
  // capture files.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

  CliRun usage = RunCli(folder, "export " + kDesigns + "s100r01-results.PFD");
  // A missing output prints export's own usage line.
  EXPECT_EQ(usage.status, kExitUsage);
  EXPECT_NE(usage.err.find("ridaraz-cli export IN OUT.csv [--view complete|summary]"),
            std::string::npos);
}

}  // namespace
}  // namespace rz
