/*
 * Parses the desktop command line, gives the application its shared look, and runs the program.
 * Start shows the splash, whose dismissed signal calls ShowMainWindow. That loads the form through
 * Dispatch and makes and shows the main window. It then hands the splash to Qt for deletion and
 * emits mainWindowShown. Last, through the window's Run, it first offers left recovery copies and
 * then opens the file named on the command line, if there is one.
 */
#include "desktop/DesktopProgram.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTimer>

#include "app/Dispatcher.h"
#include "app/RecoveryKeeper.h"
#include "app/Startup.h"
#include "desktop/MainWindow.h"
#include "desktop/Pictures.h"
#include "desktop/SplashWindow.h"
#include "desktop/WindowFont.h"
#include "files/FileCommands.h"
#include "files/UnsavedChanges.h"

namespace rz::qt {

// Arguments are read in order and the first option met decides: --version before an unknown option
// gives Version, the other way round a usage error. A lone "-" counts as a file name. Files are
// counted only after the loop, so {"a.rdz", "b.rdz"} gives a usage error ending "not 2".
DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& args) {
  DesktopCommandLine parsed;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg == "--version") {
      parsed.action = DesktopCommandLine::Action::Version;
      return parsed;
    }
    if (arg == "--help" || arg == "-h") {
      parsed.action = DesktopCommandLine::Action::Help;
      return parsed;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      parsed.action = DesktopCommandLine::Action::UsageError;
      parsed.problem = "unknown option " + arg;
      return parsed;
    }
    files.push_back(arg);
  }
  if (files.size() > 1) {
    parsed.action = DesktopCommandLine::Action::UsageError;
    parsed.problem = "only one design file can be opened, not " + std::to_string(files.size());
    return parsed;
  }
  if (files.size() == 1) {
    if (files[0].empty()) {
      parsed.action = DesktopCommandLine::Action::UsageError;
      parsed.problem = "the design file name is empty";
      return parsed;
    }
    parsed.file = files[0];
  }
  return parsed;
}

std::string DesktopVersionLine() {
  return "ridaraz " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

std::string DesktopUsage() {
  return "usage: ridaraz [FILE]    start RIDARAZ, opening the design file FILE when given\n"
         "       ridaraz --version\n";
}

void PrepareApplication(QApplication& app) {
  app.setOrganizationName(kAppTitle);
  app.setApplicationName(kAppTitle);
  app.setApplicationVersion(
      QString("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
  // create returns null when no Fusion style is available, and the platform's own style then
  // stays.
  if (QStyle* style = QStyleFactory::create("Fusion")) app.setStyle(style);
  app.setFont(WindowFont());
  app.setWindowIcon(ProgramIcon());
  // The installed menu entry, ridaraz.desktop: desktops match the windows to it.
  app.setDesktopFileName("ridaraz");
}

DesktopProgram::DesktopProgram(Options options)
    : options_(std::move(options)),
      platform_(options_.programFolder, options_.userDataFolder),
      form_(std::make_unique<frmMain>(platform_)) {
  // The window asks before unsaved work is replaced or closed.
  form_->Unsaved.tracked = true;
}

DesktopProgram::~DesktopProgram() {
  // The main window, made from the form and platform, goes first, then the splash, both before the
  // form they were shown for.
  main_.reset();
  splash_.reset();
}

void DesktopProgram::Start() {
  splash_ = std::make_unique<SplashWindow>();
  connect(splash_.get(), &SplashWindow::dismissed, this, &DesktopProgram::ShowMainWindow);
  splash_->showMaximized();
  splash_->activateWindow();
  splash_->setFocus();
}

void DesktopProgram::ShowMainWindow() {
  // A second dismissal does nothing once the main window stands.
  if (main_) return;
  // Showing the main window loads it first.
  Dispatch(*form_, [this] { Form_Load(*form_); });
  main_ = std::make_unique<MainWindow>(*form_, platform_);
  main_->ShowAtPlacement();
  if (splash_) {
    splash_->hide();
    // deleteLater hands the splash to Qt, so the pointer is released rather than reset, which
    // would delete it a second time; Splash() is null from here on.
    splash_->deleteLater();
    static_cast<void>(splash_.release());
  }
  emit mainWindowShown();
  // Work left by a window that did not close normally is offered back first.
  main_->Run([this] { main_->Recovery().OfferLeftCopies(); });
  if (options_.file) {
    // As File > Open does with the path its dialog returns (a full path),
    // asking first about a restored design's changes.
    const std::string path =
        QFileInfo(QString::fromStdString(*options_.file)).absoluteFilePath().toStdString();
    main_->Run([this, path] {
      if (MayDiscardDesign(*form_)) OpenChosenFile(*form_, path);
    });
  }
}

}  // namespace rz::qt
