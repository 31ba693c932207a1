#include "engine/EndHeadSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace rz {
namespace {

// One pass's correction: the head before, whether the flow was too high, and
// the head and state after.
struct Step {
  float head;
  bool tooMuch;
  float expectedHead;
  const char* expectedState;
};

void RunSteps(const std::vector<Step>& steps, const char* name) {
  EndHeadSearch search;
  for (size_t n = 0; n < steps.size(); ++n) {
    const Step& s = steps[n];
    const double target = 100;
    const float head = search.Adjust(s.head, s.tooMuch ? 101 : 99, target);
    EXPECT_FLOAT_EQ(head, s.expectedHead) << name << " step " << n;
    EXPECT_EQ(search.StateText(), s.expectedState) << name << " step " << n;
  }
}

TEST(EndHeadSearch, StepsGetFinerAtEachReversal) {
  RunSteps({{2.0f, false, 2.5f, "lowflow"},
            {2.5f, false, 3.0f, "lowflow"},
            {3.0f, true, 2.9f, "highflow1"},  // reversal: level 1
            {2.9f, true, 2.8f, "highflow1"},
            {2.8f, false, 2.81f, "lowflow2"},
            {2.81f, true, 2.809f, "highflow3"},
            {2.809f, false, 2.8091f, "lowflow4"},
            {2.8091f, true, 2.809f, "highflow4"},  // the finest level goes both ways
            {2.809f, true, 2.8089f, "highflow4"}},
           "reversals");
}

TEST(EndHeadSearch, LoweringBelowALevelsLimitFallsToTheNextLevel) {
  RunSteps({{0.5f, true, 0.4f, "highflow1"},  // not above 0.5: level 1
            {0.05f, true, 0.04f, "highflow2"},
            {0.005f, true, 0.004f, "highflow3"},
            {0.0009f, true, -0.0001f, "highflow3"},  // level 3 stops only at 0.0001
            {0.00005f, true, -0.00005f, "highflow4"},
            {-0.00005f, true, -0.00015f, "highflow4"}},
           "limits");
  RunSteps({{0.3f, true, 0.2f, "highflow1"}}, "first step low head");
}

TEST(EndHeadSearch, EqualFlowLeavesEverythingAsItWas) {
  EndHeadSearch search;
  EXPECT_EQ(search.Adjust(1.5f, 100, 100), 1.5f);
  EXPECT_EQ(search.StateText(), "");
}

}  // namespace
}  // namespace rz
