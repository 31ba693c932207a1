// The Qt printing that ridaraz-cli loads only for its report command, so that
// its other commands start without loading any Qt library. The module is a
// shared object in the program's own folder (for an installed program, in
// ../lib/ridaraz/modules beside that folder); it is never looked for on a
// search path.
#pragma once

#include <memory>
#include <string>

#include "reports/Printer.h"
#include "results/PlotCanvas.h"

namespace rz {

inline constexpr const char* kPrintModuleFile = "ridaraz-print.so";
// The module's one exported function, of type PrintModuleEntry.
inline constexpr const char* kPrintModuleEntryName = "ridaraz_print_module";
// Raised whenever the interface below changes, so that a program never uses a
// module built for another.
inline constexpr int kPrintModuleInterface = 2;

class PrintModule {
 public:
  virtual ~PrintModule() = default;
  // A printer writing a US Letter PDF file at path; the file is put there
  // when the printer's output is finished. Raises a PrinterFailure (75) when
  // the file cannot be created.
  virtual std::unique_ptr<Printer> OpenPdf(const std::string& path,
                                           PaperOrientation orientation) = 0;
  // A white picture of width x height pixels, at pixelsPerPoint pixels per
  // point, saved as a PNG file at path.
  virtual std::unique_ptr<PlotPictureFile> OpenPng(const std::string& path, int width, int height,
                                                   double pixelsPerPoint) = 0;
};

// The module for this interface version, or nullptr from a module that does
// not have it.
using PrintModuleEntry = PrintModule* (*)(int interfaceVersion);

}  // namespace rz
