// A design file from anywhere, opened as File > Open opens it and, when it
// holds results, exported as Export Results writes them (both tables) and
// written back as Save would.
#include "FuzzWindow.h"
#include "app/CommandLine.h"
#include "files/DesignFile.h"
#include "results/ResultsCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rz;
  frmMain& f = fuzz::FuzzWindow::Fresh().f();
  if (!OpenForCommand(f, fuzz::AsFile("results.PFD", fuzz::Bytes(data, size)))) return 0;
  (void)DesignFileText(f);
  if (f.ds.PointCount <= 0) return 0;
  (void)ResultsCsvText(f);
  return 0;
}
