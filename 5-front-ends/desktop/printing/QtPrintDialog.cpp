/*
 * Shows Qt's print dialog on a high-resolution QPrinter that starts on the locale's paper in the
 * proposed orientation. When accepted, the choice becomes a PrintDialogAnswer holding either a PDF
 * printer for the chosen file and page layout or a QtSystemPrinter that takes over the QPrinter.
 */
#include "desktop/printing/QtPrintDialog.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "desktop/printing/LocalePaper.h"
#include "desktop/printing/QtPdfPrinter.h"
#include "desktop/printing/QtSystemPrinter.h"

namespace rz {

PrintDialogAnswer RunPrintDialog(QWidget* parent, QPageLayout::Orientation proposed) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(LocalePaperSize());
  printer->setPageOrientation(proposed);
  QPrintDialog dialog(printer.get(), parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  PrintDialogAnswer answer;
  if (dialog.exec() != QDialog::Accepted) {
    answer.outcome = PrintDialogAnswer::Outcome::Cancelled;
    return answer;
  }
  // Read before the QPrinter may be moved into the system printer.
  answer.copies = printer->copyCount();
  try {
    if (printer->outputFormat() == QPrinter::PdfFormat) {
      answer.printer = OpenPdfPrinter(printer->outputFileName(), printer->pageLayout());
      // The PDF printer is given the dialog's page range here; QtSystemPrinter reads it from the
      // QPrinter in its own constructor.
      if (printer->printRange() == QPrinter::PageRange)
        answer.printer->SetPageRange(printer->fromPage(), printer->toPage());
    } else {
      answer.printer = std::make_shared<QtSystemPrinter>(std::move(printer));
    }
  } catch (const PrinterFailure& failure) {
    answer.outcome = PrintDialogAnswer::Outcome::Failed;
    answer.errorNumber = failure.number();
    return answer;
  }
  answer.outcome = PrintDialogAnswer::Outcome::Print;
  return answer;
}

}  // namespace rz
