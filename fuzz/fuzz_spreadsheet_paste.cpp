// Clipboard text from anywhere, pasted with Edit > Paste from Spreadsheet at
// the cursor's place, then copied back with Copy for Spreadsheet.
#include "FuzzWindow.h"
#include "survey/SpreadsheetCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rz;
  fuzz::FuzzWindow& w = fuzz::FuzzWindow::WithNewSurvey();
  // The first byte picks the cursor's row and column, as a user's click would.
  if (size > 0) {
    Dispatch(w.f(), [&] { w.f().Grid1.MoveTo(1 + data[0] % 8, data[0] / 8 % 8); });
    ++data;
    --size;
  }
  w.platform.clipboard = fuzz::Bytes(data, size);
  Dispatch(w.f(), [&] { mnuPasteFromSpreadsheet_Click(w.f()); });
  Dispatch(w.f(), [&] { CopySurveyForSpreadsheet(w.f()); });
  return 0;
}
