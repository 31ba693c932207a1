#include "reports/ProfileReport.h"

#include "form/frmMain.h"
#include "reports/Printer.h"
#include "reports/PrinterPlotCanvas.h"
#include "results/ProfileLayout.h"
#include "results/ProfilePlot.h"

namespace rz {

std::optional<ReportError> PrintProfileReport(frmMain& f, Printer& printer) {
  return PrintProfileReport(MakeProfilePlot(f), printer);
}

std::optional<ReportError> PrintProfileReport(const ProfilePlot& plot, Printer& printer) {
  return ComposeDocument(printer, [&] {
    PrinterPlotCanvas canvas(printer);
    DrawProfilePlot(plot, canvas);
    printer.EndDoc();
  });
}

}  // namespace rz
