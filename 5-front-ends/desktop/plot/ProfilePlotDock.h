// The profile plot panel of the main window: a dock (closed until Window >
// Profile Plot opens it) holding the plot of the results on show, with Save
// (a picture, a PDF page or the plotted series as CSV), Print, and a table
// of the figures at the pointer under the plot. It follows the design:
// results shown again (a re-run, a pipe-type change, an opened file) replace
// the plot; on the input screen it shows the survey as typed, redrawn as each
// cell is left. During a run it keeps the last plot and its commands wait.
// The plot and the results grid are linked through the form's cursor row
// alone: the grid's row is picked out on the plot, and a click on the plot
// moves the grid's cursor to the nearest listed row. None of its parts takes
// the keyboard focus, so using it never makes a field of the main window lose
// the focus and start a re-run.
#pragma once

#include <QDockWidget>
#include <functional>
#include <optional>

#include "app/ReportCommandLine.h"
#include "results/ProfileReadout.h"

class QTableWidget;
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
  QTableWidget* ReadoutTable() const { return table_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Run(const std::function<void()>& handler);
  void SetCommandsEnabled(bool enabled);
  void ShowReadout(const ProfileReadout& readout);
  void PickStation(double station);
  // The survey plot of the input screen, made again when a cell changed.
  void FollowSurvey();
  // The height of the panel for the screen shown, when that screen changed.
  void FitHeight();

  frmMain& f_;
  Runner run_;
  ProfilePlotView* view_ = nullptr;
  QToolButton* save_ = nullptr;
  QToolButton* print_ = nullptr;
  QTableWidget* table_ = nullptr;
  bool showing_ = false;
  // The screen the panel's height was last fitted for: 1 results, 0 input,
  // -1 none yet.
  int fittedFor_ = -1;
  unsigned seenCells_ = 0;
  // The survey grid's changes the survey plot was made from (none yet).
  std::optional<unsigned> seenSurvey_;
};

// Where the desktop writes pictures: PDF files on US Letter, PNG files.
ReportOutputs DesktopPictureOutputs();

}  // namespace rz::qt
