#include "results/ResultsView.h"

#include <string>

#include "engine/Numbers.h"
#include "form/ShownTable.h"
#include "form/frmMain.h"
#include "results/CompleteTable.h"
#include "results/ResultCells.h"
#include "results/SummaryTable.h"
#include "survey/GridLayout.h"

namespace rz {

namespace {

// Heads below half a foot are too low to push water out of the holes evenly.
constexpr float kLowHeadWarning = 0.5f;

// A dynamic value through a pattern: a number is formatted, nothing counts as 0,
// and a text is formatted when it is a number and shown unchanged otherwise.
std::string FormatDynamic(const DynamicValue& value, std::string_view pattern) {
  if (const double* number = std::get_if<double>(&value)) return FormatPattern(*number, pattern);
  if (const std::string* text = std::get_if<std::string>(&value)) {
    std::optional<double> number = WholeNumber(*text);
    return number ? FormatPattern(*number, pattern) : *text;
  }
  return FormatPattern(0.0, pattern);
}

// The crown differential of the slope designs: first crown point minus last,
// with its sign, yellow when it exceeds the difference the defaults allow.
void ShowCrownDifferential(frmMain& f) {
  const DesignState& ds = f.ds;
  Label& value = f.frmDisplayLbl[kCrownDifferential];
  f.frmDisplayLbl[kCrownDifferentialTitle].Visible = true;
  value.Visible = true;
  float differential = ToSingle(ds.CrownElev[1] - ds.CrownElev[ds.PointCount]);
  value.Caption = FormatPattern(differential, "##.00 ft.");
  if (differential > LeadingNumber(f.txtDefault[kCrownDifferenceBox].Text()))
    value.BackColor = kYellow;
}

void FillPanelValues(frmMain& f) {
  const DesignState& ds = f.ds;
  auto& lbl = f.frmDisplayLbl;
  lbl[kHighestHead].Caption = FormatPattern(ds.MaxHead, "##.00");
  lbl[kMaxHeadStation].Caption = FormatPattern(ds.MaxHeadStation, "####0");
  lbl[kLowestHead].Caption = FormatPattern(ds.MinHead, "##.00");
  lbl[kLowHeadStation].Caption = FormatPattern(ds.MinHeadStation, "####0");
  lbl[kMaxFurrowFlow].Caption = FormatPattern(ds.MaxFurrowFlow, "####.00");
  lbl[kMinFurrowFlow].Caption = FormatPattern(ds.MinFurrowFlow, "####.00");
  lbl[kCalculatedGpm].Caption = FormatPattern(ds.CalcGpm, "####0");
}

}  // namespace

void DisplayDesign(frmMain& f) {
  const DesignState& ds = f.ds;
  f.mnuWindowInfo.Enabled = true;
  f.Grid1.SetTopRow(1);
  f.cmdCancel.Visible = false;

  f.lblEffic.Caption = "Distribution Uniformity = " + ShortestText(ds.DistUniformity);
  f.lblEffic.Visible = true;
  f.frmDisplay.Visible = true;

  f.frmDisplayLbl[kCrownDifferential].BackColor = kSystemWindowBackground;
  if (f.mnuDesignConstSlope.Checked || f.mnuDesignDualSlope.Checked) {
    ShowCrownDifferential(f);
  } else {
    f.frmDisplayLbl[kCrownDifferentialTitle].Visible = false;
    f.frmDisplayLbl[kCrownDifferential].Visible = false;
  }

  // Green only when the target head lies strictly above every computed head.
  float targetHead = ToSingle(LeadingNumber(f.txtInfo[kTargetHeadField].Text()));
  f.frmDisplayLbl[kHighestHead].BackColor = targetHead > ds.MaxHead ? kGreen : kYellow;
  f.frmDisplayLbl[kLowestHead].BackColor = ds.MinHead < kLowHeadWarning ? kYellow : kGreen;
  FillPanelValues(f);

  f.cmdInterpolate.Visible = false;
  f.cmdDesignToggle.Visible = true;
  f.cmdReCalc.Visible = true;

  if (f.mnuDesignConstSlope.Checked) {
    f.lblCrownSlope.Caption = "Crown Slope = " + ShortestText(ds.CrownSlope) + " feet per 100 feet";
    f.lblCrownSlope.Visible = true;
  }

  GridSet(f);
  if (ShownTable(f) == ResultsTable::Summary) {
    Display_Summary_Design(f);
  } else {
    Display_Complete_Design(f);
  }

  // The dual slope line is written after the table, over whatever the slope
  // search left there. The sloped first part falls at twice the fitted grade.
  if (f.mnuDesignDualSlope.Checked) {
    f.lblCrownSlope.Caption = "Crown Slope = " + FormatPattern(2.0 * ds.CrownSlope, "##.00") +
                              " ft. /100 ft. from Station  0 to " +
                              FormatDynamic(ds.BreakStation, "#######");
    f.lblCrownSlope.Visible = true;
  }
}

void cmdDesignToggle_Click(frmMain& f) {
  SetShownTable(
      f, ShownTable(f) == ResultsTable::Summary ? ResultsTable::Complete : ResultsTable::Summary);
  f.Grid2.Visible = true;
  DisplayDesign(f);
}

}  // namespace rz
