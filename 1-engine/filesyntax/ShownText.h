// Texts from outside the program (design, defaults and survey files, the
// clipboard, the command line) as a terminal or a dialog may show them. A
// terminal obeys control characters: an escape sequence in a station text
// could retitle or clear the user's terminal, or a carriage return overwrite
// a line and forge another. The texts themselves keep their bytes; only what
// is shown is cleaned, here and nowhere else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rz {

// What a control character is shown as.
inline constexpr char kControlMark = '?';

// The text with every control character replaced by kControlMark: C0 (below
// U+0020, the line break excepted when keepLineBreaks), DEL and C1 (U+0080 to
// U+009F, which the code page's unused bytes such as 0x9D become). Bytes that
// are not UTF-8 become the mark as well.
std::string WithoutControlCharacters(std::string_view text, bool keepLineBreaks = true);

// At most maxCharacters characters of the text, with "..." after them when the
// text was longer. Counts characters, never cuts one in two.
std::string Shortened(std::string_view text, size_t maxCharacters);

// The longest line a message shows: a line of the program's own is far
// shorter; a longer one holds a text from outside and is shortened.
inline constexpr size_t kLongestMessageLine = 1000;

// A message as a dialog or standard error shows it: without control
// characters (its own line breaks kept) and each line shortened to
// kLongestMessageLine characters.
std::string ShownMessage(std::string_view text);

}  // namespace rz
