/*
 * Menu commands that print or preview a report, and the print command for the profile plot. Every
 * print goes through RunPrintCommand. The platform's dialog answer decides whether the command
 * stops quietly, reports a failure, or prints once per copy through a copy callback and then calls
 * Finish on the printer. Each report copy comes from PrintReport, which titles the printer with
 * ReportTitle and dispatches on the kind. Preview hands the same per-copy loop to the platform's
 * preview window as its compose callback. The plot uses a picture dialog and its own error
 * wording.
 */
#include "reports/PrintCommands.h"

#include <functional>
#include <string>

#include "form/ShownFieldText.h"
#include "form/frmMain.h"
#include "reports/DesignReports.h"
#include "reports/HoleSummaryReport.h"
#include "reports/Printer.h"
#include "reports/ProfileReport.h"

namespace rz {

namespace {

using ErrorReporter = void (*)(frmMain& f, const ReportError& error);

// Only the number reaches the message; the description is dropped here.
void ShowPrintError(frmMain& f, const ReportError& error) {
  MsgBox(f, std::to_string(error.number) + " print Error");
}

// The profile plot is an addition of this program: its message says what
// failed and what to do.
void ShowPlotPrintError(frmMain& f, const ReportError& error) {
  // An empty description, as a dialog failure carries, falls back to a generic phrase.
  const std::string what =
      error.description.empty() ? "the printer could not be used" : error.description;
  // Only kOutputFileErrorNumber gets the advice about the file; every other number gets the
  // printer advice.
  const std::string advice = error.number == kOutputFileErrorNumber
                                 ? "Choose a file in a folder you can write to and try again."
                                 : "Check the printer and try again.";
  MsgBox(f, "The profile plot could not be printed: " + what + " (error " +
                std::to_string(error.number) + "). " + advice);
}

using CopyPrinter = std::function<std::optional<ReportError>(Printer& printer)>;

// The report callback is the single message style for every error of one command, so the report
// and plot commands differ only in wording.
void RunPrintCommand(frmMain& f, const CopyPrinter& printCopy, const PrintDialogAnswer& answer,
                     ErrorReporter report) {
  if (answer.outcome == PrintDialogAnswer::Outcome::Cancelled) return;
  // A Failed answer carries its own number; an answer that is not Failed but has no printer is
  // reported as kPrinterErrorNumber, both with an empty description.
  if (answer.outcome == PrintDialogAnswer::Outcome::Failed || !answer.printer) {
    report(f, {answer.outcome == PrintDialogAnswer::Outcome::Failed ? answer.errorNumber
                                                                    : kPrinterErrorNumber,
               ""});
    return;
  }
  // One document per copy. A copy stopped by an error ends the command: no
  // later copy is printed, and a file that would hold them all is not written.
  Printer& printer = *answer.printer;
  // A copy count of zero or less prints nothing, but Finish below still runs.
  for (int copy = 1; copy <= answer.copies; ++copy) {
    if (std::optional<ReportError> error = printCopy(printer)) {
      report(f, *error);
      return;
    }
  }
  // Finish is reached only when every copy succeeded; its failure is shown with the failure's own
  // text.
  try {
    printer.Finish();
  } catch (const PrinterFailure& failure) {
    report(f, {failure.number(), failure.what()});
  }
}

// The report in the preview window; each time the window asks (the preview,
// a printout from it) the copies are printed as the print command prints them.
void PreviewReport(frmMain& f, ReportKind kind) {
  PrintPreviewRequest request;
  request.title = ReportTitle(f, kind);
  // Returns false after showing the first error, so the preview stops at the copy that failed; f
  // is held by reference and reread on every call.
  request.compose = [&f, kind](Printer& printer, int copies) {
    for (int copy = 1; copy <= copies; ++copy) {
      if (std::optional<ReportError> error = PrintReport(f, kind, printer)) {
        ShowPrintError(f, *error);
        return false;
      }
    }
    return true;
  };
  // A failure of the preview window itself has only a number to show.
  request.failed = [&f](int errorNumber) { ShowPrintError(f, {errorNumber, ""}); };
  f.platform.PrintPreview(request);
}

// The print dialog is opened as an argument, before any copy is composed.
void RunPrintCommand(frmMain& f, ReportKind kind) {
  RunPrintCommand(
      f, [&](Printer& printer) { return PrintReport(f, kind, printer); }, f.platform.PrintDialog(),
      ShowPrintError);
}

}  // namespace

// For example, Holes with a Name of "North 40" gives "Hole Summary - North 40"; an empty Name
// leaves just "Hole Summary".
std::string ReportTitle(const frmMain& f, ReportKind kind) {
  std::string title;
  switch (kind) {
    case ReportKind::Summary:
      title = "Summary Report";
      break;
    case ReportKind::Complete:
      title = "Complete Design Report";
      break;
    case ReportKind::Holes:
      title = "Hole Summary";
      break;
    case ReportKind::Profile:
      title = kProfilePlotTitle;
      break;
  }
  // The Name is taken as the field shows it.
  const std::string name = ShownFieldText(f.txtInfo[kNameField]);
  if (!name.empty()) title += " - " + name;
  return title;
}

std::optional<ReportError> PrintReport(frmMain& f, ReportKind kind, Printer& printer) {
  // The title is set before the report draws anything, as the Printer needs it before the
  // document's first text or line.
  printer.SetTitle(ReportTitle(f, kind));
  switch (kind) {
    case ReportKind::Summary:
      return PrintSummaryReport(f, printer);
    case ReportKind::Complete:
      return PrintCompleteReport(f, printer);
    case ReportKind::Holes:
      return PrintHoleSummary(f, printer);
    case ReportKind::Profile:
      return PrintProfileReport(f, printer);
  }
  // Reached only for a value outside the four kinds: nothing is printed and no error is returned.
  return std::nullopt;
}

void mnuPrintSummary_Click(frmMain& f) {
  RunPrintCommand(f, ReportKind::Summary);
}

void mnuPrintComplete_Click(frmMain& f) {
  RunPrintCommand(f, ReportKind::Complete);
}

void mnuPrtHoleSummary_Click(frmMain& f) {
  RunPrintCommand(f, ReportKind::Holes);
}

void mnuPreviewSummary_Click(frmMain& f) {
  PreviewReport(f, ReportKind::Summary);
}

void mnuPreviewComplete_Click(frmMain& f) {
  PreviewReport(f, ReportKind::Complete);
}

void mnuPreviewHoles_Click(frmMain& f) {
  PreviewReport(f, ReportKind::Holes);
}

// The lambda keeps a reference to plot, which must stay alive until the command returns.
void PrintProfilePlot(frmMain& f, const ProfilePlot& plot) {
  RunPrintCommand(
      f, [&](Printer& printer) { return PrintProfileReport(plot, printer); },
      f.platform.PrintDialogForPicture(), ShowPlotPrintError);
}

}  // namespace rz
