/*
 * The on-screen profile plot keeps the plot, the stations shown, and a cached layout (frame_) and
 * picture (picture_). SetPlot, SetHighlight and ShowRange end in Invalidate, which drops both
 * caches, and the next paint rebuilds the frame and then the picture. Between those rebuilds,
 * pointer moves only paint the cached picture with the crosshair and readout over it. Mouse and
 * wheel events map pixels to stations through Frame(). They pan and zoom through ShowRange, read
 * figures through the reader, and report to the owner through the readout and pick callbacks.
 */
#include "desktop/plot/ProfilePlotView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "desktop/printing/QtPlotCanvas.h"

namespace rz::qt {

namespace {

// A plot reads well from about this size; below the minimum its texts crowd.
// The minimum leaves the window of a 1024x768 screen the client area its
// controls need below a docked plot.
constexpr QSize kPreferredSize(900, 340);
constexpr QSize kMinimumSize(360, 120);
// A plot without results is one line of note: the panel then takes little
// of the window's height.
constexpr int kNoteHeight = 48;
// A notch of the wheel zooms by this factor.
constexpr double kZoomPerNotch = 1.25;
// Qt reports 120 units of angleDelta per notch, so a delta of 240 zooms by 1.25 squared, about
// 1.56.
constexpr double kWheelNotch = 120;
// The closest zoom shows this many feet of pipe.
constexpr double kLeastShownFeet = 10;
// A press that moves less than this many pixels is a click, not a drag.
constexpr double kDragThreshold = 4;
// QImage stores density per metre: 96 dots per inch is 96 / 0.0254, about 3780 dots per metre.
constexpr double kMetersPerInch = 0.0254;

constexpr QColor kCrosshairColor(0x40, 0x40, 0x40);
// Nearly opaque, so the plot shows only faintly through the readout box.
constexpr QColor kReadoutFill(255, 255, 255, 235);
constexpr int kReadoutPadding = 4;
constexpr int kReadoutOffset = 12;

}  // namespace

// The paint always covers the whole widget with the picture, hence the opaque flag; mouse tracking
// lets moves without a button pressed drive the crosshair.
ProfilePlotView::ProfilePlotView(QWidget* parent) : QWidget(parent) {
  setObjectName("ProfilePlotView");
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

// The zoom survives only when the old plot was drawn and covers the same stations; this is tested
// before the move replaces plot_.
void ProfilePlotView::SetPlot(ProfilePlot plot) {
  const bool hadResults = plot_.hasResults;
  const bool sameStations = Drawn() && plot.stationLow == plot_.stationLow &&
                            plot.stationHigh == plot_.stationHigh && plot.survey == plot_.survey;
  plot_ = std::move(plot);
  if (!sameStations) {
    low_ = plot_.stationLow, high_ = plot_.stationHigh;
    zoomed_ = false;
  }
  // The least height depends on hasResults, so the layouts must ask for it again.
  if (plot_.hasResults != hadResults) updateGeometry();
  // The readout under the pointer belonged to the old plot.
  ClearPointer();
  Invalidate();
}

void ProfilePlotView::SetHighlight(std::optional<double> station) {
  if (station == highlight_) return;
  highlight_ = station;
  Invalidate();
}

void ProfilePlotView::ResetZoom() {
  ShowRange(plot_.stationLow, plot_.stationHigh);
}

// Limits the span to between min(full, 10 feet) and the whole pipe, then slides it inside the
// pipe. For a pipe from 0 to 1000, a request of -50 to 150 becomes 0 to 200, zoomed; a span of the
// whole pipe shows the full stations, unzoomed.
void ProfilePlotView::ShowRange(double low, double high) {
  const double fullLow = plot_.stationLow, fullHigh = plot_.stationHigh;
  const double full = fullHigh - fullLow;
  double span = std::clamp(high - low, std::min(full, kLeastShownFeet), full);
  low = std::clamp(low, fullLow, fullHigh - span);
  high = low + span;
  zoomed_ = span < full;
  if (!zoomed_) low = fullLow, high = fullHigh;
  if (low == low_ && high == high_) return;
  low_ = low, high_ = high;
  Invalidate();
  // The stations under a pointer that has not moved have changed, so the readout is taken again.
  if (pointer_) PointAt(*pointer_);
}

// Keeps the station under x at the same share of the width. For 0 to 1000 with x at station 250
// and factor 2, the span becomes 500 and the range 125 to 625, with 250 still at a quarter.
void ProfilePlotView::ZoomAround(double x, double factor) {
  if (!Drawn() || !(factor > 0)) return;
  const double station = std::clamp(StationAtX(Frame(), x), low_, high_);
  const double span = (high_ - low_) / factor;
  // An empty range would divide by zero; the middle is used instead.
  const double share = high_ > low_ ? (station - low_) / (high_ - low_) : 0.5;
  ShowRange(station - share * span, station - share * span + span);
}

void ProfilePlotView::Invalidate() {
  frame_.reset();
  picture_ = QImage();
  update();
}

QImage ProfilePlotView::BlankAtScreenResolution(QSize size) const {
  // A zero-sized QImage is null and cannot be painted on, so the image is at least one pixel.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / kMetersPerInch)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / kMetersPerInch)));
  return image;
}

// Zoom and highlight are written into plot_ only for the layout, then restored, so Plot() keeps
// giving Save and Print the whole pipe without the highlight.
const ProfileFrame& ProfilePlotView::Frame() {
  if (frame_) return *frame_;
  ProfilePlot& shown = plot_;
  // The plot is laid out as shown (zoom, highlight) and given back whole.
  const double low = shown.stationLow, high = shown.stationHigh;
  const bool zoomed = shown.zoomed;
  if (zoomed_) shown.stationLow = low_, shown.stationHigh = high_, shown.zoomed = true;
  shown.highlight = highlight_;
  // Text metrics at the widget's own resolution.
  QImage metrics = BlankAtScreenResolution(QSize(1, 1));
  {
    QPainter painter(&metrics);
    QtPlotCanvas canvas(painter, metrics, QSizeF(size()));
    frame_ = LayOutProfile(shown, canvas);
  }
  shown.stationLow = low, shown.stationHigh = high, shown.zoomed = zoomed;
  shown.highlight.reset();
  return *frame_;
}

QSize ProfilePlotView::sizeHint() const {
  return kPreferredSize;
}

QSize ProfilePlotView::minimumSizeHint() const {
  return plot_.hasResults ? kMinimumSize : QSize(kMinimumSize.width(), kNoteHeight);
}

void ProfilePlotView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The layout is made for the widget's size, so both caches go.
  frame_.reset();
  picture_ = QImage();
}

void ProfilePlotView::paintEvent(QPaintEvent*) {
  // The frame comes first: the picture is drawn from it, and the crosshair is placed through it.
  const ProfileFrame& frame = Frame();
  // The plot is drawn once into a picture; the pointer's moves paint the
  // picture with the crosshair over it (a mile of pipe takes about 10 ms to
  // draw, a picture well under a millisecond).
  if (picture_.isNull()) {
    picture_ = BlankAtScreenResolution(size());
    picture_.fill(Qt::white);
    QPainter painter(&picture_);
    QtPlotCanvas canvas(painter, picture_, QSizeF(size()));
    DrawProfile(frame, canvas);
  }
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
  if (crosshair_ && Drawn()) {
    const double x = XOfStation(frame, *crosshair_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kCrosshairColor, 1, Qt::DotLine));
    // The vertical line runs from the top of the heights panel to the bottom of the built panel;
    // the horizontal one crosses the built panel at the pointer.
    painter.drawLine(QPointF(x, frame.heights.area.top), QPointF(x, frame.built.area.Bottom()));
    if (pointer_)
      painter.drawLine(QPointF(frame.built.area.left, pointer_->y()),
                       QPointF(frame.built.area.Right(), pointer_->y()));
    DrawReadout(painter);
  }
}

void ProfilePlotView::DrawReadout(QPainter& painter) {
  if (readout_.items.empty() || !pointer_) return;
  const QFontMetrics metrics(font());
  int nameWidth = 0, valueWidth = 0;
  for (const ReadoutItem& item : readout_.items) {
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(QString::fromStdString(item.name)));
    valueWidth =
        std::max(valueWidth, metrics.horizontalAdvance(QString::fromStdString(item.value)));
  }
  const int line = metrics.height();
  // Three paddings: left, between the columns, and right. Names 60 and values 40 pixels wide give
  // a box 112 wide.
  const int width = nameWidth + valueWidth + 3 * kReadoutPadding;
  const int height = line * static_cast<int>(readout_.items.size()) + 2 * kReadoutPadding;
  // Beside the pointer, on the side with room.
  int left = static_cast<int>(pointer_->x()) + kReadoutOffset;
  // A box that would pass the right edge goes to the pointer's left; max(0, left) below keeps it
  // inside on the left.
  if (left + width > this->width()) left = static_cast<int>(pointer_->x()) - kReadoutOffset - width;
  int top = std::clamp(static_cast<int>(pointer_->y()) + kReadoutOffset, 0,
                       std::max(0, this->height() - height));
  const QRect box(std::max(0, left), top, width, height);
  painter.fillRect(box, kReadoutFill);
  painter.setPen(QPen(kCrosshairColor, 1));
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  int y = box.top() + kReadoutPadding;
  for (const ReadoutItem& item : readout_.items) {
    painter.drawText(QRect(box.left() + kReadoutPadding, y, nameWidth, line),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(item.name));
    painter.drawText(QRect(box.right() - kReadoutPadding - valueWidth, y, valueWidth, line),
                     Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(item.value));
    y += line;
  }
}

bool ProfilePlotView::OverPanels(QPointF at) {
  if (!Drawn()) return false;
  const ProfileFrame& frame = Frame();
  return at.x() >= frame.built.area.left && at.x() <= frame.built.area.Right() &&
         at.y() >= frame.heights.area.top && at.y() <= frame.built.area.Bottom();
}

void ProfilePlotView::PointAt(QPointF at) {
  if (!OverPanels(at)) {
    ClearPointer();
    return;
  }
  pointer_ = at;
  const double station = StationAtX(Frame(), at.x());
  readout_ = reader_ ? reader_(station) : ProfileReadout{};
  // The crosshair stands on the point read, or under the pointer without one.
  crosshair_ = station;
  // With a point read, the first figure is parsed as a number and the crosshair moves to it; when
  // nothing parses, strtod leaves end at the start and the crosshair stays under the pointer.
  if (readout_.point > 0 && !readout_.items.empty()) {
    const std::string& text = readout_.items.front().value;
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (end != text.c_str()) crosshair_ = read;
  }
  if (onReadout_) onReadout_(readout_);
  update();
}

void ProfilePlotView::ClearPointer() {
  // The handler and a repaint follow only when a crosshair was showing, so moves outside the
  // panels call nothing.
  const bool had = crosshair_.has_value();
  pointer_.reset();
  crosshair_.reset();
  readout_ = {};
  if (had) {
    if (onReadout_) onReadout_(readout_);
    update();
  }
}

void ProfilePlotView::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // The pan is taken from the range at the press, not step by step. At 500 feet over 1000 pixels,
  // a 40-pixel drag to the right shows stations 20 feet lower. Once past the threshold, the press
  // stays a drag.
  if (pressAt_ && (event->buttons() & Qt::LeftButton)) {
    const double dx = at.x() - pressAt_->x();
    if (std::fabs(dx) >= kDragThreshold) dragged_ = true;
    if (dragged_ && zoomed_) {
      const ProfileFrame& frame = Frame();
      const double perPixel = (pressHigh_ - pressLow_) / std::max(1.0, frame.built.area.width);
      ShowRange(pressLow_ - dx * perPixel, pressHigh_ - dx * perPixel);
    }
  }
  PointAt(at);
}

void ProfilePlotView::mousePressEvent(QMouseEvent* event) {
  // A press outside the panels leaves pressAt_ empty, so it neither pans nor picks.
  if (event->button() != Qt::LeftButton || !OverPanels(event->position())) return;
  pressAt_ = event->position();
  pressLow_ = low_, pressHigh_ = high_;
  dragged_ = false;
}

void ProfilePlotView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressAt_) return;
  const bool click = !dragged_;
  pressAt_.reset();
  dragged_ = false;
  // The station picked is the one under the release.
  if (click && onPicked_ && OverPanels(event->position()))
    onPicked_(StationAtX(Frame(), event->position().x()));
}

void ProfilePlotView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  ResetZoom();
}

void ProfilePlotView::wheelEvent(QWheelEvent* event) {
  if (!OverPanels(event->position())) {
    // Ignored outside the panels, so the wheel event can go on to the widgets around the plot.
    event->ignore();
    return;
  }
  const double notches = event->angleDelta().y() / kWheelNotch;
  // Turning the wheel back gives a negative count and a factor below 1: one notch back widens the
  // span by 1.25, up to the whole pipe.
  if (notches != 0) ZoomAround(event->position().x(), std::pow(kZoomPerNotch, notches));
  event->accept();
}

void ProfilePlotView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  ClearPointer();
}

}  // namespace rz::qt
