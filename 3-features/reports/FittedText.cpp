#include "reports/FittedText.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/Numbers.h"
#include "reports/PageLayout.h"
#include "reports/Printer.h"

namespace rz {

namespace {

constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kFolderSeparators = "/\\";
// A number shrinks in steps of a quarter point, down to this size at most.
constexpr double kSizeStep = 0.25;
constexpr double kSmallestNumberSize = 4;

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The offsets at which the text may be cut without splitting a character,
// from 0 to its length.
std::vector<size_t> CharacterBoundaries(std::string_view text) {
  std::vector<size_t> boundaries;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuationByte(text[i])) boundaries.push_back(i);
  }
  boundaries.push_back(text.size());
  return boundaries;
}

// The largest n in [low, high] for which fits(n) holds, fits being true for
// small n and false for large ones; low when none.
template <class Fits>
size_t LargestFitting(size_t low, size_t high, Fits fits) {
  while (low < high) {
    const size_t middle = low + (high - low + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

bool IsNumber(std::string_view text) {
  try {
    return WholeNumber(text).has_value();
  } catch (const ArithmeticFailure&) {
    return false;
  }
}

}  // namespace

std::string EndShortened(Printer& printer, std::string_view text, double width) {
  if (printer.TextWidth(text) <= width) return std::string(text);
  const std::vector<size_t> cuts = CharacterBoundaries(text);
  auto shortened = [&](size_t k) {
    std::string out(text.substr(0, cuts[k]));
    out += kEllipsis;
    return out;
  };
  const size_t k = LargestFitting(
      0, cuts.size() - 2, [&](size_t n) { return printer.TextWidth(shortened(n)) <= width; });
  return shortened(k);
}

std::string PathShortened(Printer& printer, std::string_view prefix, std::string_view path,
                          double width) {
  std::string whole(prefix);
  whole += path;
  if (printer.TextWidth(whole) <= width) return whole;
  const size_t slash = path.find_last_of(kFolderSeparators);
  if (slash == std::string_view::npos || slash == 0) return EndShortened(printer, whole, width);

  // The folders lose characters from their middle, as few as will do.
  const std::string_view folders = path.substr(0, slash);
  const std::string_view file = path.substr(slash);
  const std::vector<size_t> cuts = CharacterBoundaries(folders);
  const size_t characters = cuts.size() - 1;
  auto shortened = [&](size_t removed) {
    const size_t kept = characters - removed;
    const size_t left = (kept + 1) / 2, right = kept / 2;
    std::string out(prefix);
    out += folders.substr(0, cuts[left]);
    out += kEllipsis;
    out += folders.substr(cuts[characters - right]);
    out += file;
    return out;
  };
  // The fewest characters removed that make it fit: the most kept.
  const size_t kept = LargestFitting(0, characters, [&](size_t keep) {
    return printer.TextWidth(shortened(characters - keep)) <= width;
  });
  std::string out = shortened(characters - kept);
  if (printer.TextWidth(out) > width) return EndShortened(printer, out, width);
  return out;
}

void PrintFitted(Printer& printer, double x, double y, std::string_view text, double right) {
  if (text.empty()) return;
  const double room = right - x;
  const double width = printer.TextWidth(text);
  if (width <= room) {
    PrintAt(printer, x, y, text);
    return;
  }
  if (!IsNumber(text) || room <= 0) {
    PrintAt(printer, x, y, EndShortened(printer, text, room));
    return;
  }
  // A number is never cut: its font shrinks until it fits its column.
  const double size = printer.FontSize();
  double smaller =
      std::max(std::floor(size * room / width / kSizeStep) * kSizeStep, kSmallestNumberSize);
  printer.SetFontSize(smaller);
  while (smaller > kSmallestNumberSize && printer.TextWidth(text) > room) {
    smaller -= kSizeStep;
    printer.SetFontSize(smaller);
  }
  PrintAt(printer, x, y, text);
  printer.SetFontSize(size);
}

}  // namespace rz
