/*
 * Tests the hole-size table that Initialize_HoleSize fills into a DesignState. Each index 0 to 50
 * has a text label and a diameter in inches, and lookups run both ways, from label to inches and
 * from inches to index; both return nullopt when nothing matches exactly. Stepping through the
 * indices wraps at either end. A separate test checks a fresh DesignState's array capacity and
 * that its slots start cleared.
 */
#include "engine/HoleSizes.h"

#include <gtest/gtest.h>

namespace rz {
namespace {

class HoleSizes : public ::testing::Test {
 protected:
  // Every test body gets its own DesignState, freshly filled by Initialize_HoleSize.
  void SetUp() override { Initialize_HoleSize(ds); }
  DesignState ds;
};

TEST_F(HoleSizes, LabelsAndDiameters) {
  struct Case {
    int index;
    const char* label;
    float inches;
  } cases[] = {{0, "0", 0},
               {1, "1/32", 1.0f / 32},
               {3, "3/32", 3.0f / 32},
               {4, "1/8", 0.125f},
               {10, "1/2", 0.5f},
               {18, "1", 1},
               {19, "1-1/16", 1.0625f},
               {36, "2-/8", 2.125f},
               {49, "2-15/16", 2.9375f},
               {50, "3", 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(ds.HoleSizeLabel[c.index], c.label);
    EXPECT_EQ(ds.HoleSizeInches[c.index], c.inches) << c.label;
    EXPECT_EQ(HoleInchesOfLabel(ds, c.label), c.inches) << c.label;
    // Index to inches and back to index must return the same slot for each listed case.
    EXPECT_EQ(HoleIndexOfInches(ds, c.inches), c.index) << c.label;
  }
  EXPECT_EQ(ds.HoleSizeLabel[51], "");  // the spare slot
}

TEST_F(HoleSizes, OnlyExactLabelsMatch) {
  // Labels match only character for character, so added spaces, a decimal form or a different
  // spelling give nullopt.
  for (const char* text : {"2-1/8", "0.5", " 1/2", "1/2 ", "", "1-1/16 "}) {
    EXPECT_EQ(HoleInchesOfLabel(ds, text), std::nullopt) << text;
  }
  EXPECT_EQ(HoleIndexOfInches(ds, 0.51f), std::nullopt);
}

TEST_F(HoleSizes, SteppingWrapsAtBothEnds) {
  // Up from 50 gives 0 and down from 0 gives 50, so the index stays in 0..50.
  EXPECT_EQ(StepHoleIndex(50, true), 0);
  EXPECT_EQ(StepHoleIndex(0, false), 50);
  EXPECT_EQ(StepHoleIndex(9, true), 10);
  EXPECT_EQ(StepHoleIndex(9, false), 8);
}

TEST(DesignStateCapacity, ArraysHoldSlotsToTheLastAndStartCleared) {
  auto ds = std::make_unique<DesignState>();
  // Reading at kLastSlot stays in range and gives a zero, empty or cleared value.
  EXPECT_EQ(ds->PointStation.size(), 5285u);
  EXPECT_EQ(ds->PointStation[kLastSlot], 0.0f);
  EXPECT_EQ(ds->FurrowLengthShare[kLastSlot], 0);
  EXPECT_EQ(ds->PointMil[kLastSlot], "");
  EXPECT_EQ(ds->StationFurrowLength[kMaxStationFoot], 0.0);
  EXPECT_TRUE(IsEmpty(ds->DefaultHoleIndex));
  EXPECT_TRUE(IsEmpty(ds->BreakStation));
  EXPECT_FALSE(ds->CancelRequested);
}

}  // namespace
}  // namespace rz
