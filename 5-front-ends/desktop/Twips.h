// Twips (1/1440 inch) of the window's design to pixels of the screen: 15 twips
// per pixel at 96 dots per inch, scaled for the screen's own density.
#pragma once

#include <QRect>
#include <cmath>

#include "form/Controls.h"

namespace rz::qt {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kStandardDpi = 96.0;

class TwipScale {
 public:
  explicit TwipScale(double dpi = kStandardDpi) : pixelsPerTwip_(dpi / kTwipsPerInch) {}
  int Px(int twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }
  int Twips(int px) const { return static_cast<int>(std::lround(px / pixelsPerTwip_)); }
  QRect Rect(const Place& place) const {
    return QRect(Px(place.Left), Px(place.Top), Px(place.Width), Px(place.Height));
  }

 private:
  double pixelsPerTwip_;
};

}  // namespace rz::qt
