// Saving and opening the largest design: a mile of pipe with a hole every foot
// (5281 points), planned design run and shown. The budget is 50 ms for each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/DesignCommands.h"
#include "files/DesignFile.h"
#include "files/FileCommands.h"
#include "fixtures/LargestSurvey.h"

namespace {

using rz::test::TestWindow;

using rz::bench::BenchFile;
using rz::bench::RunLargestDesign;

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

// The text Save would write, made in memory: what telling unsaved changes
// would cost if it made the whole text each time.
void BM_DesignFileTextOfLargestDesign(benchmark::State& state) {
  TestWindow w;
  if (!RunLargestDesign(w)) {
    state.SkipWithError("the largest design did not run");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(rz::DesignFileText(w.f));
}
BENCHMARK(BM_DesignFileTextOfLargestDesign)->Unit(benchmark::kMillisecond);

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
