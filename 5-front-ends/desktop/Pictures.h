// The program's own pictures, drawn with QPainter: the seven toolbar icons,
// the window icon and the splash window's three pictures.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace rz::qt {

// The toolbar icon of a key: "New", "Open", "Save", "Print", "Cut", "Copy" or
// "Paste" (a null icon for any other key).
QIcon ToolbarIcon(const QString& key);

// The window icon: a length of gated pipe with water running from its gates.
QIcon ProgramIcon();

// The program icon drawn at size x size pixels on a transparent ground. It
// needs no running application, so a build-time tool renders the installed
// icon theme's pictures from it.
QImage DrawProgramIcon(int size);

// The splash pictures, drawn to the given size in pixels.
enum class SplashPicture { Logo, Furrows, HolePunchers };
QPixmap DrawSplashPicture(SplashPicture picture, QSize size);

}  // namespace rz::qt
