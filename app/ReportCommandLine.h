// The command line's report command: open a design file as File > Open does
// and print one of its reports, through the print commands' report code, into
// a PDF file.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace rz {

class Printer;

// A printer writing a PDF file at the path given; raises a PrinterFailure
// when the file cannot be created.
using PdfPrinterOpener = std::function<std::unique_ptr<Printer>(const std::string& path)>;

// Runs the report command on a window that has not been loaded yet. Returns
// the exit status: 0 the PDF was written; 1 the design holds no results or the
// report stopped; 2 IN cannot be read or OUT cannot be written. OUT is left
// alone unless the whole report was written.
int RunReportCommandLine(frmMain& f, const ReportCommandLine& options,
                         const PdfPrinterOpener& openPdf);

}  // namespace rz
