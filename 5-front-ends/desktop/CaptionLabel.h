// A label of the main window: a QLabel that keeps its caption laid out. A
// QLabel lays its text out again (itemizing and shaping it) every time it
// paints, and the results screen's sixteen labels all paint after every run.
// A one-line plain caption is drawn here from a laid-out text kept until the
// caption or font changes, exactly where the label would draw it; anything
// else (wrapped, disabled, too long for the label) the label paints itself.
#pragma once

#include <QFont>
#include <QLabel>
#include <QStaticText>
#include <QString>

namespace rz::qt {

class CaptionLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CaptionLabel(QWidget* parent) : QLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The laid-out caption, made again when the text or font differ.
  const QStaticText& Laid();

  QStaticText laid_;
  QString laidText_;
  QFont laidFont_;
};

}  // namespace rz::qt
