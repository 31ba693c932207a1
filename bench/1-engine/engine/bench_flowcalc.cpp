// The solver's cost per point and pass on the largest layout (a mile of pipe
// with a hole every foot: 5281 points), against a bare loop that does the same
// square root and powers per point and nothing else. Prints both and their
// ratio; the budget is 1.5.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ComputationPoints.h"
#include "engine/FlowSolver.h"
#include "fixtures/EngineDesign.h"

namespace {

using rz::test::EngineDesign;

constexpr int kSurveyRows = 21;
constexpr int kStationStep = 264;  // 20 x 264 ft = one mile
constexpr const char* kPointTimeCounter = "time_per_point";

// Builds the largest layout: watered from the inlet, 1/8 in. holes at every
// foot, 12 in. pipe, 1500 GPM at 2 ft.
void BuildLargestLayout(EngineDesign& w) {
  for (int r = 1; r <= kSurveyRows; ++r) {
    const std::string station = std::to_string((r - 1) * kStationStep);
    w.Row(r, {station.c_str(), "100.00", "800", "1", "12", "1/8", "1", "10"});
  }
  w.ds.SurveyRows = kSurveyRows;
  w.Info("1500", "2");
  w.Kind(rz::kPlannedDesign);
  rz::CalCrownDist(w.in, w.ds);
  rz::CalStations(w.ds);
  rz::CalHoleStation(w.in, w.ds);
  rz::CalCrownElev(w.in, w.ds);
  rz::FlowRatio(w.in, w.ds, w.hooks);
}

// Points marched by one solve: every pass yields at all points but those
// whose index is a multiple of 10.
double PointStepsOfOneSolve(EngineDesign& w) {
  const int n = w.ds.PointCount;
  w.hooks.letEventsRunCount = 0;
  rz::FlowCalc(w.in, w.ds, w.hooks);
  if (!w.ds.FlowStatus) std::fprintf(stderr, "the benchmark layout did not converge\n");
  return static_cast<double>(w.hooks.letEventsRunCount) * n / (n - n / 10);
}

void BM_FlowCalc(benchmark::State& state) {
  EngineDesign w;
  BuildLargestLayout(w);
  const double steps = PointStepsOfOneSolve(w);
  for (auto _ : state) {
    rz::FlowCalc(w.in, w.ds, w.hooks);
    benchmark::DoNotOptimize(w.ds.CalcGpm);
  }
  state.counters["points"] = steps;
  state.counters[kPointTimeCounter] =
      benchmark::Counter(steps * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FlowCalc)->Unit(benchmark::kMillisecond);

// The same march with nothing but its arithmetic: the orifice square root at
// every hole and the two Hazen-Williams powers at every point.
void BM_BareLoop(benchmark::State& state) {
  EngineDesign w;
  BuildLargestLayout(w);
  const double steps = PointStepsOfOneSolve(w);
  const rz::DesignState& ds = w.ds;
  const int n = ds.PointCount;
  const int passes = static_cast<int>(std::lround(steps / n));
  std::vector<float> head(static_cast<size_t>(n) + 1, 2.0f);
  const double hazen = 0.2083 * std::pow(100.0 / ds.HazenC, 1.852);
  for (auto _ : state) {
    for (int pass = 0; pass < passes; ++pass) {
      double q = 0;
      for (int i = n; i >= 1; --i) {
        if (ds.HoleDia[i] > 0) {
          q += ds.HoleArea[i] * std::sqrt(64.4 * head[i]) * 448.8 * ds.OrificeCoef;
        }
        const double length = ds.PointStation[i] - ds.PointStation[i - 1];
        const double hf =
            length * (hazen * std::pow(q, 1.852) / std::pow(ds.PipeDia[i], 4.866)) / 100;
        head[i - 1] = static_cast<float>(head[i] + hf);
      }
      head[n] = 2.0f;
      benchmark::DoNotOptimize(head.data());
    }
  }
  state.counters["points"] = passes * static_cast<double>(n);
  state.counters[kPointTimeCounter] =
      benchmark::Counter(passes * static_cast<double>(n) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);

// The console report, then the time per point of each and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      auto counter = run.counters.find(kPointTimeCounter);
      if (counter == run.counters.end()) continue;
      // With repetitions the median stands for the benchmark.
      std::string name = run.benchmark_name();
      const std::string median = "_median";
      const bool isMedian = name.size() > median.size() &&
                            name.compare(name.size() - median.size(), median.size(), median) == 0;
      if (isMedian) name.resize(name.size() - median.size());
      if (isMedian || !medians_.count(name)) perPoint_[name] = counter->second.value;
      if (isMedian) medians_.insert(name);
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto solver = perPoint_.find("BM_FlowCalc"), bare = perPoint_.find("BM_BareLoop");
    if (solver == perPoint_.end() || bare == perPoint_.end() || bare->second <= 0) return;
    std::printf("FlowCalc per point and pass: %.1f ns\n", solver->second * 1e9);
    std::printf("bare loop per point:         %.1f ns\n", bare->second * 1e9);
    std::printf("ratio: %.2f (budget 1.5)\n", solver->second / bare->second);
  }

 private:
  std::map<std::string, double> perPoint_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
