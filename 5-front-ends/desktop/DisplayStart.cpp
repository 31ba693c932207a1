/*
 * Makes the QApplication with a message handler of its own in place. A fatal note, which Qt gives
 * when the platform cannot start, prints the one-line NoDisplayLine and ends the process at once.
 * Every other note is kept. Once the constructor returns, the former handler is put back and each
 * kept note is passed to it, or printed to stderr when there was none.
 */
#include "desktop/DisplayStart.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/CommandLine.h"

namespace rz::qt {

namespace {

// A note Qt gave while the application was being made, kept to be passed on.
struct StartNote {
  QtMsgType type;
  QByteArray category;
  QString message;
};

// Points at StartApplicationOnDisplay's local list only while the application is being made.
std::vector<StartNote>* startNotes = nullptr;

void DuringStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    // The platform could not start: no window can be shown.
    const std::string line =
        NoDisplayLine(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    // _Exit ends the process without running exit handlers and without returning into Qt, which
    // would go on to abort.
    std::_Exit(kExitUsage);
  }
  // The category is copied because the context's pointers last only for this call.
  if (startNotes) startNotes->push_back({type, QByteArray(context.category), message});
}

bool IsSet(const char* value) {
  return value && *value;
}

}  // namespace

std::string NoDisplayLine(const char* display, const char* waylandDisplay) {
  std::string missing;
  // DISPLAY is named first when both are set; an empty value counts as not set.
  if (IsSet(display)) {
    missing = "the display \"" + std::string(display) + "\" cannot be reached";
  } else if (IsSet(waylandDisplay)) {
    missing = "the Wayland display \"" + std::string(waylandDisplay) + "\" cannot be reached";
  } else {
    missing = "there is no display (DISPLAY is not set)";
  }
  return "ridaraz: the window cannot open: " + missing +
         ". Start it on a graphical desktop; ridaraz-cli designs, prints reports and exports "
         "without a display (ridaraz-cli --help).";
}

std::unique_ptr<QApplication> StartApplicationOnDisplay(int& argc, char** argv) {
  std::vector<StartNote> notes;
  startNotes = &notes;
  const QtMessageHandler previous = qInstallMessageHandler(DuringStart);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  startNotes = nullptr;
  for (const StartNote& note : notes) {
    // Only the category survives the keeping; file, line and function are given as null.
    const QMessageLogContext context(nullptr, 0, nullptr, note.category.constData());
    if (previous) {
      previous(note.type, context, note.message);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(note.message));
    }
  }
  return app;
}

}  // namespace rz::qt
