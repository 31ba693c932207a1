/*
 * Shortens a box's text to its MaxLength, or to kLongestShownFieldText when MaxLength is not
 * positive.
 */
#include "form/ShownFieldText.h"

#include "filesyntax/ShownText.h"

namespace rz {

std::string ShownFieldText(const TextBox& box) {
  const int limit = box.MaxLength.get();
  return Shortened(box.Text(), limit > 0 ? static_cast<size_t>(limit) : kLongestShownFieldText);
}

}  // namespace rz
