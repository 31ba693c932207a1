// A defaults file from anywhere, read at start-up and by New, then written
// back as the Defaults panel's Exit writes it.
#include "FuzzWindow.h"
#include "survey/DefaultsPanel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rz;
  fuzz::FuzzWindow& w = fuzz::FuzzWindow::WithNewSurvey();
  frmMain& f = w.f();
  // Read as start-up and New read it.
  w.platform.defaultsFile = fuzz::AsFile("Default.VEL", fuzz::Bytes(data, size));
  Dispatch(f, [&] { Default_Values(f); });
  Dispatch(f, [&] { mnuDefaults_Click(f); });
  Dispatch(f, [&] { farmeExit_Click(f); });
  return 0;
}
