// ridaraz-cli: the design, summary, report and export commands of RIDARAZ without a window.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ExportCommandLine.h"
#include "app/ReportCommandLine.h"
#include "cli/ConsolePlatform.h"
#include "cli/PrintModuleLoader.h"
#include "filesyntax/ShownText.h"
#include "form/frmMain.h"

namespace {

void WriteTo(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// A line about what was given (an argument, a file name) goes to the terminal
// without its control characters.
void WriteLinesTo(std::FILE* stream, const std::string& text) {
  WriteTo(stream, rz::WithoutControlCharacters(text));
}

int RunReport(const rz::ReportCommandLine& options) {
  rz::ConsolePlatform platform(false, options.defaults);
  // The Qt printing is loaded here and nowhere else.
  std::string problem;
  rz::PrintModule* module = rz::LoadPrintModule(platform.ProgramFolder(), problem);
  if (!module) {
    WriteLinesTo(stderr, "ridaraz-cli: the report command is not available: " + problem + "\n");
    return rz::kExitUsage;
  }
  // On the heap: the form is most of a megabyte, and made with new it gets a
  // block of its own (see LargeBlocks.h).
  auto form = std::make_unique<rz::frmMain>(platform);
  rz::ReportOutputs outputs;
  outputs.openPdf = [module](const std::string& path, rz::PaperOrientation orientation) {
    return module->OpenPdf(path, orientation);
  };
  outputs.openPng = [module](const std::string& path, int width, int height,
                             double pixelsPerPoint) {
    return module->OpenPng(path, width, height, pixelsPerPoint);
  };
  return rz::RunReportCommandLine(*form, options, outputs);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  rz::ParsedCommandLine parsed = rz::ParseCommandLine(args);
  switch (parsed.action) {
    case rz::ParsedCommandLine::Action::Help:
      WriteTo(stdout, rz::CommandLineHelp());
      return 0;
    case rz::ParsedCommandLine::Action::Version:
      WriteTo(stdout, rz::CommandLineVersion());
      return 0;
    case rz::ParsedCommandLine::Action::UsageError:
      WriteLinesTo(stderr, "ridaraz-cli: " + parsed.problem + "\n" + rz::CommandLineUsage() +
                               "Try 'ridaraz-cli --help' for more.\n");
      return rz::kExitUsage;
    case rz::ParsedCommandLine::Action::Report:
      return RunReport(parsed.report);
    case rz::ParsedCommandLine::Action::Export: {
      rz::ConsolePlatform platform(false, parsed.exportTable.defaults);
      auto form = std::make_unique<rz::frmMain>(platform);
      return rz::RunExportCommandLine(*form, parsed.exportTable);
    }
    case rz::ParsedCommandLine::Action::Summary: {
      rz::ConsolePlatform platform(false, parsed.design.defaults);
      auto form = std::make_unique<rz::frmMain>(platform);
      std::string figures;
      const int status = rz::RunSummaryCommandLine(*form, parsed.design, figures);
      WriteTo(stdout, figures);
      return status;
    }
    case rz::ParsedCommandLine::Action::Design:
      break;
  }
  rz::ConsolePlatform platform(parsed.design.yes, parsed.design.defaults);
  auto form = std::make_unique<rz::frmMain>(platform);
  return rz::RunDesignCommandLine(*form, parsed.design);
}
