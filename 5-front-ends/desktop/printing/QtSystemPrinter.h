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
  ~QtSystemPrinter() override;

 protected:
  void BeginDocument() override;
  void BeginNextPage() override;
  void EndDocument() override;
  void AbortDocument() override;
  void FinishOutput() override {}

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace rz
