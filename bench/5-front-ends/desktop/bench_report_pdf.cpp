// The complete design report of the largest design (a mile of pipe with a hole
// every foot, 5281 points, planned design run and shown: 106 pages) printed
// into a PDF file, as the command line's report command does. The budget is
// 150 ms of CPU. Measured on the 2-core machine: 344 ms of CPU and 803 kB
// with every cell text shaped and measured on its own and the rules drawn
// after every row; 122 ms and 283 kB with the line height from the font, each
// distinct text laid out once, the texts sent as runs of glyphs and each
// page's rules drawn once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/DesignCommands.h"
#include "desktop/printing/QtPdfPrinter.h"
#include "fixtures/LargestSurvey.h"
#include "fixtures/OffscreenGuiMain.h"
#include "reports/PrintCommands.h"

namespace {

using rz::test::TestWindow;

using rz::bench::BenchFile;
using rz::bench::RunLargestDesign;

void PrintLargestDesign(benchmark::State& state, rz::ReportKind kind) {
  TestWindow w;
  if (!RunLargestDesign(w)) {
    state.SkipWithError("the largest design did not run");
    return;
  }
  const std::string path = BenchFile("report.pdf");
  for (auto _ : state) {
    auto printer = rz::OpenPdfPrinter(QString::fromStdString(path), rz::LetterPortraitLayout());
    if (rz::PrintReport(w.f, kind, *printer)) state.SkipWithError("the report stopped");
    printer->Finish();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_CompleteReportOfLargestDesignToPdf(benchmark::State& state) {
  PrintLargestDesign(state, rz::ReportKind::Complete);
}
BENCHMARK(BM_CompleteReportOfLargestDesignToPdf)->Unit(benchmark::kMillisecond);

void BM_SummaryReportOfLargestDesignToPdf(benchmark::State& state) {
  PrintLargestDesign(state, rz::ReportKind::Summary);
}
BENCHMARK(BM_SummaryReportOfLargestDesignToPdf)->Unit(benchmark::kMillisecond);

void BM_HoleSummaryOfLargestDesignToPdf(benchmark::State& state) {
  PrintLargestDesign(state, rz::ReportKind::Holes);
}
BENCHMARK(BM_HoleSummaryOfLargestDesignToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return rz::bench::RunBenchmarksOnOffscreenGui(argc, argv);
}
