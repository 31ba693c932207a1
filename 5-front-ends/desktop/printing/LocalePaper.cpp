#include "desktop/printing/LocalePaper.h"

#include <QLocale>
#include <QSizeF>

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

namespace rz {

QPageSize LocalePaperSize() {
#if defined(__GLIBC__) && defined(_NL_PAPER_WIDTH)
  // The C library gives the paper of LC_PAPER in whole millimetres (216 x 279
  // for Letter, 210 x 297 for A4); the application has set the locale from
  // the environment at its start.
  const auto millimetres = [](nl_item item) {
    return static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo(item)));
  };
  const int width = millimetres(_NL_PAPER_WIDTH);
  const int height = millimetres(_NL_PAPER_HEIGHT);
  if (width > 0 && height > 0) {
    const QPageSize::PageSizeId id =
        QPageSize::id(QSizeF(width, height), QPageSize::Millimeter, QPageSize::FuzzyMatch);
    if (id != QPageSize::Custom) return QPageSize(id);
  }
#endif
  return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4);
}

}  // namespace rz
