/*
 * Draws the program's pictures with QPainter: toolbar icons, the program icon and the splash
 * pictures. ToolbarIcon looks up a painter function by key; each function draws on a 16 x 16 grid
 * that is scaled to every listed size, so one drawing serves all sizes. An unknown key gives an
 * empty icon. The program icon and two of the splash pictures share DrawPipeAndFurrows, which
 * measures everything as fractions of the area it is given, so it fits any rectangle. Sheet and
 * TextLines are small building blocks that the toolbar painters combine.
 */
#include "desktop/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace rz::qt {

namespace {

// Icons are drawn on a 16 x 16 grid and scaled to the sizes Qt asks for.
constexpr int kIconGrid = 16;
// Each size gets its own pixmap in the QIcon, so Qt can pick the closest one instead of stretching
// a single bitmap.
constexpr int kIconSizes[] = {16, 24, 32, 48};
// The window icon also serves task bars and window switchers, which ask for more.
constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// From this size up the program icon leaves room around its picture.
constexpr int kRoomyIconSize = 32;

const QColor kPaper(255, 255, 255);
const QColor kInk(40, 40, 40);
const QColor kPipeBlue(30, 90, 200);
const QColor kWater(70, 160, 230);
const QColor kFolder(230, 190, 70);
const QColor kSoil(140, 95, 50);
const QColor kCrop(60, 150, 60);
const QColor kTeal(0, 128, 128);

// A page with its top-right corner folded: the outline cuts that corner `fold` units in from each
// edge, and two lines draw the crease. The pen and brush stay set afterwards.
void Sheet(QPainter& p, QRectF rect) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kPaper);
  const qreal fold = 3;
  QPolygonF page;
  page << rect.topLeft() << QPointF(rect.right() - fold, rect.top())
       << QPointF(rect.right(), rect.top() + fold) << rect.bottomRight() << rect.bottomLeft();
  p.drawPolygon(page);
  p.drawLine(QPointF(rect.right() - fold, rect.top()),
             QPointF(rect.right() - fold, rect.top() + fold));
  p.drawLine(QPointF(rect.right() - fold, rect.top() + fold),
             QPointF(rect.right(), rect.top() + fold));
}

void TextLines(QPainter& p, QRectF rect, int lines) {
  p.setPen(QPen(kPipeBlue, 0.8));
  for (int i = 0; i < lines; ++i) {
    const qreal y = rect.top() + 2.5 + i * 2.2;
    p.drawLine(QPointF(rect.left() + 2, y), QPointF(rect.right() - 2, y));
  }
}

// A blank sheet with a yellow cross of two lines at its top-right corner.
void DrawNew(QPainter& p) {
  Sheet(p, QRectF(3, 1.5, 10, 13));
  p.setPen(QPen(QColor(250, 200, 0), 1.4));
  p.drawLine(QPointF(12, 2), QPointF(15, 5));
  p.drawLine(QPointF(15, 2), QPointF(12, 5));
}

void DrawOpen(QPainter& p) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kFolder.darker(115));
  p.drawRect(QRectF(1.5, 4, 12, 9.5));
  p.setBrush(kFolder);
  QPolygonF front;
  front << QPointF(3.5, 7) << QPointF(15, 7) << QPointF(13.5, 13.5) << QPointF(1.5, 13.5);
  p.drawPolygon(front);
  p.setPen(QPen(kCrop, 1.4));
  p.drawLine(QPointF(9, 5.5), QPointF(12, 2.5));
  p.drawLine(QPointF(12, 2.5), QPointF(12, 4.5));
  p.drawLine(QPointF(12, 2.5), QPointF(10, 2.5));
}

void DrawSave(QPainter& p) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kPipeBlue);
  p.drawRoundedRect(QRectF(2, 2, 12, 12), 1, 1);
  p.setBrush(kPaper);
  p.drawRect(QRectF(4, 2, 8, 5));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(5, 9.5, 6, 4.5));
  p.setBrush(kInk);
  p.drawRect(QRectF(9.5, 3, 1.5, 3));
}

void DrawPrint(QPainter& p) {
  Sheet(p, QRectF(4, 1.5, 8, 6));
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(190, 190, 190));
  p.drawRoundedRect(QRectF(1.5, 6.5, 13, 5.5), 1, 1);
  p.setBrush(kPaper);
  p.drawRect(QRectF(4, 10, 8, 4.5));
  // The sheet coming out of the printer shows one printed line.
  TextLines(p, QRectF(4, 10, 8, 4.5), 1);
  p.setBrush(kCrop);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(12.5, 8.2), 0.8, 0.8);
}

void DrawCut(QPainter& p) {
  p.setPen(QPen(kInk, 1.1));
  p.drawLine(QPointF(5, 1.5), QPointF(10, 10));
  p.drawLine(QPointF(11, 1.5), QPointF(6, 10));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 30, 30), 1.3));
  p.drawEllipse(QPointF(5, 12), 2.2, 2.2);
  p.drawEllipse(QPointF(11, 12), 2.2, 2.2);
}

void DrawCopy(QPainter& p) {
  Sheet(p, QRectF(1.5, 1.5, 8, 10));
  TextLines(p, QRectF(1.5, 1.5, 8, 10), 3);
  // The second sheet is drawn after the first, so it covers part of it.
  Sheet(p, QRectF(6.5, 5, 8, 10));
  TextLines(p, QRectF(6.5, 5, 8, 10), 3);
}

void DrawPaste(QPainter& p) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kSoil);
  p.drawRoundedRect(QRectF(2, 2.5, 10, 12), 1, 1);
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(4.5, 1.5, 5, 2.5));
  Sheet(p, QRectF(7, 6, 7.5, 9));
  TextLines(p, QRectF(7, 6, 7.5, 9), 3);
}

using IconPainter = void (*)(QPainter&);

// Keys must match exactly, including case. Any other key gives nullptr, which ToolbarIcon turns
// into an empty QIcon.
IconPainter PainterOf(const QString& key) {
  if (key == "New") return DrawNew;
  if (key == "Open") return DrawOpen;
  if (key == "Save") return DrawSave;
  if (key == "Print") return DrawPrint;
  if (key == "Cut") return DrawCut;
  if (key == "Copy") return DrawCopy;
  if (key == "Paste") return DrawPaste;
  return nullptr;
}

// A gated pipe along the top of a field with water running into furrows.
void DrawPipeAndFurrows(QPainter& p, QRectF area, int furrows) {
  // The pipe is 16% of the area's height and starts 12% down. The strip above it is left
  // unpainted.
  const qreal pipeHeight = area.height() * 0.16;
  const QRectF pipe(area.left(), area.top() + area.height() * 0.12, area.width(), pipeHeight);
  p.setPen(Qt::NoPen);
  p.setBrush(kSoil.lighter(130));
  p.drawRect(QRectF(area.left(), pipe.bottom(), area.width(), area.bottom() - pipe.bottom()));
  // Each furrow gets an equal slice of the width and is centred in it. With 3 furrows across 48
  // pixels, they sit at 8, 24 and 40.
  const qreal step = area.width() / furrows;
  for (int i = 0; i < furrows; ++i) {
    const qreal x = area.left() + step * (i + 0.5);
    p.setBrush(kSoil.darker(115));
    p.drawRect(QRectF(x - step * 0.18, pipe.bottom(), step * 0.36, area.bottom() - pipe.bottom()));
    p.setBrush(kWater);
    // (i*37)%10 runs 0,7,4,1,8,5,2,9,6 for i from 0 to 8, so water reaches between 45% and 90% of
    // the soil depth in a fixed uneven order. For example, i=1 gives 0.45+0.35, which is 80%.
    const qreal reach = (area.bottom() - pipe.bottom()) * (0.45 + 0.5 * ((i * 37) % 10) / 10.0);
    p.drawRect(QRectF(x - step * 0.08, pipe.bottom(), step * 0.16, reach));
    // The crop line is at least 1 pixel wide, so it still shows at the smallest icon sizes.
    p.setPen(QPen(kCrop, std::max<qreal>(1.0, step * 0.08)));
    p.drawLine(QPointF(x + step * 0.34, pipe.bottom() + 2),
               QPointF(x + step * 0.34, area.bottom()));
    p.setPen(Qt::NoPen);
  }
  // The pipe is drawn after the furrows so it covers their top ends. The gradient shades it light
  // at the top and dark at the bottom.
  QLinearGradient shine(pipe.topLeft(), pipe.bottomLeft());
  shine.setColorAt(0, kPipeBlue.lighter(160));
  shine.setColorAt(0.5, kPipeBlue);
  shine.setColorAt(1, kPipeBlue.darker(140));
  p.setBrush(shine);
  p.drawRoundedRect(pipe, pipeHeight / 2, pipeHeight / 2);
  p.setBrush(kPaper);
  // One round gate per furrow, drawn white near the pipe's lower edge and centred above that
  // furrow.
  for (int i = 0; i < furrows; ++i) {
    const qreal x = area.left() + step * (i + 0.5);
    p.drawEllipse(QPointF(x, pipe.bottom() - pipeHeight * 0.3), pipeHeight * 0.15,
                  pipeHeight * 0.15);
  }
}

void DrawLogo(QPainter& p, QSizeF size) {
  p.fillRect(QRectF(QPointF(0, 0), size), QColor(225, 240, 250));
  DrawPipeAndFurrows(p, QRectF(0, size.height() * 0.35, size.width(), size.height() * 0.65), 9);
  QFont font("Arial");
  font.setBold(true);
  // The font's pixel size is 16% of the height but at least 8. For example, a height of 100 gives
  // 16.
  font.setPixelSize(std::max(8, static_cast<int>(size.height() * 0.16)));
  p.setFont(font);
  p.setPen(kTeal);
  // The name fills the top 38% of the picture, slightly overlapping the field, which starts at
  // 35%.
  p.drawText(QRectF(0, 0, size.width(), size.height() * 0.38), Qt::AlignCenter, "RIDARAZ");
}

void DrawHolePunchers(QPainter& p, QSizeF size) {
  p.fillRect(QRectF(QPointF(0, 0), size), kPaper);
  const int count = 4;
  const qreal step = size.width() / count;
  for (int i = 0; i < count; ++i) {
    const qreal x = step * (i + 0.5);
    // The bit grows with each puncher: 12%, 17%, 22% and 27% of the step.
    const qreal bit = step * (0.12 + 0.05 * i);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(230, 60, 40));
    p.drawRoundedRect(QRectF(x - step * 0.3, size.height() * 0.1, step * 0.6, size.height() * 0.45),
                      step * 0.12, step * 0.12);
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(x - bit / 2, size.height() * 0.55, bit, size.height() * 0.3));
    p.setBrush(QColor(120, 120, 125));
    p.drawEllipse(QPointF(x, size.height() * 0.88), bit * 0.7, bit * 0.3);
  }
}

}  // namespace

QIcon ToolbarIcon(const QString& key) {
  IconPainter draw = PainterOf(key);
  if (!draw) return {};
  QIcon icon;
  for (int size : kIconSizes) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale makes the 16-unit grid fill the pixmap. For example, a size of 24 gives a factor
    // of 1.5.
    p.scale(static_cast<qreal>(size) / kIconGrid, static_cast<qreal>(size) / kIconGrid);
    draw(p);
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : kProgramIconSizes)
    icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(size)));
  return icon;
}

QImage DrawProgramIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A field with rounded corners and a little room around it, as icons beside
  // other programs' in a menu look; at the smallest sizes every pixel counts.
  const qreal margin = size >= kRoomyIconSize ? size / 16.0 : 0;
  // The margin is kept at the sides and bottom only; the top edge stays flush. At size 48 the
  // margin is 3, giving the field (3, 0, 42, 45).
  const QRectF field(margin, 0, size - 2 * margin, size - margin);
  QPainterPath rounded;
  rounded.addRoundedRect(field, size / 10.0, size / 10.0);
  // Clipping cuts the soil and the pipe to the rounded corners.
  p.setClipPath(rounded);
  DrawPipeAndFurrows(p, field, 3);
  return image;
}

QPixmap DrawSplashPicture(SplashPicture picture, QSize size) {
  // expandedTo keeps the pixmap at least 1 x 1 for an empty size. The painters still draw with the
  // size that was asked for.
  QPixmap pixmap(size.expandedTo(QSize(1, 1)));
  // The white fill shows through where a picture paints nothing, such as the strip above the pipe
  // in Furrows.
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (picture) {
    case SplashPicture::Logo:
      DrawLogo(p, size);
      break;
    case SplashPicture::Furrows:
      DrawPipeAndFurrows(p, QRectF(QPointF(0, 0), size), 5);
      break;
    case SplashPicture::HolePunchers:
      DrawHolePunchers(p, size);
      break;
  }
  return pixmap;
}

}  // namespace rz::qt
