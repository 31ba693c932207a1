// The profile plot of the largest design (a mile of pipe with a hole every
// foot, 5281 points, planned design run and shown), laid out and drawn 1600
// pixels wide as the window's panel and a PNG picture draw it. The budget is
// one frame, 16 ms.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "app/DesignCommands.h"
#include "desktop/printing/QtPlotCanvas.h"
#include "fixtures/LargestSurvey.h"
#include "fixtures/OffscreenGuiMain.h"
#include "results/ProfileLayout.h"
#include "results/ProfilePlot.h"

namespace {

using rz::test::TestWindow;

using rz::bench::RunLargestDesign;

constexpr int kWidth = 1600, kHeight = 1000;

// From the design state to pixels: the plot's data, its layout at 1600 x
// 1000 pixels, and the drawing with QPainter on an image.
void BM_ProfilePlotOfLargestDesignDrawn1600Wide(benchmark::State& state) {
  TestWindow w;
  if (!RunLargestDesign(w)) {
    state.SkipWithError("the largest design did not run");
    return;
  }
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    rz::QtPlotCanvas canvas(painter, image, QSizeF(kWidth, kHeight));
    rz::DrawProfilePlot(rz::MakeProfilePlot(w.f), canvas);
  }
}
BENCHMARK(BM_ProfilePlotOfLargestDesignDrawn1600Wide)->Unit(benchmark::kMillisecond);

// The core's share: the plot's data and its layout, without drawing.
void BM_ProfilePlotOfLargestDesignLaidOut1600Wide(benchmark::State& state) {
  TestWindow w;
  if (!RunLargestDesign(w)) {
    state.SkipWithError("the largest design did not run");
    return;
  }
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  rz::QtPlotCanvas canvas(painter, image, QSizeF(kWidth, kHeight));
  for (auto _ : state)
    benchmark::DoNotOptimize(rz::LayOutProfile(rz::MakeProfilePlot(w.f), canvas));
}
BENCHMARK(BM_ProfilePlotOfLargestDesignLaidOut1600Wide)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return rz::bench::RunBenchmarksOnOffscreenGui(argc, argv);
}
