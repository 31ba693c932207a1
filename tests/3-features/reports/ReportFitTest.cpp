// Long texts and large numbers keep to their space on the printed page: every
// text inside the page, no two texts over each other, no text across a rule.
// Designs whose texts fit print them as they stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportWindow.h"
#include "reports/FittedText.h"
#include "reports/PageLayout.h"
#include "reports/PrintCommands.h"

namespace rz {
namespace {

using test::RecordingPrinter;
using test::ReportWindow;
using Call = RecordingPrinter::Call;

// The recording printer's page in user units: 8 x 10.5 inches as 8 x 11.
constexpr double kUnitsPerInchDown = 11 / RecordingPrinter::kPrintableHeight;
// Texts may touch, by less than this, where their em boxes meet.
constexpr double kTouch = 0.01;

struct Box {
  double left, top, right, bottom;
};

// A text's box: its advance across, one em down.
Box BoxOf(const Call& text) {
  const double em = text.size / RecordingPrinter::kPointsPerInch;
  const double width = text.text.size() * RecordingPrinter::kCharWidthEm * em;
  return {text.x, text.y, text.x + width, text.y + em * kUnitsPerInchDown};
}

bool Overlap(double a1, double a2, double b1, double b2) {
  return std::min(a2, b2) - std::max(a1, b1) > kTouch;
}

// Every page of every document: texts inside the page and apart, and no text
// across a vertical rule beside it.
void ExpectEveryTextInItsPlace(const RecordingPrinter& printer) {
  for (int document = 1; printer.Pages(document) > 0; ++document) {
    for (int page = 1; page <= printer.Pages(document); ++page) {
      SCOPED_TRACE("document " + std::to_string(document) + " page " + std::to_string(page));
      const std::vector<Call> texts = printer.Texts(document, page);
      const std::vector<Call> lines = printer.Lines(document, page);
      for (size_t i = 0; i < texts.size(); ++i) {
        const Box a = BoxOf(texts[i]);
        EXPECT_GE(a.left, 0) << texts[i].text;
        EXPECT_LE(a.right, kPageUnitsAcross) << texts[i].text;
        EXPECT_LE(a.bottom, kPageUnitsDown) << texts[i].text;
        for (size_t k = i + 1; k < texts.size(); ++k) {
          const Box b = BoxOf(texts[k]);
          EXPECT_FALSE(Overlap(a.left, a.right, b.left, b.right) &&
                       Overlap(a.top, a.bottom, b.top, b.bottom))
              << '"' << texts[i].text << "\" and \"" << texts[k].text << '"';
        }
        for (const Call& line : lines) {
          if (line.x != line.x2) continue;
          EXPECT_FALSE(
              a.left < line.x && line.x < a.right &&
              Overlap(a.top, a.bottom, std::min(line.y, line.y2), std::max(line.y, line.y2)))
              << '"' << texts[i].text << "\" across the rule at " << line.x;
        }
      }
    }
  }
}

// Every text of a document that reads so, on any page.
std::vector<Call> TextsStartingWith(const RecordingPrinter& printer, const std::string& start) {
  std::vector<Call> found;
  for (const Call& call : printer.Texts(1))
    if (call.text.starts_with(start)) found.push_back(call);
  return found;
}

const std::string kLongName = "A field name that a farmer typed up to its very last letter.";
const std::string kLongLocation = "Location typed to its very last letter: NW 1/4 Section 12 Tw";
const std::string kFileName = "north40.PFD";

// A 200-character path.
std::string LongPath() {
  std::string path = "/home/farmer";
  while (path.size() + 1 + kFileName.size() < 200)
    path += "/designs of " + std::to_string(path.size());
  path.resize(200 - 1 - kFileName.size(), 'x');
  return path + "/" + kFileName;
}

// A design with the longest texts the fields hold and furrow flows of 100 to
// 999 GPM.
struct LongTextsDesign : ReportWindow {
  LongTextsDesign() {
    Survey({{"0", "3"}, {"90", "3"}});
    Points({{.station = 0, .holeInches = 3, .flow = 100, .furrowLength = 400, .spacing = 30},
            {.station = 30, .holeInches = 3, .flow = 555.55f, .furrowLength = 400, .spacing = 30},
            {.station = 60, .holeInches = 3, .flow = 999.99f, .furrowLength = 400, .spacing = 30},
            {.station = 90, .holeInches = 3, .flow = 120.5f, .furrowLength = 400, .spacing = 30}});
    ds.FilePath = LongPath();
    f.txtInfo[kNameField].SetText(kLongName);
    f.txtInfo[kDateField].SetText("12-31-2026");
    f.txtInfo[kGpmField].SetText("1776");
    f.txtInfo[kLocationField].SetText(kLongLocation);
  }
};

TEST(ReportFit, LongFieldsAPathAndLargeFlowsKeepToTheirSpaceInEveryReport) {
  ASSERT_EQ(kLongName.size(), 60u);
  ASSERT_EQ(kLongLocation.size(), 60u);
  ASSERT_EQ(LongPath().size(), 200u);
  struct Report {
    const char* name;
    void (*print)(frmMain&);
  };
  for (const Report& report :
       {Report{"summary", mnuPrintSummary_Click}, Report{"complete", mnuPrintComplete_Click},
        Report{"holes", mnuPrtHoleSummary_Click}}) {
    SCOPED_TRACE(report.name);
    LongTextsDesign d;
    d.AnswerPrint();
    report.print(d.f);
    ASSERT_EQ(d.printer->Count(Call::Kind::EndDoc), 1);
    ExpectEveryTextInItsPlace(*d.printer);

    // The path keeps its start and its file name, and loses folders between.
    const std::vector<Call> saved = TextsStartingWith(*d.printer, "Saved as /home/farmer/");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].text.ends_with("/" + kFileName)) << saved[0].text;
    EXPECT_NE(saved[0].text.find("..."), std::string::npos) << saved[0].text;
    // The fields are cut at their end.
    for (const std::string& field : {"Name: " + kLongName, "Location: " + kLongLocation}) {
      const std::vector<Call> shown = TextsStartingWith(*d.printer, field.substr(0, 12));
      ASSERT_EQ(shown.size(), 1u) << field;
      EXPECT_TRUE(shown[0].text.ends_with("...")) << shown[0].text;
      EXPECT_EQ(field.rfind(shown[0].text.substr(0, shown[0].text.size() - 3), 0), 0u);
    }
  }

  // The flows are printed whole, in a smaller font.
  LongTextsDesign d;
  d.AnswerPrint();
  mnuPrintComplete_Click(d.f);
  for (const char* flow : {"100.00", "555.55", "999.99", "120.50"}) {
    const Call* call = d.printer->FindText(flow);
    ASSERT_NE(call, nullptr) << flow;
    EXPECT_LT(call->size, 10) << flow;
    EXPECT_GE(call->size, 8) << flow;
  }
}

TEST(ReportFit, TextsThatFitPrintAsTheyStand) {
  ReportWindow d;
  d.Survey({{"0", "1/2"}, {"30", "1/2"}});
  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 99.99f, .furrowLength = 400},
            {.station = 30, .holeInches = 0.5f, .flow = 12.5f, .furrowLength = 400}});
  d.ds.FilePath = "/home/farmer/designs/" + kFileName;
  d.f.txtInfo[kNameField].SetText("Smith Farms");
  d.AnswerPrint();
  mnuPrintComplete_Click(d.f);
  for (const Call& call : d.printer->Texts()) {
    EXPECT_EQ(call.text.find("..."), std::string::npos) << call.text;
    EXPECT_GE(call.size, 10) << call.text;
  }
  EXPECT_NE(d.printer->FindText("Saved as /home/farmer/designs/" + kFileName), nullptr);
  EXPECT_NE(d.printer->FindText("99.99"), nullptr);
}

// The shortening itself, on the recording printer's plain metrics (a
// character is 0.5 em: at 10 points 5/72 of a unit).
TEST(ReportFit, ShortenedTextsKeepWhatMattersAndFitTheirWidth) {
  RecordingPrinter printer;
  const double character = 0.5 * 10 / 72;
  struct Case {
    const char* text;
    int characters;  // the width, in characters
    const char* shortened;
  };
  const Case endCases[] = {
      {"Smith Farms", 11, "Smith Farms"},
      {"Smith Farms", 10, "Smith F..."},
      {"Smith Farms", 2, "..."},
  };
  for (const Case& c : endCases)
    EXPECT_EQ(EndShortened(printer, c.text, c.characters * character), c.shortened) << c.text;

  const Case pathCases[] = {
      {"/a/bb/ccc/f.PFD", 24, "Saved as /a/bb/ccc/f.PFD"},
      {"/a/bb/ccc/f.PFD", 23, "Saved as /a/...cc/f.PFD"},
      {"/a/bb/ccc/f.PFD", 20, "Saved as /...c/f.PFD"},
      {"/a/bb/ccc/f.PFD", 19, "Saved as /.../f.PFD"},
      {"/a/bb/ccc/f.PFD", 18, "Saved as .../f.PFD"},
      {"/a/bb/ccc/f.PFD", 12, "Saved as ..."},
      {"f.PFD", 10, "Saved a..."},
  };
  for (const Case& c : pathCases) {
    const std::string shown = PathShortened(printer, "Saved as ", c.text, c.characters * character);
    EXPECT_EQ(shown, c.shortened) << c.text << " in " << c.characters;
    EXPECT_LE(shown.size(), static_cast<size_t>(c.characters));
  }
  // A cut never splits a character of more than one byte.
  EXPECT_EQ(EndShortened(printer, "Ann\xC3\xA9\xC3\xA9s field", 8 * character), "Ann\xC3\xA9...");
}

}  // namespace
}  // namespace rz
