/*
 * Prints the profile plot as one document. The form overload first builds the plot from the design
 * on show. The plot overload titles the output, then draws inside ComposeDocument, so an error
 * discards the document and is handed back.
 */
#include "reports/ProfileReport.h"

#include <string>
#include <string_view>

#include "form/frmMain.h"
#include "reports/Printer.h"
#include "reports/PrinterPlotCanvas.h"
#include "results/ProfileLayout.h"
#include "results/ProfilePlot.h"

namespace rz {

std::optional<ReportError> PrintProfileReport(frmMain& f, Printer& printer) {
  return PrintProfileReport(MakeProfilePlot(f), printer);
}

namespace {

constexpr std::string_view kNamePiece = "Name: ";

}  // namespace

std::optional<ReportError> PrintProfileReport(const ProfilePlot& plot, Printer& printer) {
  // The plot's title line starts with the design's Name when it has one.
  std::string title = kProfilePlotTitle;
  // A first title line "Name: North 40" gives "Profile Plot - North 40".
  if (!plot.title.empty() && plot.title.front().starts_with(kNamePiece))
    title += " - " + plot.title.front().substr(kNamePiece.size());
  printer.SetTitle(title);
  return ComposeDocument(printer, [&] {
    PrinterPlotCanvas canvas(printer);
    DrawProfilePlot(plot, canvas);
    // EndDoc runs inside the composition, so its failure also discards the document.
    printer.EndDoc();
  });
}

}  // namespace rz
