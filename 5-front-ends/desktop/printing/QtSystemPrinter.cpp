#include "desktop/printing/QtSystemPrinter.h"

namespace rz {

namespace {

[[noreturn]] void FailToPrint(const char* what) {
  throw PrinterFailure(kPrinterErrorNumber, what);
}

}  // namespace

// The base paints on the printer this object holds from here on.
QtSystemPrinter::QtSystemPrinter(std::unique_ptr<QPrinter> printer) : QtSystemPrinter(*printer) {
  owned_ = std::move(printer);
}

QtSystemPrinter::QtSystemPrinter(QPrinter& printer)
    : QtPagePrinter(printer, printer.pageLayout().paintRect(QPageLayout::Inch)),
      printer_(&printer) {
  // The reports print each copy as a document of its own; the page range
  // chosen in the dialog is kept by the reports' printer.
  printer_->setCopyCount(1);
  printer_->setResolution(kPrintDevicePixelsPerInch);
  if (printer_->printRange() == QPrinter::PageRange)
    SetPageRange(printer_->fromPage(), printer_->toPage());
}

QtSystemPrinter::~QtSystemPrinter() {
  // A job still open is not sent.
  if (painter_.isActive()) {
    printer_->abort();
    painter_.end();
  }
}

void QtSystemPrinter::BeginDocument() {
  // The print job carries the report's title.
  printer_->setDocName(QString::fromStdString(Title()));
  if (!BeginPainting()) FailToPrint("the printer cannot be opened");
}

void QtSystemPrinter::BeginNextPage() {
  FlushTexts();
  if (!printer_->newPage()) FailToPrint("the printer cannot start a new page");
}

void QtSystemPrinter::EndDocument() {
  FlushTexts();
  if (!painter_.end() || printer_->printerState() == QPrinter::Error) {
    FailToPrint("the printer failed while printing");
  }
}

void QtSystemPrinter::AbortDocument() {
  DiscardTexts();
  printer_->abort();
  if (painter_.isActive()) painter_.end();
}

}  // namespace rz
