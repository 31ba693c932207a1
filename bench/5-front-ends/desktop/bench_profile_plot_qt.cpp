// The profile plot of the largest design (a mile of pipe with a hole every
// foot, 5281 points, planned design run and shown), laid out and drawn 1600
// pixels wide as the window's panel and a PNG picture draw it. The budget is
// one frame, 16 ms. The pointer's readout over that plot on screen (the
// figures read and the panel painted again with its crosshair), and the
// survey plot of a 318-row survey as the input screen makes it after a cell
// is left, made and drawn: 5 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <string>

#include "app/DesignCommands.h"
#include "desktop/plot/ProfilePlotView.h"
#include "desktop/printing/QtPlotCanvas.h"
#include "fixtures/LargestSurvey.h"
#include "results/ProfileLayout.h"
#include "results/ProfilePlot.h"
#include "results/ProfileReadout.h"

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

// The pointer moving over the docked plot of the largest design: each step
// reads the nearest point's figures and paints the panel with the crosshair
// and the readout, as a mouse move does.
void BM_ProfilePointerReadoutOverLargestDesign(benchmark::State& state) {
  TestWindow w;
  if (!RunLargestDesign(w)) {
    state.SkipWithError("the largest design did not run");
    return;
  }
  rz::qt::ProfilePlotView view;
  view.SetReader([&](double station) { return rz::ReadProfileAt(w.f, station); });
  view.SetPlot(rz::MakeProfilePlot(w.f));
  view.resize(kWidth, kHeight / 2);
  view.show();
  view.repaint();
  const rz::ProfileFrame& frame = view.Frame();
  const double left = frame.built.area.left + 1, width = frame.built.area.width - 2;
  const double y = frame.flows.area.top + frame.flows.area.height / 2;
  // The panel painted as the screen paints it, into an image of its size.
  QImage shown(view.size(), QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    const QPointF at(left + width * ((step++ * 37) % 1000) / 1000.0, y);
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    view.render(&shown);
  }
  if (!view.Crosshair()) state.SkipWithError("the pointer read nothing");
}
BENCHMARK(BM_ProfilePointerReadoutOverLargestDesign)->Unit(benchmark::kMillisecond);

constexpr int kSurveyRows = 318;
constexpr double kSurveyRowStep = 16.6;

// A survey of 318 rows as typed on the input screen: a field falling with
// small bumps, a hole size every row changing every 20 rows, a smaller pipe from
// the middle on.
void TypeLongSurvey(rz::frmMain& f) {
  const char* sizes[] = {"1/2", "5/8", "3/4"};
  for (int r = 1; r <= kSurveyRows; ++r) {
    const double station = (r - 1) * kSurveyRowStep;
    f.Grid1.SetTextMatrix(r, rz::kStationCol, std::to_string(static_cast<int>(station)));
    // A field falling 0.2 ft per 100 ft with bumps of a tenth of a foot.
    const double height = 100 - 0.002 * station + 0.05 * std::sin(r * 0.7);
    f.Grid1.SetTextMatrix(r, rz::kElevationCol, std::to_string(height));
    f.Grid1.SetTextMatrix(r, rz::kFurrowLengthCol, "800");
    f.Grid1.SetTextMatrix(r, rz::kPipeDiaCol, r <= kSurveyRows / 2 ? "12" : "10");
    f.Grid1.SetTextMatrix(r, rz::kHoleSizeCol, sizes[(r / 20) % 3]);
  }
}

// The survey plot made from the grid and drawn at the panel's size.
void BM_SurveyPlotOf318RowsMadeAndDrawn(benchmark::State& state) {
  TestWindow w;
  TypeLongSurvey(w.f);
  QImage image(kWidth, kHeight / 2, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    rz::QtPlotCanvas canvas(painter, image, QSizeF(image.size()));
    rz::DrawProfilePlot(rz::MakeSurveyPlot(w.f), canvas);
  }
}
BENCHMARK(BM_SurveyPlotOf318RowsMadeAndDrawn)->Unit(benchmark::kMillisecond);

// The core's share of it: the plot made from the grid and laid out.
void BM_SurveyPlotOf318RowsLaidOut(benchmark::State& state) {
  TestWindow w;
  TypeLongSurvey(w.f);
  QImage image(kWidth, kHeight / 2, QImage::Format_RGB32);
  QPainter painter(&image);
  rz::QtPlotCanvas canvas(painter, image, QSizeF(image.size()));
  for (auto _ : state)
    benchmark::DoNotOptimize(rz::LayOutProfile(rz::MakeSurveyPlot(w.f), canvas));
}
BENCHMARK(BM_SurveyPlotOf318RowsLaidOut)->Unit(benchmark::kMillisecond);

}  // namespace

// The plot widget needs a widgets application (on the offscreen platform).
int main(int argc, char** argv) {
  int qtArgc = 3;
  char name[] = "ridaraz-bench", option[] = "-platform", offscreen[] = "offscreen";
  char* qtArgv[] = {name, option, offscreen, nullptr};
  QApplication application(qtArgc, qtArgv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
