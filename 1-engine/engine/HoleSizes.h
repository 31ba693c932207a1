// The hole-size series: 51 standard hole sizes from no hole to 3 inches, each
// with the fraction label the user types and sees.
#pragma once

#include <optional>
#include <string_view>

#include "engine/DesignState.h"

namespace rz {

// Fills HoleSizeLabel and HoleSizeInches with the 51 sizes.
void Initialize_HoleSize(DesignState& ds);

// The first index whose label equals the text exactly (case, blanks and
// punctuation count), or nothing.
std::optional<int> HoleIndexOfLabel(const DesignState& ds, std::string_view label);

// The diameter in inches of the label, or nothing when no label matches.
std::optional<float> HoleInchesOfLabel(const DesignState& ds, std::string_view label);

// The first index whose diameter equals the given diameter, or nothing.
std::optional<int> HoleIndexOfInches(const DesignState& ds, float inches);

// True for what DefaultHoleIndex may hold when read from a file: nothing, or a
// whole number naming a hole size of the series (0..50). Anything else would
// later index past the series.
bool IsHoleIndexValue(const DynamicValue& value);

// One step through the series with the + and - keys: up from 50 wraps to 0,
// down from 0 wraps to 50.
int StepHoleIndex(int index, bool up);

}  // namespace rz
