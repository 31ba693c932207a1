/*
 * Builds the frameless start-up window: a white window holding a boxed frame whose size, and the
 * places of its labels and three drawn pictures, are given in twips and turned into pixels at the
 * primary screen's logical DPI. resizeEvent keeps the frame centred in the window. Mouse presses
 * on the frame, any label or any picture reach eventFilter, and key presses reach keyPressEvent;
 * both call Dismiss, which emits dismissed only once.
 */
#include "desktop/SplashWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "app/Shell.h"
#include "desktop/Pictures.h"
#include "desktop/Twips.h"
#include "desktop/WindowFont.h"
#include "form/frmMain.h"

namespace rz::qt {

namespace {

// The content frame's place in twips; the window is maximised and the frame
// is centred in it.
constexpr Place kFramePlace{240, 240, 11520, 8610};
const QColor kTealText(0x00, 0x80, 0x80);
const QColor kBlueText(0x00, 0x00, 0xFF);

// One row of the label table; sizeToText fits the label to its text, and wordWrap lets a long text
// run over several lines.
struct SplashLabel {
  const char* name;
  QString text;
  Place place;
  double points;  // 0: the window's own font
  bool bold;
  QColor color;
  bool sizeToText;
  bool wordWrap;
};

// The three version numbers joined with dots, e.g. 1, 2 and 3 give "Version 1.2.3".
QString VersionText() {
  return QString("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), content_(new QFrame(this)) {
  setObjectName("frmSplash");
  setWindowTitle(kAppTitle);
  setWindowIcon(ProgramIcon());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);

  QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, the standard DPI converts twips to pixels.
  const TwipScale scale(screen ? screen->logicalDotsPerInch() : kStandardDpi);
  // The cast holds because the initializer made content_ a QFrame.
  auto* frame = static_cast<QFrame*>(content_);
  frame->setObjectName("Frame1");
  frame->setFrameShape(QFrame::Box);
  frame->resize(scale.Px(kFramePlace.Width), scale.Px(kFramePlace.Height));
  // The filter on the frame lets a click on its bare area dismiss as well.
  frame->installEventFilter(this);

  const SplashLabel labels[] = {
      {"lblCompanyProduct", "RERIVOZOV", {5640, 480, 2130, 435}, 18, true, kTealText, false, false},
      {"lblProductName", kAppTitle, {5040, 960, 3135, 765}, 32.25, true, kBlueText, true, false},
      {"lblHolePuch",
       "Various size Plastic Hole Punchers",
       {8520, 2640, 2535, 255},
       0,
       false,
       Qt::black,
       false,
       false},
      {"Label1", "Verodizoz", {4920, 3240, 3495, 255}, 0, false, Qt::black, false, false},
      {"lblPlatform",
       "WIN 95,98,NT",
       {5400, 3720, 1995, 360},
       15.75,
       true,
       Qt::black,
       false,
       false},
      {"lblVersion", VersionText(), {5400, 4200, 1725, 285}, 12, true, Qt::black, true, false},
      {"lblWarning", "", {720, 5160, 10050, 1425}, 12, true, Qt::black, false, true},
      {"lblCompany",
       kAuthorCredit,
       {720, 6720, 2415, 255},
       kWindowPoints,
       false,
       Qt::black,
       false,
       false},
  };
  for (const SplashLabel& item : labels) {
    auto* label = new QLabel(item.text, frame);
    label->setObjectName(item.name);
    // A size of 0 takes the window's own point size.
    label->setFont(WindowFont(item.points > 0 ? item.points : kWindowPoints, item.bold));
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::WindowText, item.color);
    label->setPalette(labelPalette);
    label->setWordWrap(item.wordWrap);
    label->setGeometry(scale.Rect(item.place));
    // Labels whose text is set at start-up size themselves to it; the others
    // may widen where their text needs it.
    if (item.sizeToText || label->sizeHint().width() > label->width()) {
      label->resize(std::max(label->sizeHint().width(), item.sizeToText ? 0 : label->width()),
                    std::max(label->sizeHint().height(), label->height()));
    }
    label->installEventFilter(this);
  }

  struct SplashImage {
    const char* name;
    SplashPicture picture;
    Place place;
    bool border;
  };
  const SplashImage pictures[] = {
      {"imgLogo", SplashPicture::Logo, {360, 240, 4095, 3915}, true},
      {"Image1", SplashPicture::Furrows, {5640, 1800, 1800, 1380}, false},
      {"Image2", SplashPicture::HolePunchers, {8640, 600, 2205, 1995}, false},
  };
  for (const SplashImage& item : pictures) {
    auto* image = new QLabel(frame);
    image->setObjectName(item.name);
    // Each picture is drawn at the label's exact pixel size, so the label never scales it.
    const QRect rect = scale.Rect(item.place);
    image->setGeometry(rect);
    image->setPixmap(DrawSplashPicture(item.picture, rect.size()));
    if (item.border) image->setFrameShape(QFrame::Box);
    image->installEventFilter(this);
  }
  // Lets the window take the keyboard focus, so its key presses arrive.
  setFocusPolicy(Qt::StrongFocus);
}

void SplashWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Clamped at 0: a window smaller than the frame keeps the frame's top-left corner visible.
  content_->move(std::max(0, (width() - content_->width()) / 2),
                 std::max(0, (height() - content_->height()) / 2));
}

// Any key dismisses; the event itself is not used further.
void SplashWindow::keyPressEvent(QKeyEvent*) {
  Dismiss();
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only presses dismiss; returning true keeps the press from the watched label or frame.
  if (event->type() == QEvent::MouseButtonPress) {
    Dismiss();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void SplashWindow::Dismiss() {
  // A second key before the window has gone does nothing more.
  if (dismissed_) return;
  dismissed_ = true;
  emit dismissed();
}

}  // namespace rz::qt
