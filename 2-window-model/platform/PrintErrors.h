// The error numbers of the "<number> print Error" message.
#pragma once

namespace rz {

// The printer cannot be opened, or fails while printing.
inline constexpr int kPrinterErrorNumber = 482;
// The output file chosen for the printout cannot be written.
inline constexpr int kOutputFileErrorNumber = 75;

}  // namespace rz
