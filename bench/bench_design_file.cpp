// Saving and opening the largest design: a mile of pipe with a hole every foot
// (5281 points), planned design run and shown. The budget is 50 ms for each.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/DesignCommands.h"
#include "bench/BenchWindow.h"
#include "files/FileCommands.h"

namespace {

using rz::test::TestWindow;

constexpr int kSurveyRows = 21;
constexpr int kStationStep = 264;  // 20 x 264 ft = one mile

std::string BenchFile(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("ridaraz-bench-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

// A window showing the results of a planned design of the largest layout.
bool RunLargestDesign(TestWindow& w) {
  for (int r = 1; r <= kSurveyRows; ++r) {
    const std::string station = std::to_string((r - 1) * kStationStep);
    w.Row(r, {station.c_str(), "100.00", "800", "1", "12", "1/8", "1", "10"});
  }
  w.Info("1500", "2");
  w.platform.defaultAnswer = rz::MsgResult::Yes;
  w.platform.programFolder = BenchFile("no-program-folder");
  rz::RunDesignCommand(w.f, rz::kPlannedDesign);
  return w.f.Grid2.Visible && w.ds.PointCount >= 5281;
}

void BM_SaveLargestDesign(benchmark::State& state) {
  TestWindow w;
  if (!RunLargestDesign(w)) {
    state.SkipWithError("the largest design did not run");
    return;
  }
  const std::string path = BenchFile("save.PFD");
  for (auto _ : state) {
    if (!rz::SaveDesignTo(w.f, path)) state.SkipWithError("save failed");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveLargestDesign)->Unit(benchmark::kMillisecond);

// The whole File > Open: New, reading the file, and the results view.
void BM_OpenLargestDesign(benchmark::State& state) {
  const std::string path = BenchFile("open.PFD");
  {
    TestWindow w;
    if (!RunLargestDesign(w) || !rz::SaveDesignTo(w.f, path)) {
      state.SkipWithError("the largest design did not run");
      return;
    }
  }
  TestWindow w;
  w.platform.programFolder = BenchFile("no-program-folder");
  for (auto _ : state) {
    w.platform.openDialogAnswers.push_back(path);
    rz::mnuFileOpen_Click(w.f);
  }
  if (!w.platform.messages.empty()) state.SkipWithError(w.platform.messages[0].text.c_str());
  state.counters["points"] = w.ds.PointCount;
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenLargestDesign)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
