/*
 * Converts text between Windows-1252 bytes and UTF-8. Cp1252ToUtf8 maps each byte to a code point
 * and encodes it with AppendUtf8. Utf8ToCp1252 copies ASCII runs as they are, decodes every other
 * sequence with DecodeUtf8 and maps it back with ByteOf. Invalid sequences and code points with no
 * byte become '?'.
 */
#include "files/Cp1252.h"

#include <cstdint>

namespace rz {

namespace {

// Code points of the bytes 0x80..0x9F; the undefined bytes keep their own number.
constexpr char32_t kHighControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// Stands for a code point with no Windows-1252 byte, and for the first byte of an invalid
// sequence.
constexpr char kUnmappable = '?';

// Encodes in one to four bytes by the size of the code point; for example, 0x20AC is below 0x10000
// and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The byte that holds a code point, or the unmappable mark.
char ByteOf(char32_t cp) {
  // ASCII and 0xA0..0xFF are their own code points; the rest are found by a linear search of the
  // 32-entry table.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHighControlRange[i] == cp) return static_cast<char>(0x80 + i);
  }
  return kUnmappable;
}

// Decodes one UTF-8 sequence at pos; returns its length, 0 when it is not valid.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& cp) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(pos);
  size_t length = lead < 0x80             ? 1
                  : (lead & 0xE0) == 0xC0 ? 2
                  : (lead & 0xF0) == 0xE0 ? 3
                  : (lead & 0xF8) == 0xF0 ? 4
                                          : 0;
  // A stray continuation byte, a lead of 0xF8 or above, or a sequence cut off by the end of the
  // text is rejected.
  if (length == 0 || pos + length > text.size()) return 0;
  static constexpr uint8_t kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  cp = lead & kLeadMask[length];
  for (size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  // Rejects overlong forms (C0 80 decodes to 0, below the two-byte minimum of 0x80), values past
  // U+10FFFF and surrogates.
  if (cp < kSmallest[length] || cp > 0x10FFFF || surrogate) return 0;
  return length;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    auto b = static_cast<uint8_t>(c);
    if (b < 0x80) {
      out += c;
    } else if (b < 0xA0) {
      AppendUtf8(out, kHighControlRange[b - 0x80]);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    // Plain ASCII, nearly all of a design file, is copied a run at a time.
    size_t run = pos;
    while (run < text.size() && static_cast<uint8_t>(text[run]) < 0x80)
      ++run;
    out.append(text, pos, run - pos);
    pos = run;
    if (pos == text.size()) break;
    char32_t cp = 0;
    size_t length = DecodeUtf8(text, pos, cp);
    // Only one byte is skipped, so a valid sequence right after it is still decoded.
    if (length == 0) {
      out += kUnmappable;
      ++pos;
      continue;
    }
    out += ByteOf(cp);
    pos += length;
  }
  return out;
}

}  // namespace rz
