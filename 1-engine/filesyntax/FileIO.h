// Whole-file reading and writing for design and defaults files. A write goes to
// a temporary file beside the target and replaces the target only once it is
// complete, so a failed write never destroys the previous file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rz {

// The bytes of a regular file; FileError 53 when it cannot be opened or read.
std::string ReadFileBytes(const std::string& path);

// Writes the bytes as the file at path: FileError 53 when the file cannot be
// created or replaced (missing folder, no permission, a read-only file, a
// folder of that name), 61 when it cannot be written completely (disk full).
// On failure the previous file is unchanged and no temporary file is left.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Takes one piece of a file's bytes; a file written in pieces needs no buffer
// as large as itself.
using PieceWriter = std::function<void(std::string_view piece)>;
// The same, with the bytes handed over piece by piece by `produce`. Whatever
// produce throws ends the write as a failure does and is thrown on.
void WriteFileAtomically(const std::string& path,
                         const std::function<void(const PieceWriter& write)>& produce);

// True when a file (or anything else) exists at path.
bool PathExists(const std::string& path);

}  // namespace rz
