// The search on the head at the pipe's end: after each pass of the solver the
// end head is lowered when the holes gave too much flow and raised when they
// gave too little, in steps that get finer each time the direction reverses.
//
// What it computes: the next end head (feet, stored as a single real) from the
// flow the last pass delivered (GPM) against the target (GPM). No equation:
// a step ladder.
//
// Limits: five levels with steps of 0.5, 0.1, 0.01, 0.001 and 0.0001 ft. A
// level is left for the next finer one when its step would reverse the
// direction of the last step taken at that level. Lowering needs the head
// above 0.5, 0.1, 0.01 and 0.0001 ft at levels 0 to 3; the finest level
// always steps, in either direction. Equal flows leave the head as it is.
//
// Deliberate quirks: level 3's limit lets the head step just below zero (the
// next pass then meets a negative head and abandons itself); the search never
// returns to a coarser level, so a long solve ends in 0.0001 ft steps.
//
// Callers: FlowCalc, once per pass that reaches the inlet.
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
