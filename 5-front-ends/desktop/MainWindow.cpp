#include "desktop/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "app/AskingFileCommands.h"
#include "app/DesignCommands.h"
#include "app/EditCommands.h"
#include "app/ProfilePlotCommands.h"
#include "app/RecoveryKeeper.h"
#include "app/Shell.h"
#include "app/Startup.h"
#include "desktop/ClientLayout.h"
#include "desktop/FormColor.h"
#include "desktop/GridInput.h"
#include "desktop/GridView.h"
#include "desktop/HelpWindow.h"
#include "desktop/Pictures.h"
#include "desktop/QtPlatform.h"
#include "desktop/TextBoxWidget.h"
#include "desktop/WindowFont.h"
#include "desktop/plot/ProfilePlotDock.h"
#include "files/FileCommands.h"
#include "files/RecentFiles.h"
#include "files/SurveyImport.h"
#include "files/UnsavedChanges.h"
#include "form/Focus.h"
#include "platform/UserFolders.h"
#include "reports/PrintCommands.h"
#include "results/ResultsExport.h"
#include "results/ResultsGridMouse.h"
#include "results/ResultsView.h"
#include "survey/DefaultsPanel.h"
#include "survey/InfoFields.h"
#include "survey/Interpolation.h"
#include "survey/RowEditing.h"
#include "survey/SpreadsheetCommands.h"
#include "survey/SurveyGridEditing.h"

namespace rz::qt {

namespace {

using Kind = FocusTarget::Kind;

// The default placement, in twips, for a stored one that lies off every screen.
constexpr Place kDefaultPlacement{1000, 1000, 6500, 6500};
// A stored placement counts as on a screen when this much of it (pixels, each
// way) lies on one.
constexpr int kVisiblePart = 40;
// The larger font some labels have.
constexpr double kLargePoints = 9.75;
// A caption that does not fit its control is set smaller, down to this size.
constexpr double kSmallestPoints = 6.0;
constexpr double kPointStep = 0.25;
constexpr int kStatusTickMs = 1000;

// Button indices of the focus targets.
enum ButtonIndex { kInterpolateButton, kCancelButton, kToggleButton, kReCalcButton, kExitButton };

QColor Resolve(Color color) {
  if (color == kSystemWindowBackground) return QGuiApplication::palette().color(QPalette::Base);
  if (color == kSystemCaptionText) return Qt::white;
  if (color == kSystemHighlightText)
    return QGuiApplication::palette().color(QPalette::HighlightedText);
  return ToQColor(color);
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The font, made smaller where the text would not fit the width.
QFont FittingFont(QFont font, const QString& text, int width) {
  if (width <= 0) return font;
  // Captions may carry an access-key ampersand, which takes no room.
  QString shown;
  for (const QString& line : text.split('\n')) {
    if (line.size() > shown.size()) shown = line;
  }
  shown.remove('&');
  while (QFontMetrics(font).horizontalAdvance(shown) > width &&
         font.pointSizeF() - kPointStep >= kSmallestPoints) {
    font.setPointSizeF(font.pointSizeF() - kPointStep);
  }
  return font;
}

// A button's caption as it shows: on two lines, broken at the blank nearest
// its middle, where one line is too long for the button and two lines fit its
// height (as the window's buttons always wrapped).
QString ButtonText(const QString& caption, const QFont& font, QSize size) {
  constexpr int kButtonMargin = 8;
  const QFontMetrics metrics(font);
  QString shown = caption;
  shown.remove('&');
  if (metrics.horizontalAdvance(shown) <= size.width() - kButtonMargin ||
      2 * metrics.height() > size.height())
    return caption;
  int best = -1;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == ' ' &&
        (best < 0 || std::abs(i - caption.size() / 2) < std::abs(best - caption.size() / 2)))
      best = i;
  }
  if (best < 0) return caption;
  QString wrapped = caption;
  wrapped[best] = '\n';
  return wrapped;
}

void SetColors(QWidget* widget, QColor back, QColor fore) {
  if (!fore.isValid()) fore = QGuiApplication::palette().color(QPalette::WindowText);
  const QPalette& current = widget->palette();
  if (widget->autoFillBackground() == back.isValid() &&
      (!back.isValid() || current.color(QPalette::Window) == back) &&
      current.color(QPalette::WindowText) == fore)
    return;
  QPalette palette = current;
  widget->setAutoFillBackground(back.isValid());
  if (back.isValid()) palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, fore);
  widget->setPalette(palette);
}

void SetFontIfOther(QWidget* widget, const QFont& font) {
  if (widget->font() != font) widget->setFont(font);
}

void SetTextIfOther(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

void SetToolTipIfOther(QWidget* widget, const QString& tip) {
  if (widget->toolTip() != tip) widget->setToolTip(tip);
}

}  // namespace

MainWindow::MainWindow(frmMain& form, QtPlatform& platform)
    : f_(form),
      platform_(platform),
      scale_(QGuiApplication::primaryScreen()
                 ? QGuiApplication::primaryScreen()->logicalDotsPerInch()
                 : kStandardDpi) {
  setObjectName("frmMain");
  setWindowIcon(ProgramIcon());
  setFont(WindowFont(kWindowPoints, false));
  central_ = new QWidget(this);
  central_->setObjectName("client");
  SetColors(central_, Qt::white, Qt::black);
  setCentralWidget(central_);
  // A docked panel never takes the height the side column and the defaults
  // panel need.
  central_->setMinimumHeight(ClientLayout(f_, scale_).LeastClientHeight());

  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  BuildControls();
  // The profile plot docks below, closed until Window > Profile Plot; the
  // controls follow the client area when it opens or closes.
  profileDock_ =
      new ProfilePlotDock(f_, this, [this](const std::function<void()>& handler) { Run(handler); });
  addDockWidget(Qt::BottomDockWidgetArea, profileDock_);
  profileDock_->hide();
  central_->installEventFilter(this);
  // Design files open, and survey texts import, when dropped anywhere on the window.
  setAcceptDrops(true);

  recovery_ = std::make_unique<RecoveryKeeper>(f_, DefaultRecoveryFolder());
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setSingleShot(true);
  connect(recoveryTimer_, &QTimer::timeout, this, [this] { WriteRecoveryWhenDue(); });

  platform_.SetOwner(this, [this] { Sync(); });
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
    if (window && window != windowHandle()) lastOtherWindow_ = window;
  });
  Sync();
}

MainWindow::~MainWindow() {
  platform_.SetOwner(nullptr, {});
}

// ---- building -------------------------------------------------------------

QAction* MainWindow::AddMenuItem(QMenu* menu, MenuItem& item, std::function<void()> handler,
                                 const QKeySequence& shortcut) {
  auto* action = new QAction(this);
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, [this, &item, action, handler] {
    Run(handler);
    // A checkable action flips its own mark; the form decides it.
    action->setChecked(item.Checked);
  });
  if (menu) {
    menu->addAction(action);
  } else {
    menuBar()->addAction(action);
  }
  actions_[&item] = action;
  const MenuItem* itemPointer = &item;
  Bind(item, nullptr, [this, action, itemPointer] {
    action->setText(Q(itemPointer->Caption));
    action->setCheckable(itemPointer->Checked || action->isCheckable());
    action->setChecked(itemPointer->Checked);
    action->setEnabled(itemPointer->Enabled && !f_.RunInProgress);
    action->setVisible(itemPointer->Visible);
  });
  return action;
}

void MainWindow::BuildMenus() {
  frmMain& f = f_;
  auto topMenu = [this](MenuItem& item) {
    QMenu* menu = menuBar()->addMenu(Q(item.Caption));
    QAction* action = menu->menuAction();
    actions_[&item] = action;
    const MenuItem* itemPointer = &item;
    Bind(item, nullptr, [this, action, itemPointer] {
      action->setText(Q(itemPointer->Caption));
      action->setEnabled(itemPointer->Enabled && !f_.RunInProgress);
      action->setVisible(itemPointer->Visible);
    });
    return menu;
  };
  auto on = [&f](void (*handler)(frmMain&)) { return [&f, handler] { handler(f); }; };

  QMenu* file = topMenu(f.mnuFile);
  // The print items follow the results grid each time the menu drops down.
  connect(file, &QMenu::aboutToShow, this, [this] { Run([this] { mnuFile_Click(f_); }); });
  AddMenuItem(file, f.mnuFileNew, on(FileNewCommand), QKeySequence(Qt::CTRL | Qt::Key_N));
  AddMenuItem(file, f.mnuFileOpen, on(FileOpenCommand), QKeySequence(Qt::CTRL | Qt::Key_O));
  file->addSeparator();
  AddMenuItem(file, f.mnuFileSave, on(mnuFileSave_Click), QKeySequence(Qt::CTRL | Qt::Key_S));
  AddMenuItem(file, f.mnuFileSaveAs, on(mnuFileSaveAs_Click),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file->addSeparator();
  AddMenuItem(file, f.mnuPrintSummary, on(mnuPrintSummary_Click),
              QKeySequence(Qt::CTRL | Qt::Key_P));
  AddMenuItem(file, f.mnuPrintComplete, on(mnuPrintComplete_Click));
  AddMenuItem(file, f.mnuPrtHoleSummary, on(mnuPrtHoleSummary_Click));
  QMenu* preview = file->addMenu(Q(f.mnuPrintPreview.Caption));
  actions_[&f.mnuPrintPreview] = preview->menuAction();
  Bind(f.mnuPrintPreview, nullptr, [this, preview] {
    preview->menuAction()->setEnabled(f_.mnuPrintPreview.Enabled && !f_.RunInProgress);
  });
  AddMenuItem(preview, f.mnuPreviewSummary, on(mnuPreviewSummary_Click));
  AddMenuItem(preview, f.mnuPreviewComplete, on(mnuPreviewComplete_Click));
  AddMenuItem(preview, f.mnuPreviewHoles, on(mnuPreviewHoles_Click));
  file->addSeparator();
  AddMenuItem(file, f.mnuImportSurvey, on(ImportSurveyCommand));
  AddMenuItem(file, f.mnuExportResults, on(mnuExportResults_Click));
  QMenu* recent = file->addMenu(Q(f.mnuRecentFiles.Caption));
  actions_[&f.mnuRecentFiles] = recent->menuAction();
  Bind(f.mnuRecentFiles, nullptr, [this, recent] {
    recent->menuAction()->setEnabled(f_.mnuRecentFiles.Enabled && !f_.RunInProgress);
  });
  for (int i = 0; i < kRecentFileCount; ++i) {
    AddMenuItem(recent, f.mnuRecentFile[i], [this, i] {
      if (MayDiscardWork()) mnuRecentFile_Click(f_, i);
    });
  }
  recent->addSeparator();
  AddMenuItem(recent, f.mnuClearRecentFiles, on(mnuClearRecentFiles_Click));
  file->addSeparator();
  AddMenuItem(file, f.mnuFileExit, on(mnuFileExit_Click), QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* edit = topMenu(f.mnuEdit);
  AddMenuItem(edit, f.mnuEditCut, on(mnuEditCut_Click), QKeySequence(Qt::CTRL | Qt::Key_X));
  AddMenuItem(edit, f.mnuEditCopy, on(mnuEditCopy_Click), QKeySequence(Qt::CTRL | Qt::Key_C));
  AddMenuItem(edit, f.mnuEditPaste, on(mnuEditPaste_Click), QKeySequence(Qt::CTRL | Qt::Key_V));
  edit->addSeparator();
  AddMenuItem(edit, f.mnuInsertRow, on(mnuInsertRow_Click), QKeySequence(Qt::CTRL | Qt::Key_I));
  AddMenuItem(edit, f.mnuDeleteRow, on(mnuDeleteRow_Click), QKeySequence(Qt::CTRL | Qt::Key_D));
  edit->addSeparator();
  // The survey as rows of a spreadsheet: Shift beside the Edit keys, which the
  // survey grid's own Ctrl+C and Ctrl+V keep.
  AddMenuItem(edit, f.mnuCopyForSpreadsheet, on(mnuCopyForSpreadsheet_Click),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  AddMenuItem(edit, f.mnuPasteFromSpreadsheet, on(mnuPasteFromSpreadsheet_Click),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
  edit->addSeparator();
  AddMenuItem(edit, f.mnuEditUndo, on(mnuEditUndo_Click), QKeySequence(Qt::CTRL | Qt::Key_Z));
  AddMenuItem(edit, f.mnuEditRedo, on(mnuEditRedo_Click), QKeySequence(Qt::CTRL | Qt::Key_Y))
      ->setShortcuts(
          {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addSeparator();
  AddMenuItem(edit, f.mnuEditGoToStation, on(mnuEditGoToStation_Click),
              QKeySequence(Qt::CTRL | Qt::Key_G));

  // A top-level item that acts when clicked.
  AddMenuItem(nullptr, f.mnuDefaults, on(mnuDefaults_Click));

  QMenu* design = topMenu(f.mnuDesign);
  struct DesignItem {
    MenuItem* item;
    void (*handler)(frmMain&);
  };
  const DesignItem designItems[] = {{&f.mnuDesignField, mnuDesignField_Click},
                                    {&f.mnuDesignConstSlope, mnuDesignConstSlope_Click},
                                    {&f.mnuDesignDualSlope, mnuDesignDualSlope_Click},
                                    {&f.mnuMultipleHole, mnuMultipleHole_Click},
                                    {&f.mnuExistingDesign, mnuExistingDesign_Click}};
  for (const DesignItem& entry : designItems) {
    QAction* action = AddMenuItem(design, *entry.item, on(entry.handler));
    action->setCheckable(true);
    designActions_.push_back(action);
  }
  QMenu* pipe = design->addMenu(Q(f.mnuTypeOfPipe.Caption));
  actions_[&f.mnuTypeOfPipe] = pipe->menuAction();
  Bind(f.mnuTypeOfPipe, nullptr, [this, pipe] {
    pipe->menuAction()->setText(Q(f_.mnuTypeOfPipe.Caption));
    pipe->menuAction()->setEnabled(f_.mnuTypeOfPipe.Enabled && !f_.RunInProgress);
  });
  AddMenuItem(pipe, f.mnuLayflatPipe, on(mnuLayflatPipe_Click))->setCheckable(true);
  AddMenuItem(pipe, f.mnuRigidPipe, on(mnuRigidPipe_Click))->setCheckable(true);

  QMenu* window = topMenu(f.mnuWindow);
  // Profile Plot follows the results view each time the menu drops down.
  connect(window, &QMenu::aboutToShow, this, [this] { Run([this] { mnuWindow_Click(f_); }); });
  AddMenuItem(window, f.mnuWindowInfo, on(mnuWindowInfo_Click));
  AddMenuItem(window, f.mnuWindowProfile, [this] { profileDock_->ShowPlot(); });

  QMenu* help = topMenu(f.mnuHelp);
  AddMenuItem(help, f.mnuHelpContents, on(mnuHelpContents_Click), QKeySequence(Qt::Key_F1));
  help->addSeparator();
  AddMenuItem(help, f.mnuHelpAbout, on(mnuHelpAbout_Click));
}

void MainWindow::BuildToolBar() {
  toolBar_ = new QToolBar("tbToolBar", this);
  toolBar_->setObjectName("tbToolBar");
  toolBar_->setMovable(false);
  toolBar_->setFloatable(false);
  toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
  toolBar_->setFixedHeight(scale_.Px(kToolBarTwips));
  toolBar_->setIconSize(QSize(16, 16));
  addToolBar(Qt::TopToolBarArea, toolBar_);
  for (const char* key : {"New", "Open", "Save", "Print", "Cut", "Copy", "Paste"}) {
    QAction* action = toolBar_->addAction(ToolbarIcon(key), key);
    action->setToolTip(key);
    action->setObjectName(key);
    const std::string keyText = key;
    connect(action, &QAction::triggered, this,
            [this, keyText] { Run([this, keyText] { tbToolBar_ButtonClick(f_, keyText); }); });
    toolbarActions_.push_back(action);
  }
  printButton_ = ToolbarAction("Print");
  // The acreage line sits in the toolbar, right of the buttons.
  QWidget* acres = AddFrame(f_.frameAcres, toolBar_, false);
  AddLabel(f_.lblAcresTotal, acres, kLargePoints);
}

void MainWindow::BuildStatusBar() {
  statusText_ = new QLabel(Q(f_.Window.StatusText));
  statusText_->setObjectName("statusText");
  statusText_->setTextFormat(Qt::PlainText);
  // A long path must not widen the window: the label may shrink below its text.
  statusText_->setMinimumWidth(1);
  statusDate_ = new QLabel;
  statusTime_ = new QLabel;
  statusBar()->setObjectName("sbStatusBar");
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(statusText_, 1);
  statusBar()->addPermanentWidget(statusDate_);
  statusBar()->addPermanentWidget(statusTime_);
  auto tick = [this] {
    const QLocale locale;
    statusDate_->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    statusTime_->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
  };
  tick();
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, tick);
  timer->start(kStatusTickMs);
}

void MainWindow::BuildControls() {
  frmMain& f = f_;
  QWidget* c = central_;
  // The information fields first: they are the first stops of the Tab key.
  Label* infoLabels[kInfoFieldCount] = {&f.lblName, &f.lblGPM,  &f.lblLocation,
                                        &f.lblDate, &f.lblHead, &f.lblRodOrElev};
  for (Label* label : infoLabels)
    AddLabel(*label, c);
  for (int i = 0; i < kInfoFieldCount; ++i) {
    AddTextBox(
        f.txtInfo[i], c, FocusTarget{Kind::TxtInfo, i},
        [this, i](int& code, int shift) { txtInfo_KeyDown(f_, i, code, shift); },
        [this, i](int& ascii) { txtInfo_KeyPress(f_, i, ascii); });
  }
  AddLabel(f.lblEffic, c, kLargePoints, true);
  AddButton(f.cmdInterpolate, c, [this] { cmdInterpolate_Click(f_); });
  AddLabel(f.lblCrownSlope, c, kLargePoints, true);
  AddGrid(f.Grid1, c, FocusTarget{Kind::Grid1});
  AddGrid(f.Grid2, c, FocusTarget{Kind::Grid2});

  QWidget* display = AddFrame(f.frmDisplay, c, false);
  for (Label& label : f.frmDisplayLbl) {
    QLabel* widget = AddLabel(label, display, kWindowPoints, false, Qt::AlignCenter);
    widget->setFrameShape(QFrame::Box);
  }
  AddButton(f.cmdDesignToggle, c, [this] { cmdDesignToggle_Click(f_); });
  AddButton(f.cmdReCalc, c, [this] { cmdReCalc_Click(f_); });
  QPushButton* cancel = AddButton(
      f.cmdCancel, c, [this] { cmdCancel_Click(f_); }, HandlerKind::Cancel);
  // Pressing Cancel must not move the focus: a lost focus could start a run.
  cancel->setFocusPolicy(Qt::NoFocus);
  cancel->setCursor(Qt::ArrowCursor);

  QWidget* holeEquiv = AddFrame(f.frameHoleEquiv, c, false);
  QLabel* equiv = AddLabel(f.lblHoleEquiv, holeEquiv, kWindowPoints, false, Qt::AlignCenter);
  equiv->setWordWrap(true);

  QWidget* panel = AddFrame(f.Frame1, c, true);
  defaultsPanel_ = panel;
  for (int i = 0; i < kDefaultBoxCount; ++i) {
    AddLabel(f.lblDefault[i], panel);
    AddTextBox(
        f.txtDefault[i], panel, FocusTarget{Kind::TxtDefault, i},
        [this, i](int& code, int shift) { txtDefault_KeyDown(f_, i, code, shift); },
        [this, i](int& ascii) { txtDefault_KeyPress(f_, i, ascii); });
  }
  exitButton_ = AddButton(f.farmeExit, panel, [this] { farmeExit_Click(f_); });
}

void MainWindow::Bind(const Control& control, QWidget* widget, std::function<void()> apply) {
  bindings_.push_back(Binding{&control, widget, std::move(apply)});
  if (widget) widgets_[&control] = widget;
}

QLabel* MainWindow::AddLabel(Label& label, QWidget* parent, double points, bool bold,
                             Qt::Alignment alignment) {
  auto* widget = new QLabel(parent);
  widget->setTextFormat(Qt::PlainText);
  widget->setAlignment(alignment);
  const QFont font = WindowFont(points > 0 ? points : kWindowPoints, bold);
  // How a caption fits: the font it is set in, and the width it runs on to
  // beyond its place (0: none).
  struct Fit {
    QFont font;
    int needed = 0;
  };
  // The fits of the captions the label has shown at its placed width and in
  // its way of fitting: a label going back and forth between the screens'
  // captions measures each once.
  struct Fitted {
    int width = -1;
    bool keepsBox = false;
    QHash<QString, Fit> fits;
  };
  constexpr qsizetype kMostFits = 16;
  auto fitted = std::make_shared<Fitted>();
  Bind(label, widget, [this, widget, &label, font, fitted] {
    const QString caption = Q(label.Caption);
    QRect place = PixelPlace(label);
    if (!widget->wordWrap()) {
      // A coloured or centred label keeps its box: a caption too long for it
      // is set smaller. A plain label may run on into the space after it, as
      // its text needs.
      const bool keepsBox =
          label.BackColor != kDefaultColor || (widget->alignment() & Qt::AlignHCenter);
      if (place.width() != fitted->width || keepsBox != fitted->keepsBox ||
          fitted->fits.size() > kMostFits) {
        fitted->fits.clear();
        fitted->width = place.width();
        fitted->keepsBox = keepsBox;
      }
      auto it = fitted->fits.find(caption);
      if (it == fitted->fits.end()) {
        Fit fit;
        if (keepsBox) {
          fit.font = FittingFont(font, caption, place.width() - 2);
        } else {
          fit.font = font;
          fit.needed = QFontMetrics(font).horizontalAdvance(caption) + 2;
        }
        it = fitted->fits.insert(caption, fit);
      }
      SetFontIfOther(widget, it->font);
      if (it->needed > place.width()) place.setWidth(it->needed);
    }
    if (widget->geometry() != place) widget->setGeometry(place);
    SetTextIfOther(widget, caption);
    SetColors(widget, Resolve(label.BackColor), Resolve(label.ForeColor));
    SetToolTipIfOther(widget, Q(label.ToolTipText));
    widget->setEnabled(label.Enabled);
    widget->setVisible(label.Visible);
  });
  return widget;
}

QPushButton* MainWindow::AddButton(CommandButton& button, QWidget* parent,
                                   std::function<void()> handler, HandlerKind kind) {
  auto* widget = new QPushButton(parent);
  widget->setAutoDefault(false);
  connect(widget, &QPushButton::clicked, this, [this, handler, kind] { Run(handler, kind); });
  const bool cancel = kind == HandlerKind::Cancel;
  const QFont font = WindowFont(kWindowPoints, false);
  // The caption and size the shown text was last made for, and that text.
  struct Fitted {
    QString caption;
    QSize size;
    QString shown;
  };
  auto fitted = std::make_shared<Fitted>();
  Bind(button, widget, [this, widget, &button, font, cancel, fitted] {
    PlaceWidget(button, widget);
    const QString wanted = Q(button.Caption);
    if (wanted != fitted->caption || widget->size() != fitted->size || fitted->shown.isNull()) {
      fitted->caption = wanted;
      fitted->size = widget->size();
      fitted->shown = ButtonText(wanted, font, widget->size());
    }
    const QString& caption = fitted->shown;
    if (widget->text() != caption) {
      widget->setText(caption);
      SetFontIfOther(widget, FittingFont(font, caption, widget->width() - 8));
    }
    SetToolTipIfOther(widget, Q(button.ToolTipText));
    widget->setEnabled(button.Enabled && (cancel || !f_.RunInProgress));
    widget->setVisible(button.Visible);
  });
  int index = kExitButton;
  if (&button == &f_.cmdInterpolate) index = kInterpolateButton;
  if (&button == &f_.cmdCancel) index = kCancelButton;
  if (&button == &f_.cmdDesignToggle) index = kToggleButton;
  if (&button == &f_.cmdReCalc) index = kReCalcButton;
  focusTargets_[widget] = FocusTarget{Kind::Button, index};
  widget->installEventFilter(this);
  if (!cancel) commandButtons_.emplace_back(&button, widget);
  return widget;
}

TextBoxWidget* MainWindow::AddTextBox(TextBox& box, QWidget* parent, FocusTarget target,
                                      std::function<void(int&, int)> keyDown,
                                      std::function<void(int&)> keyPress) {
  auto* widget = new TextBoxWidget(box, parent);
  widget->run = [this](const std::function<void()>& change) { Run(change); };
  widget->keyDown = [this, keyDown](int& code, int shift) { Run([&] { keyDown(code, shift); }); };
  widget->keyPress = [this, keyPress](int& ascii) { Run([&] { keyPress(ascii); }); };
  widget->isMenuShortcut = [this](const QKeyEvent& event) { return IsMenuShortcut(event); };
  // The box's own clipboard keys and menu run the Edit commands, as the
  // Edit menu's shortcuts do.
  widget->editCommand = [this](EditCommand command) {
    const MenuItem& item = command == EditCommand::Cut    ? f_.mnuEditCut
                           : command == EditCommand::Copy ? f_.mnuEditCopy
                                                          : f_.mnuEditPaste;
    if (QAction* action = ActionOf(item)) action->trigger();
  };
  widget->historyCommand = [this](bool redo) {
    if (QAction* action = ActionOf(redo ? f_.mnuEditRedo : f_.mnuEditUndo)) action->trigger();
  };
  widget->historyAvailable = [this](bool redo) {
    const QAction* action = ActionOf(redo ? f_.mnuEditRedo : f_.mnuEditUndo);
    return action && action->isEnabled();
  };
  Bind(box, widget, [this, widget, &box] {
    PlaceWidget(box, widget);
    widget->SyncText();
    SetToolTipIfOther(widget, Q(box.ToolTipText));
    widget->setEnabled(box.Enabled);
    // While a run lets events run nothing may be typed: the form would not hear of it.
    widget->AllowEditing(!f_.RunInProgress);
    widget->setVisible(box.Visible);
  });
  focusTargets_[widget] = target;
  widget->installEventFilter(this);
  textBoxes_.push_back(widget);
  return widget;
}

QWidget* MainWindow::AddFrame(Frame& frame, QWidget* parent, bool groupBox) {
  QWidget* widget = groupBox ? new QGroupBox(parent) : new QWidget(parent);
  Bind(frame, widget, [this, widget, &frame, groupBox] {
    PlaceWidget(frame, widget);
    if (groupBox) static_cast<QGroupBox*>(widget)->setTitle(Q(frame.Caption));
    SetColors(widget, Resolve(frame.BackColor), {});
    widget->setEnabled(frame.Enabled);
    widget->setVisible(frame.Visible);
  });
  return widget;
}

GridView* MainWindow::AddGrid(Grid& grid, QWidget* parent, FocusTarget target) {
  auto* view = new GridView(grid, parent);
  Bind(grid, view, [this, view, &grid] {
    PlaceWidget(grid, view);
    view->setEnabled(grid.Enabled);
    view->setVisible(grid.Visible);
  });
  focusTargets_[view] = target;
  view->installEventFilter(this);
  gridViews_.push_back(view);
  WireGridInput(view, grid);
  return view;
}

// ---- input of the grids -----------------------------------------------------

void MainWindow::WireGridInput(GridView* view, Grid& grid) {
  GridHandlers handlers;
  handlers.run = [this](const std::function<void()>& handler) { Run(handler); };
  handlers.isMenuShortcut = [this](const QKeyEvent& event) { return IsMenuShortcut(event); };
  if (&grid == &f_.Grid1) {
    // The survey is typed: characters reach its key handler (there is no
    // in-place editor), key ups its clipboard keys, and Tab walks its cells.
    handlers.keyPress = [this](int& keyAscii) { Grid1_KeyPress(f_, keyAscii); };
    handlers.keyUp = [this](int& keyCode, int shift) { Grid1_KeyUp(f_, keyCode, shift); };
    handlers.tabMovesCursor = true;
  } else {
    // The results grid hears of its mouse (acres, hole equivalents) and of
    // every selection the user changes.
    handlers.mouseDown = [this](int button, int shift, int x, int y) {
      Grid2_MouseDown(f_, button, shift, x, y);
    };
    handlers.mouseMove = [this](int button, int shift, int x, int y) {
      Grid2_MouseMove(f_, button, shift, x, y);
    };
    handlers.mouseUp = [this](int button, int shift, int x, int y) {
      Grid2_MouseUp(f_, button, shift, x, y);
    };
    handlers.selChange = [this] { Grid2_SelChange(f_); };
  }
  new GridInput(view, grid, scale_, std::move(handlers));
}

bool MainWindow::IsMenuShortcut(const QKeyEvent& event) const {
  const QKeySequence pressed(event.keyCombination());
  for (const auto& [item, action] : actions_) {
    if (action->shortcuts().contains(pressed)) return true;
  }
  return false;
}

// ---- bringing the widgets in line -------------------------------------------

QRect MainWindow::PixelPlace(const Control& control) const {
  const QWidget* widget = WidgetOf(control);
  if (widget && widget->parentWidget() == central_)
    return ClientLayout(f_, scale_).Place(control, central_->size());
  return scale_.Rect(control.Placement);
}

void MainWindow::PlaceWidget(const Control& control, QWidget* widget) {
  const QRect rect = PixelPlace(control);
  if (widget->geometry() != rect) widget->setGeometry(rect);
}

QWidget* MainWindow::WidgetOf(const Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

QAction* MainWindow::ActionOf(const MenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second;
}

QAction* MainWindow::ToolbarAction(const QString& key) const {
  for (QAction* action : toolbarActions_) {
    if (action->objectName() == key) return action;
  }
  return nullptr;
}

QPushButton* MainWindow::ButtonOf(const CommandButton& button) const {
  return static_cast<QPushButton*>(WidgetOf(button));
}

TextBoxWidget* MainWindow::BoxOf(const TextBox& box) const {
  return static_cast<TextBoxWidget*>(WidgetOf(box));
}

GridView* MainWindow::GridOf(const Grid& grid) const {
  return static_cast<GridView*>(WidgetOf(grid));
}

QLabel* MainWindow::LabelOf(const Label& label) const {
  return static_cast<QLabel*>(WidgetOf(label));
}

void MainWindow::Sync() {
  if (syncing_) return;
  syncing_ = true;
  ApplyRunningState();
  for (Binding& binding : bindings_) {
    const unsigned changes = binding.control->Changes();
    if (changes == binding.seen) continue;
    binding.seen = changes;
    binding.apply();
  }
  for (GridView* view : gridViews_)
    view->Sync(scale_);
  ApplyWindow();
  ApplyRunKey();
  ApplyFocus();
  if (profileDock_) profileDock_->Follow();
  syncing_ = false;
}

void MainWindow::ApplyRunningState() {
  const bool running = f_.RunInProgress;
  // The toolbar's Print prints only valid results.
  printButton_->setEnabled(!running && ResultsToPrint(f_));
  if (running == seenRunning_) return;
  seenRunning_ = running;
  // Every command but Cancel is disabled while a run lets events run, and
  // nothing can be typed: the form would not hear of it.
  for (const auto& [item, action] : actions_)
    action->setEnabled(item->Enabled && !running);
  for (QAction* action : toolbarActions_)
    action->setEnabled(!running && (action != printButton_ || ResultsToPrint(f_)));
  for (const auto& [control, button] : commandButtons_)
    button->setEnabled(control->Enabled && !running);
  for (TextBoxWidget* box : textBoxes_)
    box->AllowEditing(!running);
}

void MainWindow::ApplyRunKey() {
  // F5 runs the design kind on show (a planned design when there is none):
  // the key sits on that kind's item of the Design menu, where it shows.
  int kind = f_.ds.DesignType;
  if (kind < kPlannedDesign || kind > kExistingField) kind = kPlannedDesign;
  const QKeySequence runKey(Qt::Key_F5);
  for (int i = 0; i < static_cast<int>(designActions_.size()); ++i) {
    const QKeySequence wanted = i == kind - kPlannedDesign ? runKey : QKeySequence();
    if (designActions_[i]->shortcut() != wanted) designActions_[i]->setShortcut(wanted);
  }
}

void MainWindow::ApplyWindow() {
  // The caption also names the design's file and marks unsaved changes.
  const QString title = Q(ShownCaption(f_));
  if (windowTitle() != title) setWindowTitle(title);
  const unsigned changes = f_.Window.Changes();
  if (changes == seenWindow_) return;
  seenWindow_ = changes;
  SetTextIfOther(statusText_, Q(f_.Window.StatusText));
  if (f_.Window.Pointer == MousePointer::Hourglass) {
    setCursor(Qt::WaitCursor);
  } else {
    unsetCursor();
  }
}

void MainWindow::ApplyFocus() {
  // Only the window's own focus moves: never while a menu, popup or modal box
  // is up, or the window is not the active one.
  if (!isActiveWindow() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
    return;
  const FocusTarget target = f_.Window.Focus;
  for (const auto& [widget, widgetTarget] : focusTargets_) {
    if (!(widgetTarget == target)) continue;
    if (!widget->isVisible() || !widget->isEnabled()) break;
    if (QApplication::focusWidget() != widget) widget->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The program hid or disabled the control that had the focus, and Qt has
  // passed the focus on. The form learns where, so that keys and the next
  // lost focus act on the control the user sees focused; no lost- or
  // got-focus handling runs, for this is no move of the user's.
  auto it = focusTargets_.find(QApplication::focusWidget());
  if (it == focusTargets_.end() || it->second == target) return;
  f_.Window.Focus = it->second;
  f_.Grid1.HasFocus = it->second.kind == Kind::Grid1;
  f_.Grid2.HasFocus = it->second.kind == Kind::Grid2;
}

// ---- events ---------------------------------------------------------------

bool MainWindow::Run(const std::function<void()>& handler, HandlerKind kind) {
  // The event loop has just run: a run started here first yields a yield
  // interval from now, so a short run paints nothing on its way.
  if (depth_ == 0 && !f_.RunInProgress) platform_.EventsJustRan();
  ++depth_;
  const bool ran = Dispatch(f_, handler, kind);
  --depth_;
  Sync();
  if (depth_ == 0) KeepRecovery();
  CloseWhenAsked();
  return ran;
}

void MainWindow::KeepRecovery() {
  recovery_->AfterEvent();
  const std::optional<std::int64_t> due = recovery_->MsUntilDue();
  if (!due) {
    recoveryTimer_->stop();
  } else if (!recoveryTimer_->isActive()) {
    recoveryTimer_->start(static_cast<int>(*due));
  }
}

void MainWindow::WriteRecoveryWhenDue() {
  recovery_->WriteWhenDue();
  // A folder that cannot be written costs the copy alone: one line on the
  // status bar says so, once for each new reason.
  if (const std::string& problem = recovery_->Problem();
      !problem.empty() && problem != shownRecoveryProblem_) {
    f_.Window.StatusText = problem;
    Sync();
  }
  shownRecoveryProblem_ = recovery_->Problem();
  // A write put off by a run is due again once the run has ended.
  if (!f_.RunInProgress) KeepRecovery();
}

void MainWindow::CloseWhenAsked() {
  if (depth_ != 0 || f_.RunInProgress) return;
  if (!f_.CloseRequested && !closePending_) return;
  f_.CloseRequested = false;
  closePending_ = false;
  close();
}

void MainWindow::FocusArrived(QWidget* widget, Qt::FocusReason reason) {
  // Focus that comes back from a menu, a popup or another window, or that the
  // program moved itself, is no move of the user's.
  if (syncing_ || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
      reason == Qt::ActiveWindowFocusReason || QApplication::activeModalWidget())
    return;
  auto it = focusTargets_.find(widget);
  if (it == focusTargets_.end()) return;
  const FocusTarget target = it->second;
  Run([this, target] { SetFocus(f_, target); });
}

bool MainWindow::IsPanelExitKey(QObject* watched, QEvent* event) const {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !defaultsPanel_->isAncestorOf(widget)) return false;
  const QKeySequence exitKey = QKeySequence::mnemonic(Q(f_.farmeExit.Caption));
  return !exitKey.isEmpty() &&
         QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == exitKey;
}

// The local file a drag carries (the first, when it carries several).
static QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

bool MainWindow::HandleFileDrop(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const QString file = DraggedFile(drop->mimeData());
  if (file.isEmpty()) return false;
  drop->acceptProposedAction();
  if (type != QEvent::Drop) return true;
  const std::string path = file.toStdString();
  // Dropped from another program's window: this one becomes the active one.
  activateWindow();
  Run([this, path] {
    // A design replaces the one on show, a survey text its survey: both ask.
    if (!MayDiscardWork()) return;
    OpenDroppedFile(f_, path);
  });
  return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!HandleFileDrop(event)) QMainWindow::dragEnterEvent(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!HandleFileDrop(event)) QMainWindow::dragMoveEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (!HandleFileDrop(event)) QMainWindow::dropEvent(event);
}

bool MainWindow::MayDiscardWork() {
  return MayDiscardDesign(f_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A text box takes a dropped file for the window rather than as text.
  if (watched != central_ && HandleFileDrop(event)) return true;
  // A docked panel opening or closing resizes the client area alone.
  if (watched == central_ && event->type() == QEvent::Resize) PlaceAgain();
  // Within the defaults panel its Exit button's access key closes the panel,
  // before the menus that share the letter.
  if (IsPanelExitKey(watched, event)) {
    if (event->type() == QEvent::KeyPress && exitButton_->isEnabled()) exitButton_->click();
    event->accept();
    return true;
  }
  if (event->type() == QEvent::FocusIn) {
    FocusArrived(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowAtPlacement() {
  const Place stored = f_.Window.Placement;
  QRect rect(scale_.Px(stored.Left), scale_.Px(stored.Top), scale_.Px(stored.Width),
             scale_.Px(stored.Height));
  bool onScreen = false;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect shared = screen->availableGeometry().intersected(rect);
    if (rect.width() > 0 && rect.height() > 0 && shared.width() >= kVisiblePart &&
        shared.height() >= kVisiblePart)
      onScreen = true;
  }
  if (!onScreen) {
    f_.Window.Placement = kDefaultPlacement;
    rect = QRect(scale_.Px(kDefaultPlacement.Left), scale_.Px(kDefaultPlacement.Top),
                 scale_.Px(kDefaultPlacement.Width), scale_.Px(kDefaultPlacement.Height));
  }
  restored_ = rect;
  placed_ = rect;
  setGeometry(rect);
  showMaximized();
  Sync();
  if (!activated_) {
    // The first showing makes it the active window of the program.
    activated_ = true;
    activateWindow();
    Run([this] { Form_Activate(f_); });
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isVisible() &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    restored_ = geometry();
  PlaceAgain();
}

// The client area changed size: every control takes its place again (the
// grids grow with it).
void MainWindow::PlaceAgain() {
  for (Binding& binding : bindings_)
    binding.seen = ~0u;
  Sync();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (isVisible() &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    restored_ = geometry();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Back from the help window: the Name field takes the focus, as at start.
  HelpWindow* help = platform_.Help();
  const bool fromHelp = help && lastOtherWindow_ && lastOtherWindow_ == help->windowHandle();
  lastOtherWindow_ = nullptr;
  if (fromHelp) Run([this] { Form_Activate(f_); });
  Sync();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (f_.RunInProgress) {
    // The run ends first; the window closes when it has.
    closePending_ = true;
    event->ignore();
    return;
  }
  // Unsaved changes are saved, kept or left behind as the user answers.
  bool mayClose = false;
  Run([this, &mayClose] { mayClose = Form_QueryUnload(f_); });
  if (!mayClose) {
    event->ignore();
    return;
  }
  f_.Window.Minimized = isMinimized();
  // A window left where the stored placement put it keeps that placement to
  // the twip; one the user moved or sized is stored where it now is.
  if (restored_ != placed_) {
    f_.Window.Placement = Place{scale_.Twips(restored_.x()), scale_.Twips(restored_.y()),
                                scale_.Twips(restored_.width()), scale_.Twips(restored_.height())};
  }
  Dispatch(f_, [this] { Form_Unload(f_); });
  // A normal exit: the work is saved or let go, and its copy goes.
  recovery_->Discard();
  recoveryTimer_->stop();
  if (HelpWindow* help = platform_.Help()) help->close();
  event->accept();
}

}  // namespace rz::qt
