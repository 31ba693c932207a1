#include "desktop/plot/ProfilePlotDock.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Dispatcher.h"
#include "app/ProfilePlotCommands.h"
#include "desktop/plot/ProfilePlotView.h"
#include "desktop/printing/QtPdfPrinter.h"
#include "desktop/printing/QtPlotCanvas.h"
#include "form/frmMain.h"
#include "reports/PrintCommands.h"
#include "results/ProfilePlot.h"

namespace rz::qt {

namespace {

constexpr const char* kTitle = "Profile Plot";
// With results the panel opens over this share of the window's height (the
// window keeps the client area its controls need); without, it takes the
// height of its note alone.
constexpr double kWindowShare = 1.0 / 3;
constexpr const char* kPointingHint =
    "Point for figures; wheel zooms, drag pans, double-click shows the whole pipe; a click "
    "picks the row in the table.";

// The buttons carry no access keys: the window's keys stay as they are.
QToolButton* CommandButton(const char* text, const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setObjectName(name);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

ProfilePlotDock::ProfilePlotDock(frmMain& f, QWidget* parent, Runner run)
    : QDockWidget(kTitle, parent), f_(f), run_(std::move(run)) {
  setObjectName("ProfilePlotDock");
  setFocusPolicy(Qt::NoFocus);
  setAllowedAreas(Qt::AllDockWidgetAreas);

  auto* content = new QWidget(this);
  content->setFocusPolicy(Qt::NoFocus);
  auto* commands = new QHBoxLayout;
  save_ = CommandButton("Save...", "SavePicture", content);
  save_->setToolTip(
      "Save the plot as a PNG picture or a PDF document, or its series as CSV values");
  print_ = CommandButton("Print...", "PrintPlot", content);
  print_->setToolTip("Print the plot");
  commands->addWidget(save_);
  commands->addWidget(print_);
  commands->addStretch();
  auto* hint = new QLabel(kPointingHint, content);
  hint->setObjectName("ProfilePointingHint");
  commands->addWidget(hint);
  view_ = new ProfilePlotView(content);
  // Only a design on show has figures to read (the survey plot has none).
  view_->SetReader([this](double station) {
    return ProfileResultsShown(f_) ? ReadProfileAt(f_, station) : ProfileReadout{};
  });
  view_->OnReadout([this](const ProfileReadout& readout) { ShowReadout(readout); });
  view_->OnStationPicked([this](double station) { PickStation(station); });
  table_ = new QTableWidget(1, 0, content);
  table_->setObjectName("ProfileReadoutTable");
  table_->setFocusPolicy(Qt::NoFocus);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setToolTip("The figures at the pointer's station");
  table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() +
                         table_->verticalHeader()->defaultSectionSize() + 2 * table_->frameWidth());
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addLayout(commands);
  layout->addWidget(view_, 1);
  layout->addWidget(table_);
  setWidget(content);

  connect(save_, &QToolButton::clicked, this,
          [this] { Run([this] { SaveProfilePlot(f_, view_->Plot(), DesktopPictureOutputs()); }); });
  connect(print_, &QToolButton::clicked, this,
          [this] { Run([this] { PrintProfilePlot(f_, view_->Plot()); }); });

  // Closed until the menu opens it.
  hide();
  Follow();
}

void ProfilePlotDock::Run(const std::function<void()>& handler) {
  if (run_) {
    run_(handler);
    return;
  }
  Dispatch(f_, handler);
  Follow();
}

void ProfilePlotDock::SetCommandsEnabled(bool enabled) {
  save_->setEnabled(enabled);
  print_->setEnabled(enabled);
  // The table of figures goes with the design's results: the input screen's
  // small panel keeps its height for the survey.
  table_->setVisible(enabled);
}

void ProfilePlotDock::Follow() {
  // A run rewrites the arrays as it goes: the last plot stays until the run
  // ends, and its commands wait.
  if (f_.RunInProgress) {
    SetCommandsEnabled(false);
    return;
  }
  if (!ProfileResultsShown(f_)) {
    if (showing_) view_->SetPlot(ProfilePlot{});
    showing_ = false;
    view_->SetHighlight(std::nullopt);
    SetCommandsEnabled(false);
    FitHeight();
    FollowSurvey();
    return;
  }
  seenSurvey_.reset();
  SetCommandsEnabled(true);
  FitHeight();
  // A closed panel makes no plot (a design of a mile of pipe takes a
  // noticeable part of a run to lay out): it makes one when it opens.
  if (isHidden()) {
    showing_ = false;
    return;
  }
  // Results shown again fill the results grid again: a new plot then.
  const unsigned cells = f_.Grid2.CellChanges();
  if (!showing_ || cells != seenCells_) {
    view_->SetPlot(MakeProfilePlot(f_));
    seenCells_ = cells;
    showing_ = true;
  }
  view_->SetHighlight(ResultsRowStation(f_, f_.Grid2.Row()));
}

void ProfilePlotDock::FollowSurvey() {
  // The input screen's survey, as typed: made again only when a cell of the
  // survey grid changed (a cell is written as it is left), and only while
  // the panel is open.
  if (isHidden() || f_.Grid2.Visible) {
    if (seenSurvey_) view_->SetPlot(ProfilePlot{});
    seenSurvey_.reset();
    return;
  }
  const unsigned cells = f_.Grid1.CellChanges();
  if (seenSurvey_ && *seenSurvey_ == cells) return;
  seenSurvey_ = cells;
  view_->SetPlot(MakeSurveyPlot(f_));
}

void ProfilePlotDock::ShowReadout(const ProfileReadout& readout) {
  const int columns = static_cast<int>(readout.items.size());
  if (columns == 0) {
    for (int c = 0; c < table_->columnCount(); ++c) {
      if (QTableWidgetItem* item = table_->item(0, c)) item->setText(QString());
    }
    return;
  }
  if (table_->columnCount() != columns) table_->setColumnCount(columns);
  for (int c = 0; c < columns; ++c) {
    const ReadoutItem& figure = readout.items[static_cast<size_t>(c)];
    const QString name = QString::fromStdString(figure.name);
    QTableWidgetItem* header = table_->horizontalHeaderItem(c);
    if (!header || header->text() != name)
      table_->setHorizontalHeaderItem(c, new QTableWidgetItem(name));
    QTableWidgetItem* cell = table_->item(0, c);
    if (!cell) {
      cell = new QTableWidgetItem;
      cell->setTextAlignment(Qt::AlignCenter);
      table_->setItem(0, c, cell);
    }
    cell->setText(QString::fromStdString(figure.value));
  }
}

void ProfilePlotDock::PickStation(double station) {
  if (!ProfileResultsShown(f_)) return;
  const int row = NearestResultsRow(f_, station);
  if (row == 0) return;
  // The grid's cursor moves; the focus stays where it is.
  Run([this, row] { f_.Grid2.MoveTo(row, f_.Grid2.Col()); });
}

void ProfilePlotDock::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  // Opened by other means than Window > Profile Plot (the dock areas' menu).
  Follow();
}

void ProfilePlotDock::ShowPlot() {
  show();
  Follow();
  raise();
  FitHeight();
}

void ProfilePlotDock::FitHeight() {
  // Docked above or below, the panel takes its height as it opens and as the
  // window goes from one screen to the other; in between the user may size it.
  auto* main = qobject_cast<QMainWindow*>(parentWidget());
  if (!main || isHidden() || isFloating()) return;
  const Qt::DockWidgetArea area = main->dockWidgetArea(this);
  if (area != Qt::TopDockWidgetArea && area != Qt::BottomDockWidgetArea) return;
  const int fittedFor = ProfileResultsShown(f_) ? 1 : 0;
  if (fittedFor == fittedFor_) return;
  fittedFor_ = fittedFor;
  // The plot's least height has just changed with its results: the layouts
  // learn it before the dock is sized.
  widget()->layout()->invalidate();
  widget()->updateGeometry();
  int height = minimumSizeHint().height();
  if (fittedFor) height = std::max(height, static_cast<int>(main->height() * kWindowShare));
  main->resizeDocks({this}, {height}, Qt::Vertical);
}

ReportOutputs DesktopPictureOutputs() {
  ReportOutputs outputs;
  outputs.openPdf = [](const std::string& path, PaperOrientation orientation) {
    return OpenPdfPrinter(QString::fromStdString(path), orientation == PaperOrientation::Landscape
                                                            ? LetterLandscapeLayout()
                                                            : LetterPortraitLayout());
  };
  outputs.openPng = [](const std::string& path, int width, int height, double pixelsPerPoint) {
    return OpenPngPicture(QString::fromStdString(path), width, height, pixelsPerPoint);
  };
  return outputs;
}

}  // namespace rz::qt
