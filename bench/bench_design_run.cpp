// A whole design run of each kind on the largest layout (a mile of pipe with a
// hole every foot: 5281 points), as the Design menu runs it: survey
// completion, the input checks, the points, the solves (and the slope search
// or hole selection) and the results table. The budget is 50 ms per run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/DesignCommands.h"
#include "bench/BenchWindow.h"

namespace {

using rz::test::TestWindow;

constexpr int kSurveyRows = 21;
constexpr int kStationStep = 264;  // 20 x 264 ft = one mile

// The largest layout as a user types it: every station with its elevation,
// the pipe, spacing, holes and mil only in the first row, carried down.
void TypeLargestSurvey(TestWindow& w) {
  for (int r = 1; r <= kSurveyRows; ++r) {
    const std::string station = std::to_string((r - 1) * kStationStep);
    if (r == 1) {
      w.Row(r, {"0", "100.00", "800", "1", "12", "1/8", "1", "10"});
    } else {
      w.Row(r, {station.c_str(), "100.00", "800", "", "", "1/8", "", ""});
    }
  }
  w.Info("1500", "2");
}

void BM_DesignRun(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  TestWindow w;
  TypeLargestSurvey(w);
  rz::RunDesignCommand(w.f, kind);
  if (!w.f.Grid2.Visible || !w.ds.DesignOk || w.ds.PointCount != 5281) {
    state.SkipWithError("the largest layout did not end with results");
    return;
  }
  for (auto _ : state) {
    rz::mnuWindowInfo_Click(w.f);
    rz::RunDesignCommand(w.f, kind);
    benchmark::DoNotOptimize(w.ds.CalcGpm);
  }
  state.SetLabel(std::to_string(w.ds.PointCount) + " points");
}
BENCHMARK(BM_DesignRun)
    ->ArgName("kind")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
