// Whole-file reading and writing for every file the program reads or writes.
//
// Reading takes regular files only and refuses anything else (a folder, a
// device, a named pipe) before a byte is read, without waiting on it; a file
// larger than its kind can be is refused before it is read into memory.
//
// Writing is whole or nothing: the bytes go to a temporary file beside the
// target, are flushed to the disk and checked, and only then take the target's
// place. A failure removes the temporary file, leaves the previous file byte
// for byte as it was, and says why.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rz {

// No design or defaults file comes near this size; a larger one is refused.
inline constexpr std::uintmax_t kLargestDesignFile = std::uintmax_t{16} << 20;

// The bytes of a regular file. FileError 53 when it cannot be opened or read
// (missing, not a regular file, no permission); a FileTooLarge (7) when it
// holds more than `largest` bytes.
std::string ReadFileBytes(const std::string& path, std::uintmax_t largest = kLargestDesignFile);

// Writes the bytes as the file at path: FileError 53 when the file cannot be
// created or replaced (missing folder, no permission, a read-only file, a
// folder of that name), 61 when it cannot be written completely (disk full);
// the error's reason says which. A symbolic link at path is written through
// to the file it names (refused when that file's folder does not exist). A
// replaced file keeps its owner and mode where the system allows.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Takes one piece of a file's bytes; a file written in pieces needs no buffer
// as large as itself.
using PieceWriter = std::function<void(std::string_view piece)>;
// The same, with the bytes handed over piece by piece by `produce`. Whatever
// produce throws ends the write as a failure does and is thrown on.
void WriteFileAtomically(const std::string& path,
                         const std::function<void(const PieceWriter& write)>& produce);

// The checks a write makes before it writes anything, on their own: throws the
// FileError the write would (53) when the file at path could not be replaced.
// For writers that learn late whether they have anything to write.
void CheckFileCanBeReplaced(const std::string& path);

// True when a file (or anything else) exists at path.
bool PathExists(const std::string& path);

}  // namespace rz
