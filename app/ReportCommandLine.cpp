/*
 * Runs the report command. It starts the window, opens the design, prints the chosen report into
 * the printer from the opener, then finishes that printer. Each failure shows a message and
 * returns a status: unreadable input, an output that cannot be opened or finished, and an
 * output-file report error give kExitUsage; an empty design or any other report error gives
 * kExitRunStopped.
 */
#include "app/ReportCommandLine.h"

#include "form/frmMain.h"
#include "reports/PrintCommands.h"
#include "reports/Printer.h"

namespace rz {

namespace {

constexpr const char* kNoResultsText =
    "The design holds no results: run a design and save it first.";

void CannotWrite(frmMain& f, const std::string& out, const std::string& reason) {
  MsgBox(f, "The report cannot be written to " + out + " (" + reason +
                "). Choose a folder you can write to and try again.");
}

}  // namespace

int RunReportCommandLine(frmMain& f, const ReportCommandLine& options,
                         const PdfPrinterOpener& openPdf) {
  StartUpForCommand(f);
  if (!OpenForCommand(f, options.in)) return kExitUsage;
  if (f.ds.PointCount == 0) {
    MsgBox(f, kNoResultsText);
    return kExitRunStopped;
  }

  std::unique_ptr<Printer> printer;
  try {
    printer = openPdf(options.out);
  } catch (const PrinterFailure& failure) {
    CannotWrite(f, options.out, failure.what());
    return kExitUsage;
  }
  if (std::optional<ReportError> error = PrintReport(f, options.kind, *printer)) {
    if (error->number == kOutputFileErrorNumber) {
      CannotWrite(f, options.out, error->description);
      return kExitUsage;
    }
    MsgBox(f, "The report stopped: " + error->description + " (error " +
                  std::to_string(error->number) + "). Nothing was written to " + options.out + ".");
    return kExitRunStopped;
  }
  // Finish is reached only after the whole report has printed, so a stopped report never gets
  // here.
  try {
    printer->Finish();
  } catch (const PrinterFailure& failure) {
    CannotWrite(f, options.out, failure.what());
    return kExitUsage;
  }
  return kExitResultsSaved;
}

}  // namespace rz
