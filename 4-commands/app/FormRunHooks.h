// The run hooks of a design run in the window, for the desktop, the command
// line and the tests alike: messages and questions through the platform's
// message box, with the control changes that belong with each; letting events
// run through the platform (the Cancel button sets CancelRequested); result
// lines written into their labels.
#pragma once

#include "engine/DesignInput.h"
#include "engine/RunHooks.h"

namespace rz {

class frmMain;

class FormRunHooks final : public RunHooks {
 public:
  // The input is the run's own: cells the run empties in it reach the survey
  // grid before the window is next shown.
  FormRunHooks(frmMain& f, DesignInput& input) : f_(f), input_(input) {}

  void ShowMessage(const RunMessage& message) override;
  bool AskYesNo(const RunMessage& question) override;
  bool LetEventsRun() override;
  void ShowResultLine(RunResultLine line) override;

 private:
  void BringSurveyInLine();

  frmMain& f_;
  DesignInput& input_;
};

}  // namespace rz
