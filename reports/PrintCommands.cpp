/*
 * Turns each of the three print menu commands into one print run. The platform's print dialog
 * picks a printer and a copy count, PrintReport sends the report kind to its printing function
 * once per copy, and the printer is finished at the end. An error from the dialog, from any copy
 * or from the finish is shown as a numbered message box and ends the command.
 */
#include "reports/PrintCommands.h"

#include <string>

#include "form/frmMain.h"
#include "reports/DesignReports.h"
#include "reports/HoleSummaryReport.h"
#include "reports/Printer.h"

namespace rz {

namespace {

void ShowPrintError(frmMain& f, int number) {
  MsgBox(f, std::to_string(number) + " print Error");
}

void RunPrintCommand(frmMain& f, ReportKind kind) {
  PrintDialogAnswer answer = f.platform.PrintDialog();
  if (answer.outcome == PrintDialogAnswer::Outcome::Cancelled) return;
  if (answer.outcome == PrintDialogAnswer::Outcome::Failed || !answer.printer) {
    // A failed dialog reports its own number; a dialog that was neither failed nor cancelled but
    // gave no printer reports kPrinterErrorNumber.
    ShowPrintError(f, answer.outcome == PrintDialogAnswer::Outcome::Failed ? answer.errorNumber
                                                                           : kPrinterErrorNumber);
    return;
  }
  // One document per copy. A copy stopped by an error ends the command: no
  // later copy is printed, and a file that would hold them all is not written.
  Printer& printer = *answer.printer;
  for (int copy = 1; copy <= answer.copies; ++copy) {
    if (std::optional<ReportError> error = PrintReport(f, kind, printer)) {
      ShowPrintError(f, error->number);
      return;
    }
  }
  // Reached only when every copy succeeded; a failure here arrives as a PrinterFailure exception,
  // not as a returned error.
  try {
    printer.Finish();
  } catch (const PrinterFailure& failure) {
    ShowPrintError(f, failure.number());
  }
}

}  // namespace

std::optional<ReportError> PrintReport(frmMain& f, ReportKind kind, Printer& printer) {
  switch (kind) {
    case ReportKind::Summary:
      return PrintSummaryReport(f, printer);
    case ReportKind::Complete:
      return PrintCompleteReport(f, printer);
    case ReportKind::Holes:
      return PrintHoleSummary(f, printer);
  }
  // Reached only for a value outside the three kinds; no error is reported then.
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

}  // namespace rz
