// An error that stopped a report, and how the reports catch one.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace rz {

class Printer;

struct ReportError {
  int number = 0;           // shown as "<number> print Error"
  std::string description;  // what happened, for the command line
};

// Runs work and hands back the error that stopped it, if any: a printer's
// failure, an arithmetic failure, or any other run-time error with its number.
std::optional<ReportError> CatchReportError(const std::function<void()>& work);

// Runs the composition of one document. An error raised inside stops it at
// once: the unfinished document is discarded (a printout with rows missing is
// of no use to anyone) and the error is handed back.
std::optional<ReportError> ComposeDocument(Printer& printer, const std::function<void()>& compose);

}  // namespace rz
