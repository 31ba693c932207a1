// UTF-8, the encoding of every text inside the program: decoding and encoding
// one character, and checking texts that come from outside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rz {

// Decodes the character at pos; returns its length in bytes, or 0 when the
// bytes there are not valid UTF-8 (a stray byte, a cut sequence, an overlong
// form, a surrogate or a code point beyond U+10FFFF).
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& cp);

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t cp);

// True when the whole text is valid UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace rz
