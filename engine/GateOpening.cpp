#include "engine/GateOpening.h"

namespace rz {

// Not built yet.
double SegmentArea(double, double) {
  return 0;
}
double GateMove(double, double) {
  return 0;
}

}  // namespace rz
