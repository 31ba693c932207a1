// The main window: frmMain rendered with Qt widgets. Every control sits at its
// twips place (the grids grow with the window), and after every handled event
// the widgets whose controls changed are brought in line with the form. Qt's
// events reach the form's handlers through the dispatcher.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/Dispatcher.h"
#include "desktop/Twips.h"
#include "form/frmMain.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

namespace rz {
class RecoveryKeeper;
}

namespace rz::qt {

class GridView;
class ProfilePlotDock;
class QtPlatform;
class TextBoxWidget;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(frmMain& form, QtPlatform& platform);
  ~MainWindow() override;

  // Runs a handler through the dispatcher (only Cancel while a run is in
  // progress), then brings the widgets in line; closes the window when the
  // handler asked for it. False when the handler was dropped or failed.
  bool Run(const std::function<void()>& handler, HandlerKind kind = HandlerKind::Normal);

  // Brings every widget whose control changed in line with the form.
  void Sync();

  // Gives the window the placement the form holds (restored from the
  // settings), falling back to the default placement when it lies off every
  // screen, then shows it maximised.
  void ShowAtPlacement();

  // The widgets of the form's controls, for the tests and the typing binding.
  QAction* ActionOf(const MenuItem& item) const;
  QAction* ToolbarAction(const QString& key) const;
  QPushButton* ButtonOf(const CommandButton& button) const;
  TextBoxWidget* BoxOf(const TextBox& box) const;
  GridView* GridOf(const Grid& grid) const;
  QLabel* LabelOf(const Label& label) const;
  QWidget* WidgetOf(const Control& control) const;
  QToolBar* ToolBar() const { return toolBar_; }
  ProfilePlotDock* ProfilePlotPanel() const { return profileDock_; }
  const TwipScale& Scale() const { return scale_; }
  // The copy of unsaved work kept for after a crash.
  RecoveryKeeper& Recovery() const { return *recovery_; }
  // What the recovery timer does when it fires (a test that lets simulated
  // time pass fires it itself): writes the copy when it is due.
  void WriteRecoveryWhenDue();
  // The status bar's line of text.
  QLabel* StatusText() const { return statusText_; }
  // The placement the window returns to when it is neither maximised nor
  // minimised, in pixels.
  QRect RestoredGeometry() const { return restored_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Binding {
    const Control* control;
    QWidget* widget;
    std::function<void()> apply;
    unsigned seen = ~0u;
  };

  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildControls();
  QLabel* AddLabel(Label& label, QWidget* parent, double points = 0, bool bold = false,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  QPushButton* AddButton(CommandButton& button, QWidget* parent, std::function<void()> handler,
                         HandlerKind kind = HandlerKind::Normal);
  TextBoxWidget* AddTextBox(TextBox& box, QWidget* parent, FocusTarget target,
                            std::function<void(int&, int)> keyDown,
                            std::function<void(int&)> keyPress);
  QWidget* AddFrame(Frame& frame, QWidget* parent, bool groupBox);
  GridView* AddGrid(Grid& grid, QWidget* parent, FocusTarget target);
  QAction* AddMenuItem(QMenu* menu, MenuItem& item, std::function<void()> handler,
                       const QKeySequence& shortcut = {});
  void Bind(const Control& control, QWidget* widget, std::function<void()> apply);
  void PlaceWidget(const Control& control, QWidget* widget);
  QRect PixelPlace(const Control& control) const;
  void ApplyWindow();
  void ApplyRunKey();
  void ApplyRunningState();
  void ApplyFocus();
  void WireGridInput(GridView* view, Grid& grid);
  bool IsMenuShortcut(const QKeyEvent& event) const;
  // The Exit button's access key pressed in the defaults panel.
  bool IsPanelExitKey(QObject* watched, QEvent* event) const;
  void FocusArrived(QWidget* widget, Qt::FocusReason reason);
  void CloseWhenAsked();
  // True when the design on show may be replaced (the user has nothing
  // unsaved to lose, or agreed to lose it).
  bool MayDiscardWork();
  // A file dragged over or dropped on the window or one of its widgets:
  // true when the event was a file's and has been handled.
  bool HandleFileDrop(QEvent* event);
  void PlaceAgain();
  // After every handled event: the recovery timer follows the design's changes.
  void KeepRecovery();

  frmMain& f_;
  QtPlatform& platform_;
  TwipScale scale_;
  QWidget* central_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QWidget* defaultsPanel_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  ProfilePlotDock* profileDock_ = nullptr;
  QLabel* statusText_ = nullptr;
  std::unique_ptr<RecoveryKeeper> recovery_;
  QTimer* recoveryTimer_ = nullptr;
  std::string shownRecoveryProblem_;
  QLabel* statusDate_ = nullptr;
  QLabel* statusTime_ = nullptr;
  std::vector<Binding> bindings_;
  std::map<const Control*, QWidget*> widgets_;
  std::map<const MenuItem*, QAction*> actions_;
  std::vector<QAction*> toolbarActions_;
  QAction* printButton_ = nullptr;
  // The Design menu's kinds, planned first.
  std::vector<QAction*> designActions_;
  std::map<QWidget*, FocusTarget> focusTargets_;
  // The buttons that are commands (all but Cancel), with their controls.
  std::vector<std::pair<const CommandButton*, QPushButton*>> commandButtons_;
  std::vector<TextBoxWidget*> textBoxes_;
  std::vector<GridView*> gridViews_;
  unsigned seenWindow_ = ~0u;
  bool seenRunning_ = false;
  bool syncing_ = false;
  bool activated_ = false;
  bool closePending_ = false;
  int depth_ = 0;
  QRect restored_;
  // Where the stored placement put the window, to tell whether it moved since.
  QRect placed_;
  QPointer<QWindow> lastOtherWindow_;
};

}  // namespace rz::qt
