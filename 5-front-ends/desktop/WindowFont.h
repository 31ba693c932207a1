// The font of the program's windows: Arial (fontconfig gives its metric twin,
// Liberation Sans, where Arial is not installed), 8.25 points unless a label
// asks for more.
#pragma once

#include <QFont>

namespace rz::qt {

inline constexpr double kWindowPoints = 8.25;

inline QFont WindowFont(double points = kWindowPoints, bool bold = false) {
  QFont font("Arial");
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace rz::qt
