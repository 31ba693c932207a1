// The main of a benchmark that draws text through Qt: text needs a GUI
// application for its fonts, and the offscreen platform needs no display.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace rz::bench {

inline int RunBenchmarksOnOffscreenGui(int argc, char** argv) {
  int qtArgc = 3;
  char name[] = "ridaraz-bench", option[] = "-platform", offscreen[] = "offscreen";
  char* qtArgv[] = {name, option, offscreen, nullptr};
  QGuiApplication application(qtArgc, qtArgv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace rz::bench
