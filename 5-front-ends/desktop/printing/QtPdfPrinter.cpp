#include "desktop/printing/QtPdfPrinter.h"

#include <QMarginsF>
#include <QPageSize>

#include "form/frmMain.h"

namespace rz {

namespace {

constexpr double kMarginInches = 0.25;

[[noreturn]] void FailToWrite(const QSaveFile& file) {
  throw PrinterFailure(kOutputFileErrorNumber, file.errorString().toStdString());
}

QRectF PrintableInches(const QPageLayout& layout) {
  return layout.paintRect(QPageLayout::Inch);
}

}  // namespace

QPageLayout LetterPortraitLayout() {
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                     QMarginsF(kMarginInches, kMarginInches, kMarginInches, kMarginInches),
                     QPageLayout::Inch);
}

QPageLayout LetterLandscapeLayout() {
  QPageLayout layout = LetterPortraitLayout();
  layout.setOrientation(QPageLayout::Landscape);
  return layout;
}

QtPdfPrinter::OpenedFile::OpenedFile(const QString& path) : file(path) {
  if (!file.open(QIODevice::WriteOnly)) FailToWrite(file);
}

QtPdfPrinter::QtPdfPrinter(const QString& path, const QPageLayout& layout)
    : QtPagePrinter(writer_, PrintableInches(layout)), output_(path), writer_(&output_.file) {
  writer_.setResolution(kPrintDevicePixelsPerInch);
  writer_.setPageLayout(layout);
  writer_.setCreator(
      QString("RIDARAZ %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
}

// An output never finished is discarded with its file.
QtPdfPrinter::~QtPdfPrinter() {
  if (painter_.isActive()) painter_.end();
}

void QtPdfPrinter::BeginDocument() {
  if (closed_) throw PrinterFailure(kOutputFileErrorNumber, "the PDF file is already closed");
  // Later documents follow the earlier ones on a page of their own.
  if (painter_.isActive()) {
    FlushTexts();
    writer_.newPage();
    return;
  }
  // The file's title is written when painting begins: the first document's.
  writer_.setTitle(QString::fromStdString(Title()));
  if (!BeginPainting()) FailToWrite(output_.file);
}

void QtPdfPrinter::BeginNextPage() {
  FlushTexts();
  writer_.newPage();
}

void QtPdfPrinter::EndDocument() {
  FlushTexts();
}

// The documents share one file, so a discarded document takes the file with it.
void QtPdfPrinter::AbortDocument() {
  DiscardTexts();
  if (painter_.isActive()) painter_.end();
  output_.file.cancelWriting();
  closed_ = true;
}

void QtPdfPrinter::FinishOutput() {
  if (closed_) throw PrinterFailure(kOutputFileErrorNumber, "the PDF file is already closed");
  FlushTexts();
  // Nothing drawn (no page of the range chosen was in the reports): still a
  // PDF file, of one empty page.
  if (!painter_.isActive() && !BeginPainting()) FailToWrite(output_.file);
  if (!painter_.end()) FailToWrite(output_.file);
  if (!output_.file.commit()) FailToWrite(output_.file);
  closed_ = true;
}

std::unique_ptr<Printer> OpenPdfPrinter(const QString& path, const QPageLayout& layout) {
  return std::make_unique<QtPdfPrinter>(path, layout);
}

}  // namespace rz
