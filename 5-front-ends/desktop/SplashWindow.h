// The start-up window: the product's pictures and labels, dismissed by any
// key or a click on any of its content.
#pragma once

#include <QWidget>

namespace rz::qt {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SplashWindow(QWidget* parent = nullptr);
  // The content frame (the labels and pictures are its children).
  QWidget* Content() const { return content_; }

 signals:
  // Any key or a click on the content: the main window takes over.
  void dismissed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Dismiss();
  QWidget* content_;
  bool dismissed_ = false;
};

}  // namespace rz::qt
