#include "app/ExportCommandLine.h"

#include "app/CommandLine.h"
#include "app/Dispatcher.h"
#include "app/Startup.h"
#include "files/FileCommands.h"
#include "form/ShownTable.h"
#include "form/frmMain.h"
#include "results/ResultCells.h"
#include "results/ResultsExport.h"

namespace rz {

namespace {

// Exit statuses besides the usage error of every command.
constexpr int kExitExported = 0;
constexpr int kExitNoResults = 1;

}  // namespace

int RunExportCommandLine(frmMain& f, const ExportCommandLine& options) {
  Dispatch(f, [&] {
    Form_Load(f);
    Form_Activate(f);
  });
  // As if the user had switched the results to the summary table earlier.
  if (options.summaryView) SetShownTable(f, ResultsTable::Summary);

  bool opened = false;
  Dispatch(f, [&] {
    f.ds.FileTitle = options.in;
    f.ds.FilePath = options.in;
    mnuFileNew_Click(f);
    opened = OpenDesignFile(f);
  });
  if (!opened) return kExitUsage;
  if (f.ds.PointCount <= 0) {
    MsgBox(f, kNoResultsText);
    return kExitNoResults;
  }
  bool exported = false;
  Dispatch(f, [&] { exported = ExportResultsTo(f, options.out); });
  return exported ? kExitExported : kExitUsage;
}

}  // namespace rz
