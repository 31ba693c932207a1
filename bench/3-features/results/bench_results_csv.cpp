// File > Export Results for the largest layout: the complete table of 5281
// points as CSV text, and written to a file as the command writes it (a
// temporary file, flushed to the disk, renamed over the target).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "fixtures/LargestDesign.h"
#include "results/CompleteTable.h"
#include "results/ResultsCsv.h"
#include "results/ResultsExport.h"

namespace {

using namespace rz;
using rz::bench::LargestDesign;

void BM_ResultsCsvText(benchmark::State& state) {
  LargestDesign d("L");
  Display_Complete_Design(d.f);
  for (auto _ : state)
    benchmark::DoNotOptimize(ResultsCsvText(d.f));
}
BENCHMARK(BM_ResultsCsvText)->Unit(benchmark::kMillisecond);

void BM_ExportResultsToFile(benchmark::State& state) {
  LargestDesign d("L");
  Display_Complete_Design(d.f);
  const std::string path =
      (std::filesystem::temp_directory_path() / "ridaraz-bench-export.csv").string();
  for (auto _ : state)
    benchmark::DoNotOptimize(ExportResultsTo(d.f, path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ExportResultsToFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
