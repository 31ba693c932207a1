// A text box's text as the reports print it and the profile plot draws it.
// A design file can set a text far longer than a user may type (the file keeps
// it byte for byte); it is shown shortened to the box's typing limit, followed
// by "...", so that laying out a page or a plot never grows with it.
#pragma once

#include <cstddef>
#include <string>

#include "form/Controls.h"

namespace rz {

// The limit of a box that has no typing limit of its own.
inline constexpr size_t kLongestShownFieldText = 255;

std::string ShownFieldText(const TextBox& box);

}  // namespace rz
