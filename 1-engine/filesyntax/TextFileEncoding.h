// The encodings of text files that other programs write (spreadsheets, survey
// instruments, editors), read into the program's UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace rz {

// The file's text as UTF-8: UTF-8 with or without a byte-order mark (the mark
// dropped); UTF-16 marked by its byte-order mark (as spreadsheets save "Unicode
// text"); anything that is not valid UTF-8 read as Windows-1252.
std::string TextFileToUtf8(std::string_view bytes);

}  // namespace rz
