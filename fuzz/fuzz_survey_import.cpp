// A survey file from anywhere, imported as File > Import Survey imports it,
// then completed as the interpolation button completes a survey.
#include "FuzzWindow.h"
#include "files/SurveyImport.h"
#include "survey/Interpolation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rz;
  frmMain& f = fuzz::FuzzWindow::WithNewSurvey().f();
  const std::string path = fuzz::AsFile("survey.csv", fuzz::Bytes(data, size));
  bool imported = false;
  Dispatch(f, [&] { imported = ImportSurveyFrom(f, path); });
  if (imported) Dispatch(f, [&] { cmdInterpolate_Click(f); });
  return 0;
}
