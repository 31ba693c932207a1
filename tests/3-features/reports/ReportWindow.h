// A hand-made design in a test window with a recording printer that the print
// dialog hands out, for the tests of the printed reports.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fixtures/HandMadeDesign.h"
#include "fixtures/RecordingPrinter.h"

namespace rz::test {

struct ReportWindow : HandMadeDesign {
  std::shared_ptr<RecordingPrinter> printer = std::make_shared<RecordingPrinter>();

  // The print dialog answers: print this many copies on the recording printer.
  void AnswerPrint(int copies = 1) {
    PrintDialogAnswer answer;
    answer.outcome = PrintDialogAnswer::Outcome::Print;
    answer.copies = copies;
    answer.printer = printer;
    platform.printDialogAnswers.push_back(answer);
  }

  // The texts of a document (or one page of it), in the order printed.
  std::vector<std::string> TextsOf(int document = 1, int page = 0) const {
    std::vector<std::string> texts;
    for (const auto& call : printer->Texts(document, page))
      texts.push_back(call.text);
    return texts;
  }

  // The texts printed on one line (at the y of the given text), left to right.
  std::vector<std::string> LineOf(const std::string& text, int document = 1, int page = 0) const {
    const auto* first = printer->FindText(text, document, page);
    if (!first) return {};
    std::vector<RecordingPrinter::Call> line;
    for (const auto& call : printer->Texts(document, first->page))
      if (call.y > first->y - 1e-9 && call.y < first->y + 1e-9) line.push_back(call);
    std::vector<std::string> texts;
    for (const auto& call : line)
      texts.push_back(call.text);
    return texts;
  }
};

// Watered points of one hole size, 30 feet apart from station 0.
inline std::vector<HandMadePoint> WateredRun(int count, float hole = 0.5f, float flow = 5) {
  std::vector<HandMadePoint> points;
  for (int i = 0; i < count; ++i) {
    points.push_back({.station = 30.0f * i,
                      .holeInches = hole,
                      .flow = flow,
                      .furrowLength = 400,
                      .holes = 1,
                      .spacing = 30});
  }
  return points;
}

}  // namespace rz::test
