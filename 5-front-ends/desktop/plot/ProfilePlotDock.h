// The profile plot panel of the main window: a dock (closed until Window >
// Profile Plot opens it) holding the plot of the results on show, with Save
// Picture and Print. It follows the design: results shown again (a re-run, a
// pipe-type change, an opened file) replace the plot, and the return to the
// input screen clears it. During a run it keeps the last plot and its
// commands wait. None of its parts takes the keyboard focus, so using it never
// makes a field of the main window lose the focus and start a re-run.
#pragma once

#include <QDockWidget>
#include <functional>

#include "app/ReportCommandLine.h"

class QToolButton;

namespace rz {
class frmMain;
}

namespace rz::qt {

class ProfilePlotView;

class ProfilePlotDock : public QDockWidget {
 public:
  // Runs a handler of the window (the main window's dispatcher, which brings
  // the widgets in line afterwards).
  using Runner = std::function<void(const std::function<void()>& handler)>;

  // Without a runner the handlers run through the core's dispatcher and the
  // panel follows the window right after.
  ProfilePlotDock(frmMain& f, QWidget* parent, Runner run = {});

  // Brings the panel in line with the window: call after every handled event.
  void Follow();
  // Window > Profile Plot: shows the panel and brings it to the front.
  void ShowPlot();

  ProfilePlotView* View() const { return view_; }
  QToolButton* SaveButton() const { return save_; }
  QToolButton* PrintButton() const { return print_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Run(const std::function<void()>& handler);
  void SetCommandsEnabled(bool enabled);
  // The height of the panel for the screen shown, when that screen changed.
  void FitHeight();

  frmMain& f_;
  Runner run_;
  ProfilePlotView* view_ = nullptr;
  QToolButton* save_ = nullptr;
  QToolButton* print_ = nullptr;
  bool showing_ = false;
  // The screen the panel's height was last fitted for: 1 results, 0 input,
  // -1 none yet.
  int fittedFor_ = -1;
  unsigned seenCells_ = 0;
};

// Where the desktop writes pictures: PDF files on US Letter, PNG files.
ReportOutputs DesktopPictureOutputs();

}  // namespace rz::qt
