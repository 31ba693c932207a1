// ridaraz-render-icons FOLDER SIZE...: renders the program icon, as the window
// draws it, into FOLDER/SIZExSIZE/apps/ridaraz.png for each size, the layout of
// the hicolor icon theme. Run at build time, so that the installed icons are
// always the window's own picture.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "desktop/Pictures.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// Sizes an icon theme holds; anything else is a mistake in the build.
constexpr int kSmallestSize = 16;
constexpr int kLargestSize = 1024;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ridaraz-render-icons FOLDER SIZE...\n");
    return kExitUsage;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
    if (!isNumber || size < kSmallestSize || size > kLargestSize) {
      std::fprintf(stderr, "ridaraz-render-icons: %s is not an icon size\n", argv[i]);
      return kExitUsage;
    }
    const QString apps = QString("%1/%2x%2/apps").arg(folder).arg(size);
    const QString file = apps + "/ridaraz.png";
    if (!QDir().mkpath(apps) || !rz::qt::DrawProgramIcon(size).save(file, "PNG")) {
      std::fprintf(stderr, "ridaraz-render-icons: cannot write %s\n", qPrintable(file));
      return kExitFailure;
    }
  }
  return 0;
}
