#include "desktop/printing/QtPdfPrinter.h"

#include <QFile>
#include <QMarginsF>
#include <QPageSize>

#include "filesyntax/FileError.h"
#include "filesyntax/FileIO.h"
#include "form/frmMain.h"

namespace rz {

namespace {

constexpr double kMarginInches = 0.25;

// A PDF file begins with this, and ends with the end-of-file mark.
constexpr char kPdfStart[] = "%PDF-";
constexpr char kPdfEnd[] = "%%EOF";

[[noreturn]] void FailToWrite(const std::string& reason) {
  throw PrinterFailure(kOutputFileErrorNumber, reason);
}

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// What QPdfWriter handed over is a whole PDF: it says nothing when it fails.
bool WholePdf(const QByteArray& bytes) {
  return bytes.startsWith(kPdfStart) && bytes.trimmed().endsWith(kPdfEnd);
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

QtPdfPrinter::Output::Output(const QString& path) : path(path), buffer(&bytes) {
  // Told at once, before a report is composed, when no file can go there.
  try {
    CheckFileCanBeReplaced(LocalPath(path));
  } catch (const FileError& failure) {
    FailToWrite(failure.reason());
  }
  buffer.open(QIODevice::WriteOnly);
}

QtPdfPrinter::QtPdfPrinter(const QString& path, const QPageLayout& layout)
    : QtPagePrinter(writer_, PrintableInches(layout)), output_(path), writer_(&output_.buffer) {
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
  if (!BeginPainting()) FailToWrite("the PDF could not be started");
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
  output_.buffer.close();
  output_.bytes.clear();
  closed_ = true;
}

void QtPdfPrinter::FinishOutput() {
  if (closed_) throw PrinterFailure(kOutputFileErrorNumber, "the PDF file is already closed");
  FlushTexts();
  // Nothing drawn (no page of the range chosen was in the reports): still a
  // PDF file, of one empty page.
  closed_ = true;
  if (!painter_.isActive() && !BeginPainting()) FailToWrite("the PDF could not be started");
  if (!painter_.end()) FailToWrite("the PDF could not be finished");
  output_.buffer.close();
  if (!WholePdf(output_.bytes)) FailToWrite("the PDF came out incomplete");
  try {
    WriteFileAtomically(
        LocalPath(output_.path),
        std::string_view(output_.bytes.constData(), static_cast<size_t>(output_.bytes.size())));
  } catch (const FileError& failure) {
    FailToWrite(failure.reason());
  }
}

std::unique_ptr<Printer> OpenPdfPrinter(const QString& path, const QPageLayout& layout) {
  return std::make_unique<QtPdfPrinter>(path, layout);
}

}  // namespace rz
