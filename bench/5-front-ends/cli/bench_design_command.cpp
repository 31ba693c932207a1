// The whole `ridaraz-cli design` command in process on the largest layout (a
// mile of pipe with a hole every foot: 5281 points): a new window, start-up,
// opening the survey file, survey completion, the run, the results table and
// the save of the design file, written without the fsync of a real save (the
// disk's flush is not the program's work and varies too much to measure).
// The budget is 15 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "files/DesignFile.h"
#include "files/FileCommands.h"
#include "fixtures/LargestSurvey.h"

namespace {

using rz::bench::BenchFile;
using rz::bench::SurveyTyping;
using rz::bench::TypeLargestSurvey;
using rz::test::TestWindow;

// A defaults file as the command line is given one: Hazen C 140, orifice
// coefficient 0.65, station interval 100, the 1/16 in. hole.
constexpr const char kDefaultsFile[] =
    "100\r\n1/16\r\n0.65\r\n140\r\n1\r\n18\r\n1\r\n2\r\n13\r\nR\r\n1.75\r\nC\r\n1.2\r\n";

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The survey of the largest layout, saved before any run as a user saves a
// typed survey: every station with its elevation, the pipe, spacing, holes and
// mil in the first row only, carried down by survey completion.
bool WriteLargestSurvey(const std::string& path) {
  TestWindow w;
  TypeLargestSurvey(w.f, SurveyTyping::CarriedDown);
  w.ds.SurveyRows = rz::bench::kLargestSurveyRows;
  return rz::SaveDesignTo(w.f, path);
}

void BM_DesignCommand(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string in = BenchFile("survey.PFD");
  const std::string out = BenchFile("design.PFD");
  const std::string defaults = BenchFile("Default.VEL");
  WriteBytes(defaults, kDefaultsFile);
  if (!WriteLargestSurvey(in)) {
    state.SkipWithError("the survey file could not be written");
    return;
  }
  rz::DesignCommandLine options;
  options.in = in;
  options.out = out;
  options.kind = kind;
  options.yes = true;
  int points = 0;
  for (auto _ : state) {
    rz::ScriptedPlatform platform;
    platform.defaultsFile = defaults;
    platform.defaultAnswer = rz::MsgResult::Yes;
    auto form = std::make_unique<rz::frmMain>(platform);
    if (rz::RunDesignForCommand(*form, options) != rz::kExitResultsSaved) {
      state.SkipWithError("the largest layout did not end with results");
      break;
    }
    std::ofstream file(out, std::ios::binary);
    rz::WriteDesignFileBytes(*form, [&file](std::string_view piece) {
      file.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    points = form->ds.PointCount;
  }
  state.SetLabel(std::to_string(points) + " points");
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  std::filesystem::remove(defaults);
}
BENCHMARK(BM_DesignCommand)
    ->ArgName("kind")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
