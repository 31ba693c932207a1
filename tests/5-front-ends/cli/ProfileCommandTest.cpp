// ridaraz-cli report profile: the profile plot of a saved design as a PNG
// picture or a PDF page, with the report command's exit statuses, and
// nothing left at OUT when the command fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliRun.h"
#include "app/CommandLine.h"
#include "fixtures/ResultsSamples.h"

namespace rz {
namespace {

using test::CliRun;
using test::HasPdfTools;
using test::HasPrintModule;
using test::kDesigns;
using test::Output;
using test::ReadBytes;
using test::RunCli;
using test::TempFolder;
using test::WriteBytes;

// Parsing only, without running the program: profile picks a PNG or a PDF from OUT's extension,
// matched without regard to case as "OUT.PNG" shows, and --defaults may follow the two files.
TEST(ProfileCommandArguments, TakesAPngOrAPdfByTheExtension) {
  using Action = ParsedCommandLine::Action;
  // Each accepted line is paired with the report.picture it must set; c.args[3] is OUT in every
  // case, since --defaults comes after it.
  const struct {
    std::vector<std::string> args;
    bool picture;
  } accepted[] = {
      {{"report", "profile", "in.PFD", "out.png"}, true},
      {{"report", "profile", "in.PFD", "OUT.PNG"}, true},
      {{"report", "profile", "in.PFD", "out.pdf", "--defaults", "d.VEL"}, false},
  };
  for (const auto& c : accepted) {
    ParsedCommandLine parsed = ParseCommandLine(c.args);
    ASSERT_EQ(parsed.action, Action::Report) << parsed.problem;
    EXPECT_EQ(parsed.report.kind, ReportKind::Profile);
    EXPECT_EQ(parsed.report.picture, c.picture) << c.args[3];
    EXPECT_EQ(parsed.report.out, c.args[3]);
  }
  // Refused lines are an unknown extension, a bare "png" with no name before it, a PNG asked of a
  // report other than profile, and a missing OUT; each must be a usage error that carries a
  // problem text.
  const std::vector<std::vector<std::string>> refused = {
      {"report", "profile", "in", "out.jpg"},
      {"report", "profile", "in", "png"},
      {"report", "summary", "in", "out.png"},
      {"report", "profile", "in"},
  };
  for (const auto& args : refused) {
    ParsedCommandLine parsed = ParseCommandLine(args);
    EXPECT_EQ(parsed.action, Action::UsageError) << args.back();
    EXPECT_FALSE(parsed.problem.empty());
  }
  // The help text must show both forms of OUT.
  EXPECT_NE(CommandLineHelp().find("report profile IN OUT.pdf|OUT.png"), std::string::npos);
}

// The width and height a PNG file's header gives, or 0 x 0.
std::pair<unsigned, unsigned> PngSize(const std::string& bytes) {
  // A PNG opens with this eight-byte signature, and its first chunk's type sits at offset 12; the
  // width and height follow at 16 and 20, so 24 bytes is the least a readable header needs.
  static const std::string kSignature = "\x89PNG\r\n\x1a\n";
  if (bytes.rfind(kSignature, 0) != 0 || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
    return {0, 0};
  // Folds four bytes most significant first: 00 00 06 40 gives 0x640, which is 1600.
  auto number = [&](size_t at) {
    unsigned value = 0;
    for (size_t i = at; i < at + 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return {number(16), number(20)};
}

// The real program runs for each results sample, in a fresh folder each time, once to a PNG and
// once to a PDF; the picture must be 1600 by 1000 pixels.
TEST(ProfileCommandProgram, WritesAPictureAndAPageOfEveryKind) {
  if (!HasPrintModule()) GTEST_SKIP() << "built without the Qt printing module";
  for (const test::ResultsSample& sample : test::kResultsSamples) {
    SCOPED_TRACE(sample.design);
    TempFolder folder;
    // With no defaults file, args ends in a space; the " plot.png" appended after it keeps OUT a
    // separate word either way.
    const std::string args = std::string(" ") + kDesigns + sample.design + " " +
                             (sample.defaults ? "--defaults " + kDesigns + sample.defaults : "");

    CliRun png = RunCli(folder, "report profile" + args + " plot.png");
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(png.err, "");
    EXPECT_EQ(PngSize(ReadBytes(folder / "plot.png")), std::make_pair(1600u, 1000u));

    CliRun pdf = RunCli(folder, "report profile" + args + " plot.pdf");
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(pdf.err, "");
    EXPECT_EQ(ReadBytes(folder / "plot.pdf").rfind("%PDF-", 0), 0u);
    // The pdfinfo and pdftotext checks run only where those tools are installed; without them each
    // sample stops at the PDF's signature.
    if (!HasPdfTools()) continue;
    // One page of US Letter turned sideways, with the plot's texts.
    const std::string info = Output(folder, "pdfinfo plot.pdf");
    // 792 x 612 is landscape, where the other reports' pages are the portrait 612 x 792.
    EXPECT_NE(info.find("792 x 612 pts (letter)"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    const std::string text = Output(folder, "pdftotext -raw plot.pdf -");
    for (const char* shown : {"Station (ft)", "Flow / target", "Head (ft)", "Inlet head =",
                              "Distribution Uniformity =", "Low-quarter furrows (DU)"}) {
      EXPECT_NE(text.find(shown), std::string::npos) << shown;
    }
  }
}

TEST(ProfileCommandProgram, FailuresLeaveOutAsItWas) {
  if (!HasPrintModule()) GTEST_SKIP() << "built without the Qt printing module";
  TempFolder folder;
  WriteBytes(folder / "plot.png", "an older picture");
  const std::string results = kDesigns + "s100r01-results.PFD";

  // A design saved without results is refused with kExitRunStopped.
  CliRun empty = RunCli(folder, "report profile " + kDesigns + "s100r01.PFD plot.png");
  EXPECT_EQ(empty.status, kExitRunStopped);
  EXPECT_EQ(empty.err, "RIDARAZ | The design holds no results: run a design and save it first.\n");

  // An IN that cannot be opened is a usage error, reported with the program's own file-open
  // message.
  CliRun missing = RunCli(folder, "report profile missing.PFD plot.png --defaults none.VEL");
  EXPECT_EQ(missing.status, kExitUsage);
  EXPECT_EQ(missing.err, "RIDARAZ | Error opening file!,   Error number 53\n");

  // folder.png is made a directory on each pass, so writing to it fails just as writing under a
  // missing folder does; each failure must name OUT exactly as given.
  for (const char* out : {"no/such/plot.png", "no/such/plot.pdf", "folder.png"}) {
    std::filesystem::create_directory(folder / "folder.png");
    CliRun unwritable = RunCli(folder, "report profile " + results + " " + out);
    EXPECT_EQ(unwritable.status, kExitUsage) << out;
    EXPECT_EQ(
        unwritable.err.rfind(std::string("RIDARAZ | The report cannot be written to ") + out, 0),
        0u)
        << unwritable.err;
  }
  // The directory survived, and the older picture at plot.png kept its bytes through every
  // failure.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.png"));
  EXPECT_EQ(ReadBytes(folder / "plot.png"), "an older picture");

  // A picture written whole replaces the older file and leaves nothing else.
  std::filesystem::remove(folder / "folder.png");
  CliRun written = RunCli(folder, "report profile " + results + " plot.png");
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(PngSize(ReadBytes(folder / "plot.png")), std::make_pair(1600u, 1000u));
  // Exactly one entry may remain, plot.png, so no other file written beside OUT is left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
    ++files;
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace rz
