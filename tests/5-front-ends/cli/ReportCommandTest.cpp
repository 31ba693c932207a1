/*
 * Tests the report command for its summary, complete and holes PDFs: how its arguments parse,
 * which libraries the program links, and what the running program writes. The content check runs
 * the real program, then loads the same design into a window fixture and prints the same report to
 * a RecordingPrinter. Every word printed there must appear, in order, in the PDF's text. Failure
 * cases check the exit statuses and that an older OUT keeps its bytes. The last test calls
 * RunReportCommandLine directly and swaps PDF output for a recording printer through
 * ReportOutputs.
 */
#include "app/ReportCommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "CliRun.h"
#include "app/CommandLine.h"
#include "files/FileCommands.h"
#include "fixtures/LoadedWindow.h"
#include "fixtures/RecordingPrinter.h"
#include "fixtures/ResultsSamples.h"
#include "form/frmMain.h"
#include "scripted/ScriptedPlatform.h"

namespace rz {
namespace {

using test::CliRun;
using test::HasPdfTools;
using test::HasPrintModule;
using test::kDesigns;
using test::LoadedWindow;
using test::Output;
using test::ReadBytes;
using test::RecordingPrinter;
using test::RunCli;
using test::TempFolder;
using test::WriteBytes;

// Splits on any run of whitespace, so the PDF's line breaks and spacing need not match the printed
// texts.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

// --defaults may come before the report kind as well as after the files; with none given, defaults
// stays empty.
TEST(ReportCommandArguments, ReadsTheReportItsFilesAndTheDefaults) {
  using Action = ParsedCommandLine::Action;
  ParsedCommandLine holes = ParseCommandLine({"report", "holes", "in.CSH", "out.PDF"});
  ASSERT_EQ(holes.action, Action::Report) << holes.problem;
  EXPECT_EQ(holes.report.kind, ReportKind::Holes);
  EXPECT_EQ(holes.report.in, "in.CSH");
  EXPECT_EQ(holes.report.out, "out.PDF");
  EXPECT_EQ(holes.report.defaults, "");
  ParsedCommandLine summary =
      ParseCommandLine({"report", "--defaults", "d.VEL", "summary", "in", "o.pdf"});
  ASSERT_EQ(summary.action, Action::Report) << summary.problem;
  EXPECT_EQ(summary.report.kind, ReportKind::Summary);
  EXPECT_EQ(summary.report.defaults, "d.VEL");
  EXPECT_EQ(ParseCommandLine({"report", "complete", "in", "o.pdf"}).report.kind,
            ReportKind::Complete);

  // Refused: a missing kind or file, an extra word, an unknown kind, an OUT that is not a PDF or
  // is only "pdf", an empty IN, --yes, which report does not take, and --defaults with no value.
  const std::vector<std::vector<std::string>> wrong = {
      {"report"},
      {"report", "summary", "in"},
      {"report", "summary", "in", "out.pdf", "extra"},
      {"report", "profiles", "in", "out.pdf"},
      {"report", "summary", "in", "out.txt"},
      {"report", "summary", "in", "pdf"},
      {"report", "summary", "", "out.pdf"},
      {"report", "summary", "in", "out.pdf", "--yes"},
      {"report", "summary", "in", "out.pdf", "--defaults"},
  };
  for (const auto& args : wrong) {
    ParsedCommandLine parsed = ParseCommandLine(args);
    EXPECT_EQ(parsed.action, Action::UsageError) << args.back();
    EXPECT_FALSE(parsed.problem.empty());
  }
}

// ldd lists the libraries the program links; its output must not be empty and must not name any Qt
// library.
TEST(ReportCommandProgram, TheDesignCommandLoadsNoQtLibrary) {
  TempFolder folder;
  std::string libraries = Output(folder, "ldd '" RIDARAZ_CLI "'");
  ASSERT_NE(libraries, "") << "ldd could not read the program";
  EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;
}

// A copy of the program standing alone in a temporary folder must refuse report as not available,
// exit with kExitUsage and write no out.pdf.
TEST(ReportCommandProgram, WithoutThePrintingModuleReportIsNotAvailable) {
  TempFolder folder;
  const std::string alone = folder / "ridaraz-cli";
  std::filesystem::copy_file(RIDARAZ_CLI, alone);
  CliRun run =
      test::RunProgram(folder, alone, "report summary " + kDesigns + "s100r01-results.PFD out.pdf");
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_EQ(run.err.rfind("ridaraz-cli: the report command is not available", 0), 0u) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "out.pdf"));
}

const std::pair<const char*, ReportKind> kReports[] = {
    {"summary", ReportKind::Summary},
    {"complete", ReportKind::Complete},
    {"holes", ReportKind::Holes},
};

// Every word the report code prints for the design, in the order printed,
// but for the headers of later pages: the PDF's own text metrics may break its
// pages after other rows than the recording printer's do.
// The title the report gives its output goes to *title.
std::vector<std::string> PrintedWords(const test::ResultsSample& sample, ReportKind kind,
                                      std::string* title = nullptr) {
  // On pages after the first, texts drawn above this y are page headers and are skipped; the holes
  // report's header reaches lower.
  const double laterPageBodyTop = kind == ReportKind::Holes ? 2.45 : 2.25;
  // The defaults file's text goes to the fixture, or an empty text when the sample has none.
  LoadedWindow w(sample.defaults ? ReadBytes(kDesigns + sample.defaults) : "");
  w.f().ds.FileTitle = w.f().ds.FilePath = kDesigns + sample.design;
  mnuFileNew_Click(w.f());
  EXPECT_TRUE(OpenDesignFile(w.f())) << sample.design;
  RecordingPrinter printer;
  // PrintReport returns an empty optional when it printed without a problem.
  EXPECT_FALSE(PrintReport(w.f(), kind, printer).has_value());
  if (title) *title = printer.Title();
  std::vector<std::string> words;
  for (const auto& call : printer.Texts()) {
    // Headers of later pages are dropped, because the PDF may break pages after other rows than
    // the recording printer does.
    if (call.page > 1 && call.y < laterPageBodyTop) continue;
    for (const std::string& word : Words(call.text))
      words.push_back(word);
  }
  return words;
}

TEST(ReportCommandProgram, PdfsOfEveryKindHoldEveryTextTheReportPrints) {
  if (!HasPrintModule()) GTEST_SKIP() << "built without the Qt printing module";
  if (!HasPdfTools()) GTEST_SKIP() << "needs pdftotext and pdfinfo (poppler-utils)";
  for (const test::ResultsSample& sample : test::kResultsSamples) {
    for (const auto& [name, kind] : kReports) {
      SCOPED_TRACE(std::string(sample.design) + " " + name);
      TempFolder folder;
      // A sample without defaults is given none.VEL, a name absent from the folder, so that run,
      // like PrintedWords with its empty text, has no defaults.
      const std::string defaults = sample.defaults ? kDesigns + sample.defaults : "none.VEL";
      CliRun run = RunCli(folder, std::string("report ") + name + " " + kDesigns + sample.design +
                                      " out.pdf --defaults " + defaults);
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.err, "");
      const std::string info = Output(folder, "pdfinfo out.pdf");
      // Portrait US Letter.
      EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos);

      // The PDF's text, in the order drawn, holds the report's words in order.
      std::vector<std::string> inPdf = Words(Output(folder, "pdftotext -raw out.pdf -"));
      std::string title;
      std::vector<std::string> printed = PrintedWords(sample, kind, &title);
      // Its metadata name the report, the design and the program.
      EXPECT_NE(("\n" + info).find("\nTitle:           " + title + "\n"), std::string::npos)
          << info;
      EXPECT_NE(title.find(" - "), std::string::npos) << title;
      EXPECT_NE(info.find("\nCreator:         RIDARAZ 1.1.1\n"), std::string::npos) << info;
      // A floor on the count, so a print that drew almost nothing cannot pass the order check.
      ASSERT_GT(printed.size(), 40u);
      // Each printed word is searched for after the previous match, so the PDF may hold extra
      // words but must hold the printed ones in order: printed {A, B} passes against {A, X, B} and
      // fails against {B, A}.
      size_t at = 0;
      for (const std::string& word : printed) {
        while (at < inPdf.size() && inPdf[at] != word)
          ++at;
        ASSERT_LT(at, inPdf.size()) << "missing from the PDF: " << word;
        ++at;
      }
    }
  }
}

TEST(ReportCommandProgram, NoResultsUnreadableInAndUnwritableOutLeaveOutAlone) {
  if (!HasPrintModule()) GTEST_SKIP() << "built without the Qt printing module";
  TempFolder folder;
  WriteBytes(folder / "out.pdf", "an older report");

  CliRun empty = RunCli(folder, "report summary " + kDesigns + "s100r01.PFD out.pdf");
  EXPECT_EQ(empty.status, kExitRunStopped);
  EXPECT_EQ(empty.err, "RIDARAZ | The design holds no results: run a design and save it first.\n");

  CliRun missing = RunCli(folder, "report holes missing.PFD out.pdf --defaults none.VEL");
  EXPECT_EQ(missing.status, kExitUsage);
  EXPECT_EQ(missing.err, "RIDARAZ | Error opening file!,   Error number 53\n");
  // Neither failure touched the older report.
  EXPECT_EQ(ReadBytes(folder / "out.pdf"), "an older report");

  CliRun unwritable =
      RunCli(folder, "report complete " + kDesigns + "s100r01-results.PFD no/such/out.pdf");
  EXPECT_EQ(unwritable.status, kExitUsage);
  EXPECT_EQ(unwritable.err.rfind("RIDARAZ | The report cannot be written to no/such/out.pdf", 0),
            0u)
      << unwritable.err;

  // A report written whole replaces the older file and leaves nothing else.
  CliRun written = RunCli(folder, "report complete " + kDesigns + "s100r01-results.PFD out.pdf");
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(ReadBytes(folder / "out.pdf").rfind("%PDF-", 0), 0u);
  // Only out.pdf may remain in the folder.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
    ++files;
  EXPECT_EQ(files, 1);
}

// The command's own steps on a recording printer: the report code of the
// print commands, one document, and the output finished.
TEST(ReportCommand, PrintsOneDocumentThroughTheReportCode) {
  ScriptedPlatform platform;
  platform.programFolder = "/nonexistent/ridaraz-test-program-folder";
  frmMain f(platform);
  std::vector<RecordingPrinter::Call> calls;
  std::string openedAt;
  // A holes report of a saved .CSH results file, to out.pdf, with no defaults file.
  ReportCommandLine options{ReportKind::Holes, kDesigns + "s100r20-results.CSH", "out.pdf", ""};
  ReportOutputs outputs;
  // Stands in for PDF output: records the path asked for and returns a RecordingPrinter whose
  // onCall copies every call into calls; the orientation is ignored.
  outputs.openPdf = [&](const std::string& path, PaperOrientation) {
    openedAt = path;
    auto printer = std::make_unique<RecordingPrinter>();
    printer->onCall = [&](const RecordingPrinter::Call& call) { calls.push_back(call); };
    return printer;
  };
  int status = RunReportCommandLine(f, options, outputs);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(openedAt, "out.pdf");
  // The last two calls must be EndDoc and then Finish, so the one document is ended before the
  // output is finished; the first call is the "Page 1" text, and no message was shown.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().kind, RecordingPrinter::Call::Kind::Finish);
  EXPECT_EQ(calls[calls.size() - 2].kind, RecordingPrinter::Call::Kind::EndDoc);
  EXPECT_EQ(calls[0].text, "Page 1");
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace rz
