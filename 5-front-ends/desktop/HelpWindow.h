// The help window: the help document in a browser window of its own.
#pragma once

#include <QMainWindow>

class QTextBrowser;

namespace rz::qt {

class HelpWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Shows the document at its start; false when it cannot be read.
  bool Open(const QString& path);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

}  // namespace rz::qt
