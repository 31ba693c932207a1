#include "reports/ReportError.h"

#include <new>

#include "engine/Numbers.h"
#include "filesyntax/FileError.h"
#include "reports/Printer.h"

namespace rz {

namespace {

// Run-time error numbers of failures that are not the printer's.
constexpr int kOutOfMemoryNumber = 7;
constexpr int kInternalErrorNumber = 51;

}  // namespace

std::optional<ReportError> CatchReportError(const std::function<void()>& work) {
  try {
    work();
    return std::nullopt;
  } catch (const PrinterFailure& failure) {
    return ReportError{failure.number(), failure.what()};
  } catch (const ArithmeticFailure& failure) {
    return ReportError{ErrorNumberOf(failure), failure.what()};
  } catch (const std::bad_alloc&) {
    return ReportError{kOutOfMemoryNumber, "out of memory"};
  } catch (const std::exception& failure) {
    return ReportError{kInternalErrorNumber, failure.what()};
  }
}

std::optional<ReportError> ComposeDocument(Printer& printer, const std::function<void()>& compose) {
  std::optional<ReportError> error = CatchReportError(compose);
  if (!error) return std::nullopt;
  try {
    printer.KillDoc();
  } catch (const std::exception&) {
    // The document is gone either way; the first error is the one to tell.
  }
  return error;
}

}  // namespace rz
