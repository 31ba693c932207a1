/*
 * Opens the help document in a browser window of its own. A fixed toolbar's Back and Contents
 * actions step back through the browser's history and return it to the first page it showed.
 */
#include "desktop/HelpWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace rz::qt {

namespace {
constexpr int kHelpWidth = 820, kHelpHeight = 680;  // pixels at the standard density
}

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent), browser_(new QTextBrowser(this)) {
  setWindowTitle("RIDARAZ Help");
  // Closing the help window does not by itself end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  browser_->setOpenExternalLinks(true);
  setCentralWidget(browser_);
  QToolBar* bar = addToolBar("Navigation");
  bar->setMovable(false);
  bar->addAction("Back", browser_, &QTextBrowser::backward);
  bar->addAction("Contents", browser_, &QTextBrowser::home);
  resize(kHelpWidth, kHelpHeight);
}

bool HelpWindow::Open(const QString& path) {
  QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) return false;
  browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
  // A file that reads but yields an empty document also counts as a failure.
  return !browser_->document()->isEmpty();
}

}  // namespace rz::qt
