// The Windows-1252 code page of design and defaults files. Texts inside the
// program are UTF-8; files hold one byte per character.
#pragma once

#include <string>
#include <string_view>

namespace rz {

// Bytes of a file to UTF-8. The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) read as the code points of the same number.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to the bytes of a file. A character the code page cannot hold, or a
// byte that is not part of valid UTF-8, is written as "?".
std::string Utf8ToCp1252(std::string_view text);
// The same conversion within the text itself (a byte never takes more room
// than its UTF-8): a design file's megabyte is converted without a copy.
void ConvertUtf8ToCp1252(std::string& text);

}  // namespace rz
