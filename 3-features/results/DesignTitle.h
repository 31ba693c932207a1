// The title of a design's kind and pipe, as the printed reports and the
// profile plot name the design.
#pragma once

#include <string>

namespace rz {

struct DesignState;

// The title of the design kind with its pipe ("Dual Slope Design using Rigid
// Pipe"), or "" when the design has no kind.
std::string DesignTitle(const DesignState& ds);

}  // namespace rz
