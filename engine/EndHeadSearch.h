// The search on the head at the pipe's end: after each pass of the solver the
// end head is lowered when the holes gave too much flow and raised when they
// gave too little, in steps that get finer each time the direction reverses.
#pragma once

#include <string>

namespace rz {

class EndHeadSearch {
 public:
  // The head after a pass whose holes delivered calcGpm against targetGpm
  // (stored as a single real). Equal flows leave it unchanged.
  float Adjust(float head, double calcGpm, double targetGpm);

  // The state as the search names it: "" before the first step, then
  // "highflow" (head lowered) or "lowflow" (head raised) with the level's
  // number ("highflow2"); level 0 has no number.
  std::string StateText() const;

 private:
  enum class Direction { None, Lowered, Raised };
  int level_ = 0;
  Direction last_ = Direction::None;
};

}  // namespace rz
