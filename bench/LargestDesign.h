// The largest layout's results, set up without a run: 5281 points, one watered
// furrow every foot over a mile, for the benchmarks of what shows and exports
// the results.
#pragma once

#include <memory>
#include <string>

#include "app/Startup.h"
#include "engine/HoleSizes.h"
#include "form/frmMain.h"
#include "platform/test/ScriptedPlatform.h"
#include "survey/GridLayout.h"

namespace rz::bench {

inline constexpr int kLargestLayoutPoints = 5281;

struct LargestDesign {
  ScriptedPlatform platform;
  std::unique_ptr<frmMain> form = std::make_unique<frmMain>(platform);
  frmMain& f = *form;

  explicit LargestDesign(const char* pipeType, const char* holeType = "C") {
    ConnectControlEvents(f);
    DesignState& ds = f.ds;
    Initialize_HoleSize(ds);
    ds.PipeType = pipeType;
    f.txtDefault[11].SetText(holeType);
    f.txtDefault[12].SetText("1.2");
    f.txtInfo[3].SetText("2");
    f.txtInfo[5].SetText("E");
    f.mnuDesignField.Checked = true;
    GridSet(f);
    // Survey stations every 100 ft to the mile, 1/2 in. holes throughout.
    int row = 1;
    for (int station = 0; station < 5280; station += 100, ++row) {
      f.Grid1.SetTextMatrix(row, 0, std::to_string(station));
      f.Grid1.SetTextMatrix(row, 5, "1/2");
    }
    f.Grid1.SetTextMatrix(row, 0, "5280");
    f.Grid1.SetTextMatrix(row, 5, "1/2");
    ds.SurveyRows = static_cast<int16_t>(row);

    ds.DesignType = kPlannedDesign;
    ds.PointCount = kLargestLayoutPoints;
    ds.FurrowCount = kLargestLayoutPoints;
    for (int i = 1; i <= kLargestLayoutPoints; ++i) {
      ds.PointStation[i] = static_cast<float>(i - 1);
      ds.HoleDiaInches[i] = 0.5f;
      ds.HoleDia[i] = 0.5f / 12.0f;
      ds.HolesPerFurrow[i] = 1;
      ds.FurrowLength[i] = 1200;
      ds.PointFurrowSpacing[i] = 1;
      ds.HoleFlow[i] = 0.4f + 0.0001f * static_cast<float>(i % 97);
      ds.TargetFurrowFlow[i] = 0.42f;
      ds.HoleArea[i] = 0.00136f;
      ds.HoleNumber[i] = static_cast<float>(i);
      ds.PointHead[i] = 2.5f - 0.0002f * static_cast<float>(i);
      ds.PointElev[i] = 100.0f - 0.001f * static_cast<float>(i);
      ds.PipeDia[i] = i < 2000 ? 12.0f : 10.0f;
      ds.PointMil[i] = "10";
    }
  }
};

}  // namespace rz::bench
