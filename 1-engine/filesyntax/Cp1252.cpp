#include "filesyntax/Cp1252.h"

#include <cstdint>
#include <cstring>

#include "filesyntax/Utf8.h"

namespace rz {

namespace {

// Code points of the bytes 0x80..0x9F; the undefined bytes keep their own number.
constexpr char32_t kHighControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char kUnmappable = '?';

// The byte that holds a code point, or the unmappable mark.
char ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHighControlRange[i] == cp) return static_cast<char>(0x80 + i);
  }
  return kUnmappable;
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

void ConvertUtf8ToCp1252(std::string& text) {
  // Plain ASCII, nearly all of a design file, stays where it is: it is passed
  // over eight bytes at a time up to the first byte with its high bit set.
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  size_t read = 0;
  for (uint64_t eight = 0; read + sizeof eight <= text.size(); read += sizeof eight) {
    std::memcpy(&eight, text.data() + read, sizeof eight);
    if ((eight & kHighBits) != 0) break;
  }
  while (read < text.size() && static_cast<uint8_t>(text[read]) < 0x80)
    ++read;
  size_t write = read;
  while (read < text.size()) {
    if (static_cast<uint8_t>(text[read]) < 0x80) {
      text[write++] = text[read++];
      continue;
    }
    char32_t cp = 0;
    size_t length = DecodeUtf8(text, read, cp);
    if (length == 0) {
      text[write++] = kUnmappable;
      ++read;
      continue;
    }
    text[write++] = ByteOf(cp);
    read += length;
  }
  text.resize(write);
}

}  // namespace rz
