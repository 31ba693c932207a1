#include "app/FormRunHooks.h"

#include "app/DesignRun.h"
#include "app/FormDesignInput.h"
#include "engine/Numbers.h"
#include "form/frmMain.h"

namespace rz {

namespace {

// What the window changes before a message shows.
void BeforeMessage(frmMain& f, const RunMessage& message) {
  switch (message.id) {
    case RunMessageId::UnknownHoleSize:
      // The survey grid's cursor goes to the cell to mend.
      f.Grid1.MoveTo(message.surveyRow, kHoleSizeCol);
      f.Window.Pointer = MousePointer::Default;
      break;
    case RunMessageId::MissingInformation:
    case RunMessageId::IncompleteHoleRow:
    case RunMessageId::NoDesignKind:
    case RunMessageId::NoCrownSlope:
      f.Window.Pointer = MousePointer::Default;
      break;
    case RunMessageId::LongHoleSpacing:
      f.Grid1.Visible = true;  // the question is about the survey
      break;
    default:
      break;
  }
}

// What the window changes once the user has closed a message.
void AfterMessage(frmMain& f, RunMessageId id) {
  switch (id) {
    case RunMessageId::IncompleteSurvey:
      f.Window.Pointer = MousePointer::Default;
      break;
    case RunMessageId::NoWateredFurrow:
    case RunMessageId::SolverGaveUp:
      // The run cannot go on: the survey comes back with the normal pointer.
      f.cmdCancel.Visible = false;
      f.cmdInterpolate.Visible = true;
      f.Window.Pointer = MousePointer::Default;
      break;
    case RunMessageId::SolverFailed:
      f.cmdCancel.Visible = false;
      break;
    case RunMessageId::HoleSelectionError:
      ShowSurveyAfterFailedRun(f);
      f.mnuWindowInfo.Enabled = false;
      break;
    default:
      break;
  }
}

}  // namespace

void FormRunHooks::BringSurveyInLine() {
  if (!input_.emptiedCells.empty()) CarryBackEmptiedCells(input_, f_);
}

void FormRunHooks::ShowMessage(const RunMessage& message) {
  BringSurveyInLine();
  BeforeMessage(f_, message);
  MsgBox(f_, message.text, MsgButtons::Ok, message.title);
  AfterMessage(f_, message.id);
}

bool FormRunHooks::AskYesNo(const RunMessage& question) {
  BringSurveyInLine();
  BeforeMessage(f_, question);
  const bool yes = MsgBox(f_, question.text, MsgButtons::YesNo, question.title) == MsgResult::Yes;
  if (!yes) f_.Window.Pointer = MousePointer::Default;
  return yes;
}

bool FormRunHooks::LetEventsRun() {
  BringSurveyInLine();
  f_.platform.DoEvents();
  return f_.ds.CancelRequested;
}

void FormRunHooks::ShowResultLine(RunResultLine line) {
  const DesignState& ds = f_.ds;
  switch (line) {
    case RunResultLine::AcresTotal:
      f_.lblAcresTotal.Caption = "Total Acres = " + FormatPattern(ds.TotalAcres, "###0.0");
      break;
    case RunResultLine::CrownSlope:
      f_.lblCrownSlope.Caption =
          "Crown Slope = " + ShortestText(ds.CrownSlope) + " feet per 100 feet";
      break;
  }
}

}  // namespace rz
