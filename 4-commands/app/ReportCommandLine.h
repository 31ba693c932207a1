// The command line's report command: open a design file as File > Open does
// and print one of its reports, through the print commands' report code, into
// a PDF file; the profile plot also into a PNG picture.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "reports/Printer.h"
#include "results/PlotCanvas.h"

namespace rz {

// Where the command's output goes: a PDF file, or a PNG picture for the
// profile plot.
struct ReportOutputs {
  // A printer writing a PDF file at the path given, on US Letter turned as
  // asked; raises a PrinterFailure when the file cannot be created.
  std::function<std::unique_ptr<Printer>(const std::string& path, PaperOrientation orientation)>
      openPdf;
  // A white picture of width x height pixels at pixelsPerPoint, saved as a PNG
  // file at the path given.
  std::function<std::unique_ptr<PlotPictureFile>(const std::string& path, int width, int height,
                                                 double pixelsPerPoint)>
      openPng;
};

// Runs the report command on a window that has not been loaded yet. Returns
// the exit status: 0 the PDF (or PNG) was written; 1 the design holds no
// results or the report stopped; 2 IN cannot be read or OUT cannot be
// written. OUT is left alone unless the whole report was written.
int RunReportCommandLine(frmMain& f, const ReportCommandLine& options,
                         const ReportOutputs& outputs);

}  // namespace rz
