// Filling the results grid for the largest layout: 5281 points, one watered
// furrow every foot over a mile. Part of the budget of a whole design run.
#include <benchmark/benchmark.h>

#include "fixtures/LargestDesign.h"
#include "form/ShownTable.h"
#include "results/CompleteTable.h"
#include "results/ResultsView.h"
#include "results/SummaryTable.h"

namespace {

using namespace rz;
using rz::bench::kLargestLayoutPoints;
using rz::bench::LargestDesign;

void BM_CompleteTable(benchmark::State& state, const char* pipeType) {
  LargestDesign d(pipeType);
  for (auto _ : state) {
    Display_Complete_Design(d.f);
    benchmark::DoNotOptimize(d.f.Grid2.TextMatrix(kLargestLayoutPoints, kResultsStationCol));
  }
}
BENCHMARK_CAPTURE(BM_CompleteTable, Layflat, "L")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompleteTable, RigidCircularGates, "R")->Unit(benchmark::kMillisecond);

void BM_SummaryTable(benchmark::State& state) {
  LargestDesign d("L");
  SetShownTable(d.f, ResultsTable::Summary);
  for (auto _ : state) {
    Display_Summary_Design(d.f);
    benchmark::DoNotOptimize(d.f.ds.SummaryValues[2]);
  }
}
BENCHMARK(BM_SummaryTable)->Unit(benchmark::kMillisecond);

// The whole results view as a design run ends with it.
void BM_DisplayDesign(benchmark::State& state) {
  LargestDesign d("L");
  for (auto _ : state)
    DisplayDesign(d.f);
}
BENCHMARK(BM_DisplayDesign)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
