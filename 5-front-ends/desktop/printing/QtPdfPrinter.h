// A printer that writes a PDF file: every document (every copy) goes into the
// one file, one after another. The file is written beside its place and put
// there only when the output is finished, so a printout that fails or is
// stopped leaves no file, and never a half-written one over an older file.
#pragma once

#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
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
  // Raises a PrinterFailure (75) when the file cannot be created there.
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
  struct OpenedFile {
    explicit OpenedFile(const QString& path);
    QSaveFile file;
  };

  OpenedFile output_;
  QPdfWriter writer_;
  bool closed_ = false;  // finished or discarded: nothing more goes in
};

// Opens a PDF printer at path, as OpenPdf of the command line's module does.
std::unique_ptr<Printer> OpenPdfPrinter(const QString& path, const QPageLayout& layout);

}  // namespace rz
