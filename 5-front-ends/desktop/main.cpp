// ridaraz: the desktop program. ridaraz [FILE] starts it (opening FILE after
// start-up); ridaraz --version prints its version.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "desktop/DesktopProgram.h"
#include "desktop/DisplayStart.h"
#include "filesyntax/ShownText.h"

namespace {

void Write(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

int main(int argc, char** argv) {
  using rz::qt::DesktopCommandLine;
  // --version and --help need no display: they are answered before Qt starts.
  std::vector<std::string> raw(argv + (argc > 0 ? 1 : 0), argv + argc);
  for (const std::string& arg : raw) {
    if (arg == "--version") {
      Write(stdout, rz::qt::DesktopVersionLine() + "\n");
      return 0;
    }
    if (arg == "--help" || arg == "-h") {
      Write(stdout, rz::qt::DesktopUsage());
      return 0;
    }
  }

  // Without a display the program says so in one line and exits with 2.
  const std::unique_ptr<QApplication> application = rz::qt::StartApplicationOnDisplay(argc, argv);
  QApplication& app = *application;
  // Qt has taken its own options (such as -platform) out of the arguments.
  std::vector<std::string> args;
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i)
    args.push_back(arguments[i].toStdString());
  const DesktopCommandLine parsed = rz::qt::ParseDesktopCommandLine(args);
  if (parsed.action == DesktopCommandLine::Action::UsageError) {
    Write(stderr, rz::WithoutControlCharacters("ridaraz: " + parsed.problem + "\n") +
                      rz::qt::DesktopUsage());
    return rz::kExitUsage;
  }

  rz::qt::PrepareApplication(app);
  rz::qt::DesktopProgram program({parsed.file, {}, {}});
  program.Start();
  return app.exec();
}
