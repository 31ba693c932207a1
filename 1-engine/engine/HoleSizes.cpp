/*
 * Builds the hole-size series in DesignState and looks sizes up in it. Initialize_HoleSize must
 * run first, because the lookups read HoleSizeLabel and HoleSizeInches, not the local label table.
 * The label and diameter lookups scan in index order and return the first exact match. Stepping
 * wraps at both ends, and the index check accepts an empty value or a whole number in range.
 */
#include "engine/HoleSizes.h"

#include "engine/Numbers.h"

namespace rz {

namespace {

// The labels by index. Index 36 (2.125 inches) reads "2-/8": survey cells,
// defaults and stored design files carry that exact text.
constexpr const char* kLabels[kHoleSizeCount] = {
    "0",       "1/32",   "1/16",    "3/32",   "1/8",     "3/16",   "1/4",     "5/16",   "3/8",
    "7/16",    "1/2",    "9/16",    "5/8",    "11/16",   "3/4",    "13/16",   "7/8",    "15/16",
    "1",       "1-1/16", "1-1/8",   "1-3/16", "1-1/4",   "1-5/16", "1-3/8",   "1-7/16", "1-1/2",
    "1-9/16",  "1-5/8",  "1-11/16", "1-3/4",  "1-13/16", "1-7/8",  "1-15/16", "2",      "2-1/16",
    "2-/8",    "2-3/16", "2-1/4",   "2-5/16", "2-3/8",   "2-7/16", "2-1/2",   "2-9/16", "2-5/8",
    "2-11/16", "2-3/4",  "2-13/16", "2-7/8",  "2-15/16", "3"};

// The last index of the series; stepping wraps here.
constexpr int kLastIndex = kHoleSizeCount - 1;

}  // namespace

void Initialize_HoleSize(DesignState& ds) {
  // For example, index 3 gives 3/32 = 0.09375, index 4 gives 2/16 = 0.125 and index 50 gives 48/16
  // = 3 inches.
  for (int i = 0; i < kHoleSizeCount; ++i) {
    ds.HoleSizeLabel[i] = kLabels[i];
    // 1/32 steps up to 3/32, then 1/16 steps from 1/8 to 3 inches.
    ds.HoleSizeInches[i] =
        i <= 3 ? static_cast<float>(i) / 32.0f : static_cast<float>(i - 2) / 16.0f;
  }
}

std::optional<int> HoleIndexOfLabel(const DesignState& ds, std::string_view label) {
  for (int i = 0; i < kHoleSizeCount; ++i) {
    if (ds.HoleSizeLabel[i] == label) return i;
  }
  return std::nullopt;
}

std::optional<float> HoleInchesOfLabel(const DesignState& ds, std::string_view label) {
  if (auto index = HoleIndexOfLabel(ds, label)) return ds.HoleSizeInches[*index];
  return std::nullopt;
}

std::optional<int> HoleIndexOfInches(const DesignState& ds, float inches) {
  for (int i = 0; i < kHoleSizeCount; ++i) {
    // The comparison is exact, so only a value the series formula produces matches, such as 0.5f
    // at index 10.
    if (ds.HoleSizeInches[i] == inches) return i;
  }
  return std::nullopt;
}

int StepHoleIndex(int index, bool up) {
  if (up) return index >= kLastIndex ? 0 : index + 1;
  return index <= 0 ? kLastIndex : index - 1;
}

bool IsHoleIndexValue(const DynamicValue& value) {
  if (IsEmpty(value)) return true;
  const double* index = std::get_if<double>(&value);
  // The rounding test rejects fractions such as 2.5, and a value that is not a double fails.
  return index && *index == RoundHalfEven(*index) && *index >= 0 && *index < kHoleSizeCount;
}

}  // namespace rz
