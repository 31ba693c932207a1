/*
 * Prepares texts from outside for display. WithoutControlCharacters walks the UTF-8 and replaces
 * control characters and undecodable bytes with the mark. Shortened cuts after a number of
 * characters counted with DecodeUtf8. ShownMessage splits a message at its line breaks and runs
 * both on each line; it shortens before cleaning, so the cut is counted on the raw line.
 */
#include "filesyntax/ShownText.h"

#include "filesyntax/Utf8.h"

namespace rz {

namespace {

constexpr char32_t kLastC0 = 0x1F;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstC1 = 0x80;
constexpr char32_t kLastC1 = 0x9F;

bool IsControl(char32_t cp) {
  return cp <= kLastC0 || cp == kDelete || (cp >= kFirstC1 && cp <= kLastC1);
}

// The byte length of the first maxCharacters characters of text (a byte that
// is not UTF-8 counts as one character).
size_t LengthOfCharacters(std::string_view text, size_t maxCharacters) {
  size_t pos = 0;
  for (size_t count = 0; count < maxCharacters && pos < text.size(); ++count) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, pos, cp);
    // A byte that does not decode still advances by one, so the loop always moves on.
    pos += length == 0 ? 1 : length;
  }
  return pos;
}

}  // namespace

std::string WithoutControlCharacters(std::string_view text, bool keepLineBreaks) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    // Plain ASCII, most of every text, goes straight through.
    if (byte >= 0x20 && byte < kDelete) {
      out += static_cast<char>(byte);
      ++pos;
      continue;
    }
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, pos, cp);
    if (length == 0) {
      out += kControlMark;
      ++pos;
    } else if (IsControl(cp) && !(keepLineBreaks && cp == U'\n')) {
      out += kControlMark;
      pos += length;
    } else {
      out.append(text.substr(pos, length));
      pos += length;
    }
  }
  return out;
}

std::string Shortened(std::string_view text, size_t maxCharacters) {
  const size_t kept = LengthOfCharacters(text, maxCharacters);
  // A text of exactly maxCharacters characters is returned whole, with no "..." added.
  if (kept >= text.size()) return std::string(text);
  std::string out(text.substr(0, kept));
  out += "...";
  return out;
}

std::string ShownMessage(std::string_view text) {
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // No line break is left inside a line here, so false only decides how other controls are
    // shown; the breaks between lines are put back just below.
    out += WithoutControlCharacters(Shortened(line, kLongestMessageLine), false);
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace rz
