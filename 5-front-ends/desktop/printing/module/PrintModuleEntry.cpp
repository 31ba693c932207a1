// The Qt printing module of ridaraz-cli's report command: PDF and PNG files
// drawn by QPainter, with a QGuiApplication on the offscreen platform, so that no
// display is needed.
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "cli/PrintModule.h"
#include "desktop/printing/QtPdfPrinter.h"
#include "desktop/printing/QtPlotCanvas.h"

namespace rz {

namespace {

// Qt's own notes (fonts, runtime folders) would break the command line's one
// line per message on standard error; only a failure that ends the program
// (no offscreen platform to start) is told.
void KeepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::fprintf(stderr, "ridaraz-cli: %s\n", qPrintable(message));
}

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  qInstallMessageHandler(KeepQuiet);
  static int argc = 3;
  static char name[] = "ridaraz-cli", platformOption[] = "-platform", offscreen[] = "offscreen";
  static char* argv[] = {name, platformOption, offscreen, nullptr};
  // Lives as long as the process.
  new QGuiApplication(argc, argv);
}

class QtPrintModule final : public PrintModule {
 public:
  std::unique_ptr<Printer> OpenPdf(const std::string& path, PaperOrientation orientation) override {
    EnsureApplication();
    return OpenPdfPrinter(QFile::decodeName(path.c_str()),
                          orientation == PaperOrientation::Landscape ? LetterLandscapeLayout()
                                                                     : LetterPortraitLayout());
  }
  std::unique_ptr<PlotPictureFile> OpenPng(const std::string& path, int width, int height,
                                           double pixelsPerPoint) override {
    EnsureApplication();
    return OpenPngPicture(QFile::decodeName(path.c_str()), width, height, pixelsPerPoint);
  }
};

}  // namespace

}  // namespace rz

extern "C" rz::PrintModule* ridaraz_print_module(int interfaceVersion) {
  if (interfaceVersion != rz::kPrintModuleInterface) return nullptr;
  static rz::QtPrintModule module;
  return &module;
}
