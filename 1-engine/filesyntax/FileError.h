// The failures of reading and writing design and defaults files, with the
// error numbers the two file messages show.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Numbers.h"

namespace rz {

enum FileErrorNumber : int {
  kErrInvalidArgument = 5,  // an arithmetic step with an invalid argument
  kErrOverflow = 6,         // a number too large for the value it is read into
  kErrFileTooLarge = 7,     // a file larger than any of its kind, not read into memory
  kErrCountOutOfRange = 9,  // a count or index outside what the window can hold
  kErrDivisionByZero = 11,  // an arithmetic step dividing by zero
  kErrTypeMismatch = 13,    // a number item that is not a number
  kErrCannotOpen = 53,      // the file cannot be opened or created
  kErrDiskFull = 61,        // the file could not be written completely
  kErrPastEndOfFile = 62,   // the file ends before its last item
};

class FileError : public std::runtime_error {
 public:
  // reason: why, in the user's words ("no space left on the disk"), for the
  // messages that name it; empty where only the number is known.
  explicit FileError(int number, std::string reason = {})
      : std::runtime_error("file error " + std::to_string(number)),
        number_(number),
        reason_(std::move(reason)) {}
  int number() const { return number_; }
  const std::string& reason() const { return reason_; }

 private:
  int number_;
  std::string reason_;
};

// A file larger than any of its kind: refused before it is read.
class FileTooLarge : public FileError {
 public:
  FileTooLarge(std::uintmax_t size, std::uintmax_t largest)
      : FileError(kErrFileTooLarge, "the file is too large"), size_(size), largest_(largest) {}
  std::uintmax_t size() const { return size_; }
  std::uintmax_t largest() const { return largest_; }

 private:
  std::uintmax_t size_;
  std::uintmax_t largest_;
};

// The error number of an arithmetic failure met while a file is read or
// written (a field's change handler can raise one).
inline int ErrorNumberOf(const ArithmeticFailure& failure) {
  switch (failure.kind()) {
    case ArithmeticFailure::Kind::Overflow:
      return kErrOverflow;
    case ArithmeticFailure::Kind::DivisionByZero:
      return kErrDivisionByZero;
    case ArithmeticFailure::Kind::InvalidArgument:
      return kErrInvalidArgument;
    case ArithmeticFailure::Kind::TypeMismatch:
      return kErrTypeMismatch;
  }
  return kErrOverflow;
}

}  // namespace rz
