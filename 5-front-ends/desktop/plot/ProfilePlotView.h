// The profile plot on screen: a widget that draws a plot with QPainter at its
// own size, through the same layout as paper and pictures. It never takes the
// keyboard focus, so a click on it moves no focus in the main window.
#pragma once

#include <QWidget>

#include "results/ProfilePlot.h"

namespace rz::qt {

class ProfilePlotView : public QWidget {
 public:
  explicit ProfilePlotView(QWidget* parent = nullptr);

  // The plot shown (a plot without results shows its note).
  const ProfilePlot& Plot() const { return plot_; }
  void SetPlot(ProfilePlot plot);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ProfilePlot plot_;
};

}  // namespace rz::qt
