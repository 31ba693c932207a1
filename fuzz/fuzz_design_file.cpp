// A design file from anywhere: opened as File > Open opens it, designed as the
// design command designs it (every question answered Yes), then saved and
// exported as the program would write it.
#include "FuzzWindow.h"
#include "app/CommandLine.h"
#include "app/DesignCommands.h"
#include "app/Dispatcher.h"
#include "engine/DesignState.h"
#include "files/DesignFile.h"
#include "results/ResultsCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rz;
  frmMain& f = fuzz::FuzzWindow::Fresh().f();
  if (!OpenForCommand(f, fuzz::AsFile("design.PFD", fuzz::Bytes(data, size)))) return 0;
  // The kind recorded in the file, as the design command takes it.
  const int recorded = f.ds.DesignType;
  const int kind =
      recorded >= kPlannedDesign && recorded <= kExistingField ? recorded : kPlannedDesign;
  Dispatch(f, [&] { mnuWindowInfo_Click(f); });
  const bool ran = Dispatch(f, [&] { RunDesignCommand(f, kind); });
  if (ran && f.Grid2.Visible && f.ds.DesignOk) {
    (void)DesignFileText(f);
    (void)ResultsCsvText(f);
  }
  return 0;
}
