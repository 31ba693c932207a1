// A whole design run of each kind on the largest layout (a mile of pipe with a
// hole every foot: 5281 points), as the Design menu runs it: survey
// completion, the input checks, the points, the solves (and the slope search
// or hole selection) and the results table. The budget is 50 ms per run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/DesignCommands.h"
#include "fixtures/LargestSurvey.h"

namespace {

using rz::bench::SurveyTyping;
using rz::bench::TypeLargestSurvey;
using rz::test::TestWindow;

void BM_DesignRun(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  TestWindow w;
  // Typed as a user types it, the first row's pipe, spacing, holes and mil
  // carried down.
  TypeLargestSurvey(w.f, SurveyTyping::CarriedDown);
  rz::RunDesignCommand(w.f, kind);
  if (!w.f.Grid2.Visible || !w.ds.DesignOk || w.ds.PointCount != rz::bench::kLargestDesignPoints) {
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
