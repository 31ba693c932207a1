// The desktop program from start to end: the splash first, then, once it is
// dismissed, the main window loaded and shown, and the design file named on
// the command line opened as File > Open would open it.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/QtPlatform.h"
#include "form/frmMain.h"

class QApplication;

namespace rz::qt {

class MainWindow;
class SplashWindow;

// The command line of the desktop program: ridaraz [FILE], --version, --help.
struct DesktopCommandLine {
  enum class Action { Run, Version, Help, UsageError };
  Action action = Action::Run;
  std::optional<std::string> file;
  std::string problem;  // for a usage error
};
DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& args);
// "ridaraz 1.1.1"
std::string DesktopVersionLine();
std::string DesktopUsage();

// The look every window of the program shares: style, font, names.
void PrepareApplication(QApplication& app);

class DesktopProgram : public QObject {
  Q_OBJECT
 public:
  struct Options {
    std::optional<std::string> file;  // opened after start-up
    std::string programFolder;        // empty: the program's own folder
    std::string userDataFolder;       // empty: the user's usual folder
  };
  explicit DesktopProgram(Options options);
  ~DesktopProgram() override;

  // Shows the splash; dismissing it shows the main window.
  void Start();
  // What dismissing the splash does: load and show the main window, close the
  // splash, then open the file named on the command line.
  void ShowMainWindow();

  SplashWindow* Splash() const { return splash_.get(); }
  MainWindow* Main() const { return main_.get(); }
  QtPlatform& platform() { return platform_; }
  frmMain& form() { return *form_; }

 signals:
  void mainWindowShown();

 private:
  Options options_;
  QtPlatform platform_;
  // The form holds nearly a megabyte of design arrays: it gets a memory block
  // of its own from its allocator, as in the command line, not a frame of
  // whatever stack the program object is made on.
  std::unique_ptr<frmMain> form_;
  std::unique_ptr<SplashWindow> splash_;
  std::unique_ptr<MainWindow> main_;
};

}  // namespace rz::qt
