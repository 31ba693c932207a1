/*
 * Runs the report command: starts up, opens IN, then draws the profile plot into a PNG picture or
 * prints the chosen report into a PDF, using the factories in the outputs. Failures map to exit
 * statuses: an unreadable IN or unwritable OUT gives kExitUsage, no points or a report that
 * stopped midway gives kExitRunStopped, and success gives kExitResultsSaved.
 */
#include "app/ReportCommandLine.h"

#include "form/frmMain.h"
#include "reports/PrintCommands.h"
#include "reports/Printer.h"
#include "reports/ReportError.h"
#include "results/ProfileLayout.h"
#include "results/ProfilePlot.h"

namespace rz {

namespace {

constexpr const char* kNoResultsText =
    "The design holds no results: run a design and save it first.";

void CannotWrite(frmMain& f, const std::string& out, const std::string& reason) {
  MsgBox(f, "The report cannot be written to " + out + " (" + reason +
                "). Choose a folder you can write to and try again.");
}

void Stopped(frmMain& f, const std::string& out, const std::string& description, int number) {
  MsgBox(f, "The report stopped: " + description + " (error " + std::to_string(number) +
                "). Nothing was written to " + out + ".");
}

// The profile plot drawn into a PNG picture, saved only when it is whole.
int WritePicture(frmMain& f, const ReportCommandLine& options, const ReportOutputs& outputs) {
  std::unique_ptr<PlotPictureFile> picture;
  // The picture is drawn in full before Save, so a drawing error is reported as Stopped and
  // nothing is saved to OUT.
  if (std::optional<ReportError> error = CatchReportError([&] {
        picture = outputs.openPng(options.out, kProfilePictureWidth, kProfilePictureHeight,
                                  kProfilePicturePixelsPerPoint);
        if (!picture) throw PrinterFailure(kOutputFileErrorNumber, "no picture could be made");
        DrawProfilePlot(MakeProfilePlot(f), *picture);
      })) {
    Stopped(f, options.out, error->description, error->number);
    return kExitRunStopped;
  }
  std::string problem;
  if (!picture->Save(problem)) {
    CannotWrite(f, options.out, problem);
    return kExitUsage;
  }
  return kExitResultsSaved;
}

}  // namespace

int RunReportCommandLine(frmMain& f, const ReportCommandLine& options,
                         const ReportOutputs& outputs) {
  StartUpForCommand(f);
  if (!OpenForCommand(f, options.in)) return kExitUsage;
  // A design with zero points gets the no-results message and exits as a stopped run.
  if (f.ds.PointCount == 0) {
    MsgBox(f, kNoResultsText);
    return kExitRunStopped;
  }
  // A picture request skips the PDF path entirely, whatever report kind was asked for.
  if (options.picture) return WritePicture(f, options, outputs);

  // The profile plot is wider than it is tall: it goes on paper turned sideways.
  const PaperOrientation orientation = options.kind == ReportKind::Profile
                                           ? PaperOrientation::Landscape
                                           : PaperOrientation::Portrait;
  std::unique_ptr<Printer> printer;
  try {
    printer = outputs.openPdf(options.out, orientation);
  } catch (const PrinterFailure& failure) {
    CannotWrite(f, options.out, failure.what());
    return kExitUsage;
  }
  if (std::optional<ReportError> error = PrintReport(f, options.kind, *printer)) {
    // An error carrying the output-file number is a write problem, reported as an unwritable OUT
    // with the usage status; any other number means the report itself stopped.
    if (error->number == kOutputFileErrorNumber) {
      CannotWrite(f, options.out, error->description);
      return kExitUsage;
    }
    Stopped(f, options.out, error->description, error->number);
    return kExitRunStopped;
  }
  try {
    // Finish can still fail after every page has printed, and that also counts as an unwritable
    // OUT.
    printer->Finish();
  } catch (const PrinterFailure& failure) {
    CannotWrite(f, options.out, failure.what());
    return kExitUsage;
  }
  return kExitResultsSaved;
}

}  // namespace rz
