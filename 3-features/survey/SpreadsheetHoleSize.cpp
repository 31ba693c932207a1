/*
 * Adds or takes off the inch mark that keeps a fraction hole label a text in a spreadsheet.
 */
#include "survey/SpreadsheetHoleSize.h"

namespace rz {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // find_last_not_of cannot return npos here, since a non-blank was already found at first.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string HoleSizeForSpreadsheet(std::string_view holeSize) {
  std::string out(holeSize);
  if (holeSize.find('/') != std::string_view::npos &&
      (holeSize.empty() || holeSize.back() != kInchMark)) {
    out += kInchMark;
  }
  return out;
}

std::string_view HoleSizeFromSpreadsheet(std::string_view field) {
  std::string_view text = Trimmed(field);
  // Trims again after the mark is removed, so `5/8 "` gives 5/8.
  if (!text.empty() && text.back() == kInchMark) text = Trimmed(text.substr(0, text.size() - 1));
  return text;
}

}  // namespace rz
