#include "engine/EndHeadSearch.h"

#include "engine/Numbers.h"

namespace rz {

namespace {

constexpr int kFinestLevel = 4;
// The step of each level, in feet.
constexpr double kStep[kFinestLevel + 1] = {0.5, 0.1, 0.01, 0.001, 0.0001};
// The head must be above this before a level lowers it; level 3 lets the head
// step just below zero (a negative end head is caught by the next pass), and
// the finest level has no limit.
constexpr double kLowerLimit[kFinestLevel] = {0.5, 0.1, 0.01, 0.0001};

}  // namespace

float EndHeadSearch::Adjust(float head, double calcGpm, double targetGpm) {
  const bool tooMuch = calcGpm > targetGpm;
  if (!tooMuch && !(calcGpm < targetGpm)) return head;

  // A level is left for the next finer one when its step would reverse the
  // direction of the last step taken at that same level.
  for (int level = level_; level <= kFinestLevel; ++level) {
    const bool reverses =
        level == level_ && last_ == (tooMuch ? Direction::Raised : Direction::Lowered);
    if (tooMuch) {
      if (level == kFinestLevel || (head > kLowerLimit[level] && !reverses)) {
        level_ = level;
        last_ = Direction::Lowered;
        return ToSingle(head - kStep[level]);
      }
    } else if (level == kFinestLevel || !reverses) {
      level_ = level;
      last_ = Direction::Raised;
      return ToSingle(head + kStep[level]);
    }
  }
  return head;  // not reached: the finest level always steps
}

std::string EndHeadSearch::StateText() const {
  if (last_ == Direction::None) return "";
  std::string text = last_ == Direction::Lowered ? "highflow" : "lowflow";
  if (level_ > 0) text += std::to_string(level_);
  return text;
}

}  // namespace rz
