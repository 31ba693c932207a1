/*
 * Runs Qt's print preview on a high-resolution QPrinter on the locale's paper. Each time the
 * dialog asks for pages, PaintPreviewRequest composes the request onto the printer it hands out:
 * into a PDF printer when that printer writes to a named PDF file, or else through a
 * QtSystemPrinter wrapping it.
 */
#include "desktop/printing/QtPrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "desktop/printing/LocalePaper.h"
#include "desktop/printing/QtPdfPrinter.h"
#include "desktop/printing/QtSystemPrinter.h"

namespace rz {

namespace {

constexpr const char* kPreviewCaption = "Print Preview - ";
// The preview takes most of the window it previews for, so that a page reads
// without zooming.
constexpr double kShareOfWindow = 0.9;

}  // namespace

void PaintPreviewRequest(QPrinter& target, const PrintPreviewRequest& request) {
  // A copy count below 1 is taken as 1. It is read first because QtSystemPrinter resets the
  // printer's count to 1.
  const int copies = std::max(1, target.copyCount());
  // A printout to a PDF file (the preview's own pages have no file name).
  if (target.outputFormat() == QPrinter::PdfFormat && !target.outputFileName().isEmpty()) {
    try {
      std::unique_ptr<Printer> pdf = OpenPdfPrinter(target.outputFileName(), target.pageLayout());
      if (target.printRange() == QPrinter::PageRange)
        pdf->SetPageRange(target.fromPage(), target.toPage());
      // Finish is called only when composing reports success; otherwise the PDF printer is
      // destroyed unfinished.
      if (request.compose(*pdf, copies)) pdf->Finish();
    } catch (const PrinterFailure& failure) {
      request.failed(failure.number());
    }
    return;
  }
  QtSystemPrinter printer(target);
  request.compose(printer, copies);
}

void RunPrintPreview(QWidget* parent, const PrintPreviewRequest& request) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(LocalePaperSize());
  printer.setDocName(QString::fromStdString(request.title));
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(kPreviewCaption + QString::fromStdString(request.title));
  // A 1200 × 800 window gives a 1080 × 720 preview.
  if (parent) dialog.resize(parent->window()->size() * kShareOfWindow);
  // The request is captured by reference, which holds because the dialog runs and ends within this
  // call.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&request](QPrinter* target) { PaintPreviewRequest(*target, request); });
  dialog.exec();
}

}  // namespace rz
