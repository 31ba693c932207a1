// How long a user waits for the window, on Qt's offscreen platform: from the
// key press or click to the window painted again, with the largest design (a
// mile of pipe with a hole every foot: 5281 points) shown in a 1600x1000
// window. Budget: 50 ms for each, median of 5 repetitions.
// - the table toggle, complete to summary and back;
// - Ctrl+End and Ctrl+Home, and PageDown, in the results grid;
// - the results view to the input screen (Window > Information and Survey)
//   and back (the Design menu; reported above the core's run of that design);
// - one step of a selection dragged with the mouse;
// - File > Open of the saved design, the results painted;
// - a re-run after a GPM change (the field left with Tab), reported as the
//   time above the core's run of the same design, taken in turns.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/DesignCommands.h"
#include "desktop/DesktopProgram.h"
#include "desktop/GridView.h"
#include "desktop/MainWindow.h"
#include "desktop/TextBoxWidget.h"
#include "desktop/VectorUnit.h"
#include "engine/InputFields.h"
#include "files/FileCommands.h"
#include "fixtures/LargestSurvey.h"
#include "form/ShownTable.h"

namespace {

using rz::frmMain;
using rz::bench::SurveyTyping;
using rz::bench::TypeLargestSurvey;

constexpr int kRepetitions = 5;
constexpr QSize kWindowSize(1600, 1000);
// A paint that never comes ends the wait.
constexpr qint64 kLongestWaitMs = 5000;

// Counts the paint events of one widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintCounter() override {
    if (widget_) widget_->removeEventFilter(this);
  }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }

 private:
  QPointer<QWidget> widget_;
};

// The milliseconds from the action to the window painted: the action, then
// the event loop until the widget the user looks at (the grid's cells) has
// painted and no event is left.
double MsToPainted(QWidget* painted, const std::function<void()>& action) {
  PaintCounter paints(painted);
  QElapsedTimer clock;
  clock.start();
  action();
  do {
    QApplication::processEvents();
  } while (paints.count == 0 && clock.elapsed() < kLongestWaitMs);
  if (paints.count == 0)
    std::fprintf(stderr, "the window did not paint within %lld ms\n", kLongestWaitMs);
  return clock.nsecsElapsed() / 1e6;
}

// The program as it starts, its window 1600x1000, with the largest survey
// typed and its field design run from the Design menu, the results saved to a
// file of its own.
struct LargestOnScreen {
  QTemporaryDir folder;
  std::string saved = (folder.path() + "/largest.PFD").toStdString();
  rz::qt::DesktopProgram program{
      {{}, (folder.path() + "/program").toStdString(), (folder.path() + "/user").toStdString()}};
  frmMain& f = program.form();
  rz::qt::MainWindow* window = nullptr;

  LargestOnScreen() {
    rz::qt::QtPlatform& platform = program.platform();
    platform.messageHook = [](const rz::qt::QtPlatform::Message&) { return rz::MsgResult::Yes; };
    platform.openDialogHook = [this](const rz::FileDialogRequest&) {
      return std::optional<std::string>(saved);
    };
    platform.saveDialogHook = [this](const rz::FileDialogRequest&) {
      return std::optional<std::string>(saved);
    };
    program.Start();
    program.ShowMainWindow();
    window = program.Main();
    window->showNormal();
    window->resize(kWindowSize);
    window->activateWindow();
    QApplication::processEvents();
    TypeLargestSurvey(f, SurveyTyping::CarriedDown);
    window->Sync();
    Design();
    window->ActionOf(f.mnuFileSaveAs)->trigger();
    QApplication::processEvents();
  }
  void Design() {
    window->ActionOf(f.mnuDesignField)->trigger();
    QApplication::processEvents();
  }
  bool HasResults() const {
    return f.Grid2.Visible && f.ds.PointCount == rz::bench::kLargestDesignPoints;
  }
  rz::qt::GridView* Results() const { return window->GridOf(f.Grid2); }
  rz::qt::GridView* Survey() const { return window->GridOf(f.Grid1); }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(Results(), static_cast<Qt::Key>(key), modifiers);
  }
  void ClickToggle() { window->ButtonOf(f.cmdDesignToggle)->click(); }
};

// The one window every measurement shares, made at the first.
std::unique_ptr<LargestOnScreen> g_screen;
LargestOnScreen& Screen() {
  if (!g_screen) g_screen = std::make_unique<LargestOnScreen>();
  return *g_screen;
}

// One latency measured per repetition: `prepare` (not timed) then `act`.
void Measure(benchmark::State& state, const std::function<void(LargestOnScreen&)>& prepare,
             const std::function<void(LargestOnScreen&)>& act, bool endsOnInput = false) {
  LargestOnScreen& s = Screen();
  if (!s.HasResults()) {
    state.SkipWithError("the largest layout did not end with results");
    return;
  }
  for (auto _ : state) {
    prepare(s);
    QApplication::processEvents();
    QWidget* shown = endsOnInput ? s.Survey()->viewport() : s.Results()->viewport();
    state.SetIterationTime(MsToPainted(shown, [&] { act(s); }) / 1e3);
  }
  // Leave the results view as the next measurement expects it.
  if (!s.f.Grid2.Visible) s.Design();
}

void BM_ToggleToSummary(benchmark::State& state) {
  Measure(
      state,
      [](LargestOnScreen& s) {
        if (rz::ShownTable(s.f) == rz::ResultsTable::Summary) s.ClickToggle();
      },
      [](LargestOnScreen& s) { s.ClickToggle(); });
}

void BM_ToggleToComplete(benchmark::State& state) {
  Measure(
      state,
      [](LargestOnScreen& s) {
        if (rz::ShownTable(s.f) == rz::ResultsTable::Complete) s.ClickToggle();
      },
      [](LargestOnScreen& s) { s.ClickToggle(); });
}

void BM_CtrlEnd(benchmark::State& state) {
  Measure(
      state, [](LargestOnScreen& s) { s.Key(Qt::Key_Home, Qt::ControlModifier); },
      [](LargestOnScreen& s) { s.Key(Qt::Key_End, Qt::ControlModifier); });
}

void BM_CtrlHome(benchmark::State& state) {
  Measure(
      state, [](LargestOnScreen& s) { s.Key(Qt::Key_End, Qt::ControlModifier); },
      [](LargestOnScreen& s) { s.Key(Qt::Key_Home, Qt::ControlModifier); });
}

void BM_PageDown(benchmark::State& state) {
  Measure(
      state, [](LargestOnScreen& s) { s.Key(Qt::Key_Home, Qt::ControlModifier); },
      [](LargestOnScreen& s) { s.Key(Qt::Key_PageDown); });
}

void BM_ResultsToInput(benchmark::State& state) {
  Measure(
      state,
      [](LargestOnScreen& s) {
        if (!s.f.Grid2.Visible) s.Design();
      },
      [](LargestOnScreen& s) { s.window->ActionOf(s.f.mnuWindowInfo)->trigger(); }, true);
}

// One mouse move of a drag over the results grid, a row further down.
void BM_DragStep(benchmark::State& state) {
  static int step = 0;
  auto rowPoint = [](LargestOnScreen& s, int row) {
    const int rowPx = s.Results()->RowHeight();
    return QPoint(s.Results()->ColumnWidth(0) / 2, rowPx * row + rowPx / 2);
  };
  Measure(
      state,
      [&](LargestOnScreen& s) {
        s.Key(Qt::Key_Home, Qt::ControlModifier);
        step = 0;
        QWidget* port = s.Results()->viewport();
        const QPoint from = rowPoint(s, 1);
        QMouseEvent press(QEvent::MouseButtonPress, from, port->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &press);
      },
      [&](LargestOnScreen& s) {
        QWidget* port = s.Results()->viewport();
        const QPoint to = rowPoint(s, 3 + step++);
        QMouseEvent move(QEvent::MouseMove, to, port->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(port, &move);
      });
}

void BM_OpenFile(benchmark::State& state) {
  Measure(
      state, [](LargestOnScreen&) {},
      [](LargestOnScreen& s) { s.window->ActionOf(s.f.mnuFileOpen)->trigger(); });
}

// The core's run of the largest design at a GPM, as the command line runs
// it: the figure the window's runs are measured above.
double CoreRun(const std::string& gpm) {
  static rz::test::TestWindow* core = [] {
    auto* w = new rz::test::TestWindow;
    TypeLargestSurvey(w->f, SurveyTyping::CarriedDown);
    rz::RunDesignCommand(w->f, rz::kPlannedDesign);
    return w;
  }();
  rz::mnuWindowInfo_Click(core->f);
  core->f.txtInfo[rz::kGpmField].SetText(gpm);
  rz::qt::ClearVectorUpperHalves();
  QElapsedTimer clock;
  clock.start();
  rz::RunDesignCommand(core->f, rz::kPlannedDesign);
  return clock.nsecsElapsed() / 1e6;
}

void AboveCore(benchmark::State& state, const std::function<void(LargestOnScreen&)>& prepare,
               const std::function<void(LargestOnScreen&)>& act) {
  LargestOnScreen& s = Screen();
  if (!s.HasResults()) {
    state.SkipWithError("the largest layout did not end with results");
    return;
  }
  double coreTotal = 0;
  for (auto _ : state) {
    prepare(s);
    QApplication::processEvents();
    const double core = CoreRun(s.f.txtInfo[rz::kGpmField].Text());
    coreTotal += core;
    const double window = MsToPainted(s.Results()->viewport(), [&] { act(s); });
    state.SetIterationTime(std::max(0.0, window - core) / 1e3);
  }
  state.counters["core_ms"] = benchmark::Counter(coreTotal, benchmark::Counter::kAvgIterations);
}

void BM_InputToResultsAboveCore(benchmark::State& state) {
  AboveCore(
      state,
      [](LargestOnScreen& s) {
        if (s.f.Grid2.Visible) {
          s.window->ActionOf(s.f.mnuWindowInfo)->trigger();
          QApplication::processEvents();
        }
      },
      [](LargestOnScreen& s) { s.window->ActionOf(s.f.mnuDesignField)->trigger(); });
}

void BM_GpmReRunAboveCore(benchmark::State& state) {
  static bool lower = false;
  AboveCore(
      state,
      [](LargestOnScreen& s) {
        if (!s.f.Grid2.Visible) s.Design();
        rz::qt::TextBoxWidget* gpm = s.window->BoxOf(s.f.txtInfo[rz::kGpmField]);
        QTest::mouseClick(gpm, Qt::LeftButton);
        gpm->selectAll();
        lower = !lower;
        QTest::keyClicks(gpm, lower ? "1490" : "1500");
      },
      [](LargestOnScreen& s) {
        QTest::keyClick(s.window->BoxOf(s.f.txtInfo[rz::kGpmField]), Qt::Key_Tab);
      });
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  struct Item {
    const char* name;
    void (*function)(benchmark::State&);
  };
  // The open file first: the rest start from the results it shows.
  for (const Item& item :
       {Item{"BM_OpenFile", BM_OpenFile}, Item{"BM_ToggleToSummary", BM_ToggleToSummary},
        Item{"BM_ToggleToComplete", BM_ToggleToComplete}, Item{"BM_CtrlEnd", BM_CtrlEnd},
        Item{"BM_CtrlHome", BM_CtrlHome}, Item{"BM_PageDown", BM_PageDown},
        Item{"BM_DragStep", BM_DragStep}, Item{"BM_ResultsToInput", BM_ResultsToInput},
        Item{"BM_InputToResultsAboveCore", BM_InputToResultsAboveCore},
        Item{"BM_GpmReRunAboveCore", BM_GpmReRunAboveCore}}) {
    benchmark::RegisterBenchmark(item.name, item.function)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  QApplication app(argc, argv);
  rz::qt::PrepareApplication(app);
  benchmark::RunSpecifiedBenchmarks();
  g_screen.reset();
  benchmark::Shutdown();
  return 0;
}
