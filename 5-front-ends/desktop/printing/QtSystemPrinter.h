// A printer chosen in the print dialog: each document is a print job of its
// own, sent when the document ends.
#pragma once

#include <QPrinter>
#include <memory>

#include "desktop/printing/QtPagePrinter.h"

namespace rz {

class QtSystemPrinter final : public QtPagePrinter {
 public:
  explicit QtSystemPrinter(std::unique_ptr<QPrinter> printer);
  // A printer that someone else keeps (a print preview's), which must outlive
  // this object.
  explicit QtSystemPrinter(QPrinter& printer);
  ~QtSystemPrinter() override;

 protected:
  void BeginDocument() override;
  void BeginNextPage() override;
  void EndDocument() override;
  void AbortDocument() override;
  void FinishOutput() override {}

 private:
  std::unique_ptr<QPrinter> owned_;
  QPrinter* printer_;
};

}  // namespace rz
