// A design computed by the engine alone: a typed input built in the test, a
// design state set up as the program starts one, and run hooks that record
// every message, answer questions from a script and count the yields. No
// window, no grid, no platform.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/DesignInput.h"
#include "engine/DesignState.h"
#include "engine/HoleSizes.h"
#include "engine/Numbers.h"
#include "engine/RunHooks.h"

namespace rz::test {

class RecordingHooks : public RunHooks {
 public:
  struct Message {
    RunMessageId id;
    std::string title;  // as the user sees it: empty becomes "RIDARAZ"
    std::string text;
    bool question = false;
  };

  void ShowMessage(const RunMessage& message) override { Record(message, false); }
  bool AskYesNo(const RunMessage& question) override {
    Record(question, true);
    if (answers.empty()) return defaultAnswer;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  bool LetEventsRun() override {
    ++letEventsRunCount;
    if (onLetEventsRun) onLetEventsRun(letEventsRunCount);
    return cancel;
  }
  void ShowResultLine(RunResultLine line) override { resultLines.push_back(line); }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& m : messages)
      texts.push_back(m.text);
    return texts;
  }

  std::vector<Message> messages;
  // Answers to Yes/No questions in order (true: Yes), then defaultAnswer.
  std::deque<bool> answers;
  bool defaultAnswer = false;
  // Times the run let events run, and a hook called with that count each time.
  int letEventsRunCount = 0;
  std::function<void(int)> onLetEventsRun;
  // What LetEventsRun reports: the user pressed Cancel.
  bool cancel = false;
  std::vector<RunResultLine> resultLines;

 private:
  void Record(const RunMessage& m, bool question) {
    messages.push_back({m.id, m.title.empty() ? "RIDARAZ" : m.title, m.text, question});
  }
};

struct EngineDesign {
  DesignInput in;
  DesignState ds;
  RecordingHooks hooks;

  // The design state as the program starts it with no defaults file: the
  // hole-size series, layflat pipe, C = 140, orifice coefficient 0.65, the low
  // quarter for the uniformity, elevations and a target head of 2 ft.
  EngineDesign() {
    Initialize_HoleSize(ds);
    ds.PipeType = "L";
    ds.HazenC = 140;
    ds.OrificeCoef = 0.65f;
    ds.StationInterval = 100;
    ds.DuThreshold = 0.25f;
    in.pipeType = "L";
    Info("", "2", "E");
  }

  // Writes one survey row, columns 0.. in order (station, elevation, furrow
  // length, distance between holes, pipe diameter, hole size, holes, mil).
  void Row(int row, std::initializer_list<const char*> cells) {
    int col = 0;
    for (const char* cell : cells)
      in.SetCell(row, col++, cell);
  }

  // Writes the survey rows from row 1 and sets SurveyRows, as survey
  // completion leaves them.
  void Survey(std::initializer_list<std::initializer_list<const char*>> rows) {
    int r = 1;
    for (const auto& row : rows)
      Row(r++, row);
    ds.SurveyRows = static_cast<int16_t>(rows.size());
  }

  // The information fields a run needs; the GPM is also the design state's
  // TargetGpm, as the GPM field's change handler makes it.
  void Info(const std::string& gpm, const std::string& head, const std::string& mode = "E") {
    in.info[kGpmField] = gpm;
    in.info[kTargetHeadField] = head;
    in.info[kReadingModeField] = mode;
    ds.TargetGpm = ToInt16(LeadingNumber(gpm));
  }

  // The design kind to compute, in the input and the state alike.
  void Kind(DesignKind kind) {
    in.kind = kind;
    ds.DesignType = kind;
  }
};

}  // namespace rz::test
