/*
 * Tests two routines of the design run. QSort sorts a 1-based range of one point array and moves
 * the paired array's entries along with their keys; it is checked on random ranges, empty ones
 * included, and on a full array in reverse order. DistributionEffic computes distribution
 * uniformity from furrow flows and is checked on small worked cases, on its rounding and cap at
 * 100, and on the failure message.
 */
#include "engine/DesignRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/EngineDesign.h"
#include "fixtures/RandomCases.h"

namespace rz {
namespace {

using Texts = std::vector<std::string>;

// --- QSort -----------------------------------------------------------------

TEST(QSort, SortsAscendingAndCarriesThePairedArrayAlong) {
  std::mt19937 rng(7);
  const int cases = test::RandomCases(300);
  for (int c = 0; c < cases; ++c) {
    PointArray<float> keys{};
    PointArray<int16_t> tags{};
    // A high of 0 gives an empty range.
    const int low = 1, high = std::uniform_int_distribution<int>(0, 200)(rng);
    // Few distinct keys, so that equal keys meet the pivot often.
    std::uniform_int_distribution<int> key(0, c % 2 ? 5 : 1000);
    std::vector<std::pair<float, int16_t>> pairs;
    for (int i = low; i <= high; ++i) {
      keys[i] = static_cast<float>(key(rng)) / 4;
      tags[i] = static_cast<int16_t>(i);
      pairs.emplace_back(keys[i], tags[i]);
    }
    // Sentinels just outside the range catch writes past either end.
    keys[0] = keys[high + 1] = -99;  // outside the range: must stay put
    QSort(low, static_cast<int16_t>(high), keys, tags);
    std::vector<std::pair<float, int16_t>> sorted;
    for (int i = low; i <= high; ++i)
      sorted.emplace_back(keys[i], tags[i]);
    ASSERT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](auto& a, auto& b) { return a.first < b.first; }));
    // Fully sorting both pair lists compares them as multisets, since equal keys may leave QSort
    // in any order.
    std::sort(pairs.begin(), pairs.end());
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, pairs);  // every key kept its own tag
    EXPECT_EQ(keys[0], -99);
    EXPECT_EQ(keys[high + 1], -99);
  }
}

TEST(QSort, HandlesTheWholeCapacityInReverse) {
  PointArray<float> keys{};
  PointArray<int16_t> tags{};
  for (int i = 1; i <= kMaxPoints; ++i) {
    // Keys descend to 0, so after sorting entry i holds i - 1.
    keys[i] = static_cast<float>(kMaxPoints - i);
    tags[i] = static_cast<int16_t>(kMaxPoints - i);
  }
  QSort(1, kMaxPoints, keys, tags);
  for (int i = 1; i <= kMaxPoints; ++i) {
    ASSERT_EQ(keys[i], i - 1);
    ASSERT_EQ(tags[i], i - 1);
  }
}

// --- DistributionEffic ---------------------------------------------------

// Furrows of equal length share 100 feet each; flows in sorted order.
void SetFurrows(DesignState& ds, const std::vector<float>& flows, float averageFlow) {
  // Point and furrow counts both equal the number of flows, one furrow per point.
  ds.PointCount = static_cast<int16_t>(flows.size());
  ds.FurrowCount = static_cast<int16_t>(flows.size());
  ds.TotalFurrowLength = 100.0f * flows.size();
  ds.AverageFurrowFlow = averageFlow;
  for (size_t i = 0; i < flows.size(); ++i) {
    ds.FurrowFlow[i + 1] = flows[i];
    ds.FurrowLengthShare[i + 1] = 100;
  }
}

TEST(DistributionEffic, TheLowQuarterOfEightFurrowsWithOneAtHalfFlow) {
  test::EngineDesign w;
  // The low quarter of eight furrows is two, 5 and 10, with a mean of 7.5; against the average
  // 75/8 = 9.375 that gives 80 %.
  SetFurrows(w.ds, {5, 10, 10, 10, 10, 10, 10, 10}, 75.0f / 8);
  DistributionEffic(w.ds, w.hooks);
  EXPECT_FLOAT_EQ(w.ds.DistUniformity, 80.0f);
  EXPECT_TRUE(w.hooks.messages.empty());
}

TEST(DistributionEffic, RoundsToOneDecimalAndCapsAtOneHundred) {
  struct Case {
    float flow;  // one furrow, mean flow 1
    float uniformity;
  } cases[] = {
      {1.0004f, 100}, {1.2f, 100}, {0.8996f, 90}, {0.875f, 87.5f}, {0.89949f, 89.9f},
  };
  for (const auto& c : cases) {
    test::EngineDesign w;
    SetFurrows(w.ds, {c.flow}, 1.0f);
    DistributionEffic(w.ds, w.hooks);
    EXPECT_EQ(w.ds.DistUniformity, c.uniformity) << c.flow;
  }
}

TEST(DistributionEffic, EqualFlowsGiveTheRatioOfComputedToTargetFlow) {
  test::EngineDesign w;
  // Eight furrows of 12.4 GPM for a target of 100 GPM: 99.2 %.
  SetFurrows(w.ds, std::vector<float>(8, 12.4f), 100.0f / 8);
  DistributionEffic(w.ds, w.hooks);
  EXPECT_FLOAT_EQ(w.ds.DistUniformity, 99.2f);
}

TEST(DistributionEffic, ACutNeverReachedEndsTheRunWithAMessage) {
  test::EngineDesign w;
  // With every flow zero no uniformity comes out; DesignOk is cleared and one message is sent.
  SetFurrows(w.ds, {0, 0, 0}, 1.0f);
  w.ds.DesignOk = true;
  DistributionEffic(w.ds, w.hooks);
  EXPECT_FALSE(w.ds.DesignOk);
  ASSERT_EQ(w.hooks.messages.size(), 1u);
  EXPECT_EQ(w.hooks.messages[0].id, RunMessageId::NoUniformity);
}

}  // namespace
}  // namespace rz
