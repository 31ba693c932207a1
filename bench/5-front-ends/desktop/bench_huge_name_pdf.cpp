// A design file whose Name item is 15 MB (under the 16 MB a design file may
// hold; the file keeps it whole): its complete design report printed into a
// PDF and its profile plot drawn into a PNG picture, as the command line's
// report command does. The budget is 1 s and 200 MB for each: the name is
// printed and drawn shortened, so neither grows with it. The counter peak_mb
// is the process's peak resident memory so far.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "desktop/printing/QtPdfPrinter.h"
#include "desktop/printing/QtPlotCanvas.h"
#include "files/FileCommands.h"
#include "fixtures/LargestSurvey.h"
#include "fixtures/OffscreenGuiMain.h"
#include "fixtures/TempFolder.h"
#include "fixtures/TestWindow.h"
#include "reports/PrintCommands.h"
#include "results/ProfileLayout.h"
#include "results/ProfilePlot.h"

namespace {

using rz::bench::BenchFile;
using rz::test::TestWindow;

constexpr size_t kNameBytes = size_t{15} << 20;

double PeakMegabytes() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The fixture design with results, its Name item 15 MB long, opened as File >
// Open opens it.
bool OpenDesignWithHugeName(TestWindow& w) {
  std::string bytes =
      rz::test::ReadBytes(std::string(RIDARAZ_FIXTURES) + "/designs/s100r01-results.PFD");
  // Line 1 is empty, line 2 the survey count, line 3 the name.
  const size_t nameLine = bytes.find("\r\n", 2) + 2;
  const size_t nameEnd = bytes.find("\r\n", nameLine);
  bytes.replace(nameLine, nameEnd - nameLine, "\"" + std::string(kNameBytes, 'N') + "\"");
  const std::string path = BenchFile("huge-name.PFD");
  rz::test::WriteBytes(path, bytes);
  w.ds.FileTitle = path;
  w.ds.FilePath = path;
  rz::mnuFileNew_Click(w.f);
  const bool opened = rz::OpenDesignFile(w.f);
  std::filesystem::remove(path);
  return opened && w.f.txtInfo[rz::kNameField].Text().size() == kNameBytes;
}

void BM_CompleteReportWithHugeNameToPdf(benchmark::State& state) {
  TestWindow w;
  if (!OpenDesignWithHugeName(w)) {
    state.SkipWithError("the design did not open");
    return;
  }
  const std::string path = BenchFile("huge-name.pdf");
  for (auto _ : state) {
    auto printer = rz::OpenPdfPrinter(QString::fromStdString(path), rz::LetterPortraitLayout());
    if (rz::PrintReport(w.f, rz::ReportKind::Complete, *printer))
      state.SkipWithError("the report stopped");
    printer->Finish();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.counters["peak_mb"] = PeakMegabytes();
  std::filesystem::remove(path);
}
BENCHMARK(BM_CompleteReportWithHugeNameToPdf)->Unit(benchmark::kMillisecond);

void BM_ProfilePlotWithHugeNameToPng(benchmark::State& state) {
  TestWindow w;
  if (!OpenDesignWithHugeName(w)) {
    state.SkipWithError("the design did not open");
    return;
  }
  const std::string path = BenchFile("huge-name.png");
  for (auto _ : state) {
    auto picture = rz::OpenPngPicture(QString::fromStdString(path), rz::kProfilePictureWidth,
                                      rz::kProfilePictureHeight, rz::kProfilePicturePixelsPerPoint);
    rz::DrawProfilePlot(rz::MakeProfilePlot(w.f), *picture);
    std::string problem;
    if (!picture->Save(problem)) state.SkipWithError(problem.c_str());
  }
  state.counters["peak_mb"] = PeakMegabytes();
  std::filesystem::remove(path);
}
BENCHMARK(BM_ProfilePlotWithHugeNameToPng)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return rz::bench::RunBenchmarksOnOffscreenGui(argc, argv);
}
