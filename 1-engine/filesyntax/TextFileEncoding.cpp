/*
 * Chooses the encoding from the file's first bytes. A UTF-8 mark is removed and the rest is
 * checked like unmarked text. A UTF-16 mark sends the rest to Utf16ToUtf8. Otherwise, valid UTF-8
 * is kept as it is and anything else is read as Windows-1252.
 */
#include "filesyntax/TextFileEncoding.h"

#include <cstdint>

#include "filesyntax/Cp1252.h"
#include "filesyntax/Utf8.h"

namespace rz {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

// UTF-16 after its mark; a lone surrogate becomes the replacement character and
// an odd last byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool littleEndian) {
  auto unit = [&](size_t i) -> char32_t {
    auto lo = static_cast<uint8_t>(bytes[littleEndian ? i : i + 1]);
    auto hi = static_cast<uint8_t>(bytes[littleEndian ? i + 1 : i]);
    // Big-endian swaps the byte roles: for FE FF order the first byte of each pair is the high
    // one.
    return static_cast<char32_t>(hi << 8 | lo);
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  // Rounding the size down to even drops an odd last byte.
  const size_t end = bytes.size() & ~size_t{1};
  for (size_t i = 0; i < end; i += 2) {
    char32_t cp = unit(i);
    // A high surrogate followed by a low one makes one code point: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 2 < end && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacementCharacter;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace

std::string TextFileToUtf8(std::string_view bytes) {
  // Text after a UTF-8 mark that is not valid UTF-8 still falls through to Windows-1252.
  if (StartsWith(bytes, kUtf8Mark))
    bytes.remove_prefix(kUtf8Mark.size());
  else if (StartsWith(bytes, kUtf16LittleEndianMark))
    return Utf16ToUtf8(bytes.substr(kUtf16LittleEndianMark.size()), true);
  else if (StartsWith(bytes, kUtf16BigEndianMark))
    return Utf16ToUtf8(bytes.substr(kUtf16BigEndianMark.size()), false);
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Cp1252ToUtf8(bytes);
}

}  // namespace rz
