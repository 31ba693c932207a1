// The desktop window's budgets, on Qt's offscreen platform:
// - the largest design (a mile of pipe with a hole every foot: 5281 points)
//   chosen from the real Design menu until the results table is shown, against
//   the same run in the core alone (budget: within 1.2 times);
// - start-up from the splash's dismissal to the input screen shown (budget:
//   under 300 ms).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <string>

#include "app/DesignCommands.h"
#include "desktop/DesktopProgram.h"
#include "desktop/MainWindow.h"
#include "desktop/SplashWindow.h"
#include "desktop/VectorUnit.h"
#include "fixtures/LargestSurvey.h"

namespace {

using rz::frmMain;
using rz::MenuItem;
using rz::bench::SurveyTyping;
using rz::bench::TypeLargestSurvey;

MenuItem& DesignItem(frmMain& f, int kind) {
  MenuItem* items[] = {&f.mnuDesignField, &f.mnuDesignConstSlope, &f.mnuDesignDualSlope,
                       &f.mnuMultipleHole, &f.mnuExistingDesign};
  return *items[kind - 1];
}

// A window started as the program starts it, with no defaults file and
// settings of its own.
struct BenchDesktop {
  QTemporaryDir folder;
  rz::qt::DesktopProgram program{
      {{}, (folder.path() + "/program").toStdString(), (folder.path() + "/user").toStdString()}};
  BenchDesktop() {
    program.platform().messageHook = [](const rz::qt::QtPlatform::Message& message) {
      // Unsaved changes are left unsaved.
      return message.buttons == rz::MsgButtons::YesNoCancel ? rz::MsgResult::No
                                                            : rz::MsgResult::Yes;
    };
    program.Start();
    program.ShowMainWindow();
    QApplication::processEvents();
  }
};

// The window with the largest survey typed in and the design kind run once
// from its menu, the Design and back-to-input actions at hand.
struct WindowAtResults {
  BenchDesktop desktop;
  frmMain& f = desktop.program.form();
  QAction* design = nullptr;
  QAction* back = nullptr;

  explicit WindowAtResults(int kind) {
    rz::qt::MainWindow& window = *desktop.program.Main();
    TypeLargestSurvey(f, SurveyTyping::CarriedDown);
    window.Sync();
    design = window.ActionOf(DesignItem(f, kind));
    back = window.ActionOf(f.mnuWindowInfo);
    design->trigger();
  }
  bool HasResults() const {
    return f.Grid2.Visible && f.ds.PointCount == rz::bench::kLargestDesignPoints;
  }
};

void BM_WindowDesignRun(benchmark::State& state) {
  WindowAtResults window(static_cast<int>(state.range(0)));
  QAction* design = window.design;
  QAction* back = window.back;
  if (!window.HasResults()) {
    state.SkipWithError("the largest layout did not end with results");
    return;
  }
  QElapsedTimer clock;
  double runMs = 0, paintMs = 0;
  for (auto _ : state) {
    // Back at the input screen, shown as the user sees it before choosing
    // the design again.
    state.PauseTiming();
    back->trigger();
    QApplication::processEvents();
    state.ResumeTiming();
    clock.start();
    design->trigger();
    runMs += clock.nsecsElapsed() / 1e6;
    clock.start();
    // The results table painted on the screen.
    QApplication::processEvents();
    paintMs += clock.nsecsElapsed() / 1e6;
  }
  state.counters["run_ms"] = benchmark::Counter(runMs, benchmark::Counter::kAvgIterations);
  state.counters["paint_ms"] = benchmark::Counter(paintMs, benchmark::Counter::kAvgIterations);
}

// The same runs in the core alone, for the ratio.
void BM_CoreDesignRun(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  rz::test::TestWindow w;
  TypeLargestSurvey(w.f, SurveyTyping::CarriedDown);
  rz::RunDesignCommand(w.f, kind);
  for (auto _ : state) {
    state.PauseTiming();
    rz::mnuWindowInfo_Click(w.f);
    // As the command line runs it: the vector unit as a process that has
    // not painted leaves it, not as the window benchmarks before left it.
    rz::qt::ClearVectorUpperHalves();
    state.ResumeTiming();
    rz::RunDesignCommand(w.f, kind);
    benchmark::DoNotOptimize(w.ds.CalcGpm);
  }
}

// The window's run and the core's run of the same design taken in turns, so
// that both see the machine at the same speed: on a shared machine whose
// speed drifts from one second to the next, a window run and a core run
// measured seconds apart can differ by more than the budget. The ratio
// counter is the budget's figure.
void BM_WindowOverCore(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  WindowAtResults window(kind);
  QAction* design = window.design;
  QAction* back = window.back;
  rz::test::TestWindow core;
  TypeLargestSurvey(core.f, SurveyTyping::CarriedDown);
  rz::RunDesignCommand(core.f, kind);
  if (!window.HasResults() || !core.f.Grid2.Visible) {
    state.SkipWithError("the largest layout did not end with results");
    return;
  }
  QElapsedTimer clock;
  double windowMs = 0, coreMs = 0;
  for (auto _ : state) {
    back->trigger();
    QApplication::processEvents();
    clock.start();
    design->trigger();
    QApplication::processEvents();
    windowMs += clock.nsecsElapsed() / 1e6;

    rz::mnuWindowInfo_Click(core.f);
    rz::qt::ClearVectorUpperHalves();
    clock.start();
    rz::RunDesignCommand(core.f, kind);
    coreMs += clock.nsecsElapsed() / 1e6;
    benchmark::DoNotOptimize(core.ds.CalcGpm);
  }
  state.counters["window_ms"] = benchmark::Counter(windowMs, benchmark::Counter::kAvgIterations);
  state.counters["core_ms"] = benchmark::Counter(coreMs, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = coreMs > 0 ? windowMs / coreMs : 0;
}

// From the splash's dismissal to the input screen shown.
void BM_StartupAfterSplash(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto desktop = std::make_unique<QTemporaryDir>();
    auto program = std::make_unique<rz::qt::DesktopProgram>(
        rz::qt::DesktopProgram::Options{{},
                                        (desktop->path() + "/program").toStdString(),
                                        (desktop->path() + "/user").toStdString()});
    program->Start();
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(program->Splash(), Qt::Key_Space);
    QApplication::processEvents();
    state.PauseTiming();
    program.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // RIDARAZ_BENCH_ITERATIONS fixes the iterations, so that counts of
  // instructions or cycles can be compared between runs of a busy machine.
  const char* fixed = std::getenv("RIDARAZ_BENCH_ITERATIONS");
  const int iterations = fixed ? std::atoi(fixed) : 0;
  struct Run {
    const char* name;
    void (*function)(benchmark::State&);
  };
  for (const Run& design :
       {Run{"BM_WindowDesignRun", BM_WindowDesignRun}, Run{"BM_CoreDesignRun", BM_CoreDesignRun},
        Run{"BM_WindowOverCore", BM_WindowOverCore}}) {
    auto* run = benchmark::RegisterBenchmark(design.name, design.function)
                    ->ArgName("kind")
                    ->DenseRange(1, 5)
                    ->Unit(benchmark::kMillisecond);
    if (iterations > 0) {
      run->Iterations(iterations);
    } else {
      run->MinTime(0.5);
    }
  }
  auto* startup = benchmark::RegisterBenchmark("BM_StartupAfterSplash", BM_StartupAfterSplash)
                      ->Unit(benchmark::kMillisecond);
  if (iterations > 0) {
    startup->Iterations(iterations);
  } else {
    startup->MinTime(1.0);
  }
  benchmark::Initialize(&argc, argv);
  QApplication app(argc, argv);
  rz::qt::PrepareApplication(app);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
