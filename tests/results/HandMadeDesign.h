// A design written straight into the design state and the survey grid, as a
// finished run would leave it, so that the results tables can be tested without
// running the engine.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/TestWindow.h"

namespace rz::test {

// One computation point. A hole size of 0 is a point without a hole.
struct HandMadePoint {
  float station = 0;
  float holeInches = 0;
  float flow = 0;
  int16_t furrowLength = 0;
  float head = 1;
  float elev = 100;
  float targetFlow = 0;  // 0: the same as the flow (ratio 1)
  float pipeDia = 10;
  int16_t holes = 1;
  float spacing = 0;
  const char* mil = "10";
};

struct HandMadeDesign : TestWindow {
  // The survey stations (column 0) with the hole label of each row (column 5).
  void Survey(std::initializer_list<std::pair<const char*, const char*>> rows) {
    int r = 1;
    for (const auto& [station, hole] : rows) {
      f.Grid1.SetTextMatrix(r, 0, station);
      f.Grid1.SetTextMatrix(r, 5, hole);
      ++r;
    }
    ds.SurveyRows = static_cast<int16_t>(r - 1);
  }

  // The points in order, 1..n; the slot after the last point is 0.
  void Points(const std::vector<HandMadePoint>& points, int16_t designType = kPlannedDesign) {
    ds.DesignType = designType;
    int16_t furrows = 0;
    int i = 1;
    for (const HandMadePoint& p : points) {
      ds.PointStation[i] = p.station;
      ds.HoleDiaInches[i] = p.holeInches;
      ds.HoleDia[i] = p.holeInches / 12.0f;
      ds.HolesPerFurrow[i] = p.holeInches > 0 ? p.holes : 0;
      ds.FurrowLength[i] = p.furrowLength;
      ds.PointFurrowSpacing[i] = p.holeInches > 0 ? p.spacing : 0;
      ds.HoleFlow[i] = p.flow;
      ds.PointHead[i] = p.head;
      ds.PointElev[i] = p.elev;
      ds.CrownElev[i] = p.elev;
      ds.PipeDia[i] = p.pipeDia;
      ds.PointMil[i] = p.mil;
      ds.TargetFurrowFlow[i] =
          p.flow > 0 && p.furrowLength > 0 ? (p.targetFlow > 0 ? p.targetFlow : p.flow) : 0;
      double holeFeet = p.holeInches / 12.0;
      ds.HoleArea[i] = static_cast<float>(ds.HolesPerFurrow[i] * 0.785 * holeFeet * holeFeet);
      ds.HoleNumber[i] = p.flow > 0 ? ++furrows : 0;
      ds.CalcGpm += p.flow;
      ++i;
    }
    ds.PointStation[i] = 0;
    ds.PointCount = static_cast<int16_t>(points.size());
    ds.FurrowCount = furrows;
  }

  // The computer-selected size of a point, with the open area the solver
  // gives it (kind 4).
  void Select(int point, float inches) {
    ds.SelectedHoleDia[point] = inches;
    ds.HoleArea[point] =
        static_cast<float>(inches * inches * 0.785 / 144 * ds.HolesPerFurrow[point]);
  }

  // The texts of one results row, columns 0 to 10.
  std::vector<std::string> ResultsRow(int row) const {
    std::vector<std::string> cells;
    for (int c = 0; c <= 10; ++c)
      cells.push_back(f.Grid2.TextMatrix(row, c));
    return cells;
  }

  // The number of results rows holding a station.
  int ResultsRows() const {
    int r = 1;
    while (!f.Grid2.TextMatrix(r, 0).empty())
      ++r;
    return r - 1;
  }
};

using Cells = std::vector<std::string>;

// Everything the results view writes, as one text: the panel, the lines above
// the grid, the grids' visibility and cursor, and every results row up to the
// first empty station with its colours and summary value.
inline std::string ShownState(const frmMain& f) {
  std::ostringstream out;
  for (const Label& l : f.frmDisplayLbl)
    out << l.Caption.get() << '|' << l.BackColor.get() << '|' << l.Visible.get() << '\n';
  out << f.lblEffic.Caption.get() << '|' << f.lblCrownSlope.Caption.get() << '|'
      << f.lblCrownSlope.Visible.get() << f.Grid1.Visible.get() << f.Grid2.Visible.get()
      << f.Grid2.Row() << ',' << f.Grid2.Col() << ',' << f.Grid2.TopRow() << '|'
      << f.cmdDesignToggle.Caption.get() << '\n';
  for (int r = 0; r == 0 || !f.Grid2.TextMatrix(r - 1, 0).empty(); ++r) {
    for (int c = 0; c < f.Grid2.Cols(); ++c) {
      out << f.Grid2.TextMatrix(r, c) << ',' << f.Grid2.CellBackColorAt(r, c) << ','
          << f.Grid2.CellForeColorAt(r, c) << ';';
    }
    out << f.ds.SummaryValues[r] << '\n';
  }
  return out.str();
}

}  // namespace rz::test
