// The profile plot on screen: a widget that draws a plot with QPainter at its
// own size, through the same layout as paper and pictures. It never takes the
// keyboard focus, so a click on it moves no focus in the main window.
//
// Pointing and zooming: a crosshair follows the pointer over the panels with
// the readout of the nearest point beside it; the wheel zooms the stations
// around the pointer, a drag pans them, a double-click shows the whole pipe
// again, and a click (without a drag) picks the station under the pointer.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "results/ProfileLayout.h"
#include "results/ProfilePlot.h"
#include "results/ProfileReadout.h"

namespace rz::qt {

class ProfilePlotView : public QWidget {
 public:
  // The readout of the point nearest a station.
  using Reader = std::function<ProfileReadout(double station)>;

  explicit ProfilePlotView(QWidget* parent = nullptr);

  // The plot shown (a plot without results shows its note), always the whole
  // pipe without the highlight: what Save and Print write.
  const ProfilePlot& Plot() const { return plot_; }
  // A new plot; the zoom is kept when the new plot covers the same stations.
  void SetPlot(ProfilePlot plot);

  void SetReader(Reader reader) { reader_ = std::move(reader); }
  // Called with the readout under the pointer as it moves (empty once it
  // leaves the panels).
  void OnReadout(std::function<void(const ProfileReadout&)> handler) {
    onReadout_ = std::move(handler);
  }
  // Called with the station of a click on the panels.
  void OnStationPicked(std::function<void(double station)> handler) {
    onPicked_ = std::move(handler);
  }

  // The station picked out across the panels (the results grid's row).
  void SetHighlight(std::optional<double> station);
  std::optional<double> Highlight() const { return highlight_; }

  // The stations shown; zoomed while they are a part of the pipe.
  double ShownLow() const { return low_; }
  double ShownHigh() const { return high_; }
  bool Zoomed() const { return zoomed_; }
  void ResetZoom();
  // Zooms by this factor (above 1 closer) keeping the station at x in place.
  void ZoomAround(double x, double factor);

  // The readout shown at the crosshair, and the crosshair's station.
  const ProfileReadout& Readout() const { return readout_; }
  std::optional<double> Crosshair() const { return crosshair_; }
  // The layout on screen (made again when the plot, the size or the zoom
  // changed).
  const ProfileFrame& Frame();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool Drawn() const {
    return plot_.hasResults || (plot_.survey && plot_.stationHigh > plot_.stationLow);
  }
  bool OverPanels(QPointF at);
  void ShowRange(double low, double high);
  void PointAt(QPointF at);
  void ClearPointer();
  void Invalidate();
  void DrawReadout(QPainter& painter);
  QImage BlankAtScreenResolution(QSize size) const;

  ProfilePlot plot_;
  Reader reader_;
  std::function<void(const ProfileReadout&)> onReadout_;
  std::function<void(double)> onPicked_;
  std::optional<double> highlight_;
  double low_ = 0, high_ = 0;
  bool zoomed_ = false;
  std::optional<ProfileFrame> frame_;
  QImage picture_;
  ProfileReadout readout_;
  std::optional<double> crosshair_;
  std::optional<QPointF> pointer_;
  // A press on the panels: where it started and the stations shown then.
  std::optional<QPointF> pressAt_;
  double pressLow_ = 0, pressHigh_ = 0;
  bool dragged_ = false;
};

}  // namespace rz::qt
