// The largest layout as its survey: a mile of pipe in 21 rows of 264 ft,
// 800 ft furrows, 12 in. pipe and 1/8 in. holes every foot, 1500 GPM at 2 ft
// (5281 points once completed). The benchmarks type it, run it and keep
// their files beside one another in the temporary folder.
#pragma once

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/DesignCommands.h"
#include "bench/BenchWindow.h"
#include "form/frmMain.h"

namespace rz::bench {

inline constexpr int kLargestSurveyRows = 21;
inline constexpr int kLargestStationStep = 264;  // 20 x 264 ft = one mile
inline constexpr int kLargestDesignPoints = 5281;

// How the survey is typed: every cell of every row, or as a user types it,
// the pipe, spacing, holes and mil in the first row only (survey completion
// carries them down).
enum class SurveyTyping { EveryCell, CarriedDown };

// Types the survey and the information fields a run needs into the form.
inline void TypeLargestSurvey(frmMain& f, SurveyTyping typing) {
  for (int r = 1; r <= kLargestSurveyRows; ++r) {
    const std::string station = std::to_string((r - 1) * kLargestStationStep);
    const bool full = r == 1 || typing == SurveyTyping::EveryCell;
    const std::array<const char*, 8> cells = {station.c_str(), "100.00",         "800",
                                              full ? "1" : "", full ? "12" : "", "1/8",
                                              full ? "1" : "", full ? "10" : ""};
    for (int c = 0; c < static_cast<int>(cells.size()); ++c)
      f.Grid1.SetTextMatrix(r, c, cells[static_cast<size_t>(c)]);
  }
  f.txtInfo[kGpmField].SetText("1500");
  f.txtInfo[kTargetHeadField].SetText("2");
  f.txtInfo[kReadingModeField].SetText("E");
}

// A file of this benchmark process in the temporary folder.
inline std::string BenchFile(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("ridaraz-bench-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

// A test window showing the results of a planned design of the largest
// layout, with no program folder to read defaults from or write them to.
inline bool RunLargestDesign(test::TestWindow& w) {
  TypeLargestSurvey(w.f, SurveyTyping::EveryCell);
  w.platform.defaultAnswer = MsgResult::Yes;
  w.platform.programFolder = BenchFile("no-program-folder");
  RunDesignCommand(w.f, kPlannedDesign);
  return w.f.Grid2.Visible && w.ds.PointCount >= kLargestDesignPoints;
}

}  // namespace rz::bench
