// The failures of reading and writing design and defaults files, with the
// error numbers the two file messages show.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/Numbers.h"

namespace rz {

enum FileErrorNumber : int {
  kErrInvalidArgument = 5,  // an arithmetic step with an invalid argument
  kErrOverflow = 6,         // a number too large for the value it is read into
  kErrCountOutOfRange = 9,  // a count or index outside what the window can hold
  kErrDivisionByZero = 11,  // an arithmetic step dividing by zero
  kErrTypeMismatch = 13,    // a number item that is not a number
  kErrCannotOpen = 53,      // the file cannot be opened or created
  kErrDiskFull = 61,        // the file could not be written completely
  kErrPastEndOfFile = 62,   // the file ends before its last item
};

class FileError : public std::runtime_error {
 public:
  explicit FileError(int number)
      : std::runtime_error("file error " + std::to_string(number)), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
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
