// A design run, saved and opened again, shows what it showed before saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "engine/Numbers.h"
#include "files/DesignFile.h"
#include "files/FileCommands.h"
#include "filesyntax/Cp1252.h"
#include "fixtures/SurveyGenerator.h"
#include "fixtures/TempFolder.h"
#include "results/ResultsView.h"

namespace rz {
namespace {

using test::ReadBytes;

struct Pipe {
  const char* type;
  const char* gate;
};
constexpr Pipe kPipes[] = {{"L", "C"}, {"R", "C"}, {"R", "R"}};

// Every text and colour the results view shows, one entry a cell.
std::vector<std::string> Shown(const frmMain& f) {
  std::vector<std::string> shown;
  for (const Label& label : f.frmDisplayLbl)
    shown.push_back(label.Caption.get() + "|" + std::to_string(label.BackColor.get()));
  shown.push_back(f.lblEffic.Caption.get());
  shown.push_back(f.lblCrownSlope.Caption.get() + (f.lblCrownSlope.Visible ? "|shown" : "|hidden"));
  shown.push_back(f.Grid2.Visible ? "results" : "survey");
  for (int r = 0; r == 0 || !f.Grid2.TextMatrix(r - 1, kResultsStationCol).empty(); ++r) {
    for (int c = 0; c < kResultsGridCols; ++c) {
      shown.push_back(f.Grid2.TextMatrix(r, c) + "|" +
                      std::to_string(f.Grid2.CellBackColorAt(r, c)) + "|" +
                      std::to_string(f.Grid2.CellForeColorAt(r, c)));
    }
  }
  return shown;
}

// A window for opening a saved design: the same defaults panel and view.
std::unique_ptr<test::TestWindow> OpeningWindow(const frmMain& like, const std::string& folder) {
  auto w = std::make_unique<test::TestWindow>();
  w->platform.programFolder = folder;
  for (int box = 0; box < 13; ++box)
    w->f.txtDefault[box].SetText(like.txtDefault[box].Text());
  w->f.cmdDesignToggle.Caption = like.cmdDesignToggle.Caption.get();
  return w;
}

// Two texts of one shown number whose last digit differs by one: a stored
// single read back from its seven significant digits can land on the other
// side of a rounding boundary of the pattern.
bool LastDigitMoved(const std::string& a, const std::string& b) {
  std::string textA = a.substr(0, a.find('|')), textB = b.substr(0, b.find('|'));
  if (a.substr(textA.size()) != b.substr(textB.size())) return false;  // colours differ
  auto x = WholeNumber(textA), y = WholeNumber(textB);
  size_t pointA = textA.find('.'), pointB = textB.find('.');
  size_t decimals = pointA == std::string::npos ? 0 : textA.size() - pointA - 1;
  size_t decimalsB = pointB == std::string::npos ? 0 : textB.size() - pointB - 1;
  if (!x || !y || decimals != decimalsB) return false;
  double unit = std::pow(10.0, -static_cast<double>(decimals));
  return std::fabs(std::fabs(*x - *y) - unit) < unit / 100;
}

// Writes the design file as Save does, without waiting for the disk.
void Save(frmMain& f, const std::string& path) {
  test::WriteBytes(path, Utf8ToCp1252(DesignFileText(f)));
}

void Open(test::TestWindow& w, const std::string& path) {
  w.platform.openDialogAnswers.push_back(path);
  mnuFileOpen_Click(w.f);
  ASSERT_TRUE(w.platform.messages.empty()) << w.platform.messages[0].text;
}

TEST(RoundTrip, OpenedDesignsShowWhatTheyShowedWhenSaved) {
  test::TempFolder folder;
  const std::string path = folder / "design";
  const int seeds = std::min(test::RandomCases(6), 6);
  int designs = 0, cells = 0, differing = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    for (int kind = kPlannedDesign; kind <= kExistingField; ++kind) {
      for (const Pipe& pipe : kPipes) {
        for (bool summary : {false, true}) {
          test::TestWindow w;
          w.platform.programFolder = folder / "no-program-folder";
          w.platform.defaultAnswer = MsgResult::Yes;
          test::SurveyGenerator gen(static_cast<unsigned>(seed * 1000 + kind * 10 + summary));
          test::TypeSurvey(w, gen.Realistic(gen.RandomOptions()));
          w.f.txtDefault[kHoleTypeBox].SetText(pipe.gate);
          if (pipe.type[0] == 'R') mnuRigidPipe_Click(w.f);
          if (summary) w.f.cmdDesignToggle.Caption = "Summary";
          RunDesignCommand(w.f, kind);
          if (!(w.f.Grid2.Visible && w.ds.DesignOk)) continue;
          ++designs;
          std::vector<std::string> before = Shown(w.f);
          Save(w.f, path);

          auto opened = OpeningWindow(w.f, folder / "no-program-folder");
          Open(*opened, path);
          std::vector<std::string> after = Shown(opened->f);
          ASSERT_EQ(after.size(), before.size()) << "seed " << seed << " kind " << kind;
          for (size_t i = 0; i < before.size(); ++i) {
            ++cells;
            if (after[i] != before[i]) {
              ++differing;
              if (LastDigitMoved(before[i], after[i])) continue;
              ADD_FAILURE() << "seed " << seed << " kind " << kind << " pipe " << pipe.type
                            << pipe.gate << (summary ? " summary" : " complete") << " cell " << i
                            << ": " << before[i] << " became " << after[i];
            }
          }

          // Saved again, the file no longer changes.
          Save(opened->f, path + "2");
          auto again = OpeningWindow(w.f, folder / "no-program-folder");
          Open(*again, path + "2");
          Save(again->f, path + "3");
          EXPECT_EQ(ReadBytes(path + "3"), ReadBytes(path + "2")) << "seed " << seed;
        }
      }
    }
  }
  std::printf("%d designs, %d cells shown, %d moved a last digit after opening\n", designs, cells,
              differing);
  EXPECT_GT(designs, 0);
  EXPECT_LT(differing * 200, cells);  // rare: well under one cell in 200
}

}  // namespace
}  // namespace rz
