// A printer that writes a PDF file: every document (every copy) goes into the
// one file, one after another. The PDF is made in memory and written, whole,
// by the program's one file writer when the output is finished, so a printout
// that fails or is stopped leaves no file, and a disk that fills up never
// leaves half a PDF over an older file.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPdfWriter>
#include <QString>
#include <memory>

#include "desktop/printing/QtPagePrinter.h"

namespace rz {

// US Letter, portrait, with quarter-inch margins: the paper the reports' page
// scale was laid out for.
QPageLayout LetterPortraitLayout();
// The same paper turned sideways, for pictures wider than they are tall.
QPageLayout LetterLandscapeLayout();

class QtPdfPrinter final : public QtPagePrinter {
 public:
  // Raises a PrinterFailure (75) when no file could be written there (its
  // folder missing, a read-only file of that name).
  QtPdfPrinter(const QString& path, const QPageLayout& layout);
  ~QtPdfPrinter() override;

 protected:
  void BeginDocument() override;
  void BeginNextPage() override;
  void EndDocument() override;
  void AbortDocument() override;
  void FinishOutput() override;

 private:
  // Opened before the writer is made on it.
  struct Output {
    explicit Output(const QString& path);
    QString path;
    QByteArray bytes;
    QBuffer buffer;
  };

  Output output_;
  QPdfWriter writer_;
  bool closed_ = false;  // finished or discarded: nothing more goes in
};

// Opens a PDF printer at path, as OpenPdf of the command line's module does.
std::unique_ptr<Printer> OpenPdfPrinter(const QString& path, const QPageLayout& layout);

}  // namespace rz
