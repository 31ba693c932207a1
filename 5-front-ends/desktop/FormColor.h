// A colour of the form as a Qt colour.
#pragma once

#include <QColor>

#include "form/Controls.h"

namespace rz::qt {

// The colour of a form colour, or an invalid colour for the default (and for
// the system colours, which each control resolves in its own way).
inline QColor ToQColor(Color color) {
  if (color == kDefaultColor || (color & 0xFF000000u) != 0) return {};
  return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

}  // namespace rz::qt
