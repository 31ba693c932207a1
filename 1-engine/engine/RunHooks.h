// What a design run asks of whoever runs it: to show a message, to ask a
// Yes/No question, to let the caller's events run (and say whether the user
// pressed Cancel meanwhile), and to show a result line as soon as it is known.
// The window, the command line and the tests run designs through one
// implementation over the platform (app/FormRunHooks); an engine test records
// the calls.
#pragma once

#include <string>

namespace rz {

// Each message and question a run can raise, so that a caller can do what
// belongs with it (the window restores its pointer, shows the survey, ...).
enum class RunMessageId {
  MissingInformation,  // an information field the run needs is empty
  IncompleteSurvey,    // a row lacks its station, elevation or pipe diameter
  LongHoleSpacing,     // question: holes further apart than the survey interval
  IncompleteHoleRow,   // a row with a hole lacks its holes or mil
  UnknownHoleSize,     // a hole-size cell holds no hole size of the series
  NoDesignKind,        // no design kind is chosen
  NoWateredFurrow,     // no furrow share can be computed
  SolverGaveUp,        // the end head search gave up
  SolverFailed,        // an arithmetic failure inside the solver
  NoCrownSlope,        // the slope search has no line to fit
  HoleSelectionError,  // hole selection cannot go on
  NoUniformity,        // the distribution uniformity has no low quarter
};

struct RunMessage {
  RunMessageId id;
  std::string text;
  std::string title;  // empty: the application's title
  int surveyRow = 0;  // the survey row the message is about, where it names one
};

// Result lines a run shows while it goes on (a later solve of the same run
// may still fail).
enum class RunResultLine {
  AcresTotal,  // TotalAcres after a solve converged
  CrownSlope,  // CrownSlope after the slope search fitted its line
};

class RunHooks {
 public:
  virtual ~RunHooks() = default;

  // A message with an OK button.
  virtual void ShowMessage(const RunMessage& message) = 0;
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(const RunMessage& question) = 0;
  // Lets the caller's events run from inside the computation; true when the
  // user asked to cancel the run meanwhile.
  virtual bool LetEventsRun() = 0;
  // A result line is known (its value is in the design state).
  virtual void ShowResultLine(RunResultLine line) = 0;
};

}  // namespace rz
