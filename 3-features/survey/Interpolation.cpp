#include "survey/Interpolation.h"

#include <exception>
#include <string>

#include "engine/Numbers.h"
#include "form/frmMain.h"

namespace rz {

namespace {

// Columns copied down from the row above where a cell is empty, in this order.
constexpr int kCarriedColumns[] = {kElevationCol, kHoleSpacingCol, kPipeDiaCol, kHolesCol, kMilCol};

// Columns that must all be filled for a row without a station to be reported.
constexpr int kStationCheckColumns[] = {kElevationCol, kFurrowLengthCol, kHoleSpacingCol,
                                        kPipeDiaCol,   kHolesCol,        kMilCol};

const char* const kElevationPattern = "0.00";
const char* const kLastFurrowLengthPattern = "#####";
const char* const kFurrowLengthPattern = "####";

class SurveyCompletion {
 public:
  explicit SurveyCompletion(frmMain& f) : f_(f), grid_(f.Grid1) {}

  // Runs steps 3 to 13; false when a message ended the completion.
  bool Run() {
    FillRowOneDefaults();
    if (!CheckMissingStation()) return false;
    if (!CountSurvey()) return true;  // the survey fills the grid: ended silently
    if (!CheckHoleStations()) return false;
    CompleteLastElevation();
    CompleteLastFurrowLength();
    InterpolateElevations();
    InterpolateFurrowLengths();
    ClearRowOneWithoutFurrow();
    CarryDown();
    ClearRowsWithoutHole();
    return true;
  }

 private:
  const std::string& Cell(int row, int col) const { return grid_.TextMatrix(row, col); }
  bool Empty(int row, int col) const { return Cell(row, col).empty(); }
  double Reads(int row, int col) const { return LeadingNumber(Cell(row, col)); }
  bool HasHole(int row) const { return Reads(row, kHoleSizeCol) > 0; }
  void Write(int row, int col, const std::string& text) { grid_.SetTextMatrix(row, col, text); }

  // A cell text formatted through a pattern when it converts as a whole to a
  // number; any other text stays as it is.
  static std::string FormatText(const std::string& text, const char* pattern) {
    auto value = WholeNumber(text);
    return value ? FormatPattern(*value, pattern) : text;
  }

  void FillRowOneDefaults() {
    if (Empty(1, kHolesCol)) Write(1, kHolesCol, f_.txtDefault[kHolesBox].Text());
    if (Empty(1, kMilCol)) Write(1, kMilCol, f_.txtDefault[kMilBox].Text());
  }

  // A row with everything but its station is a station the user forgot.
  bool CheckMissingStation() {
    for (int row = 2; row <= kLastSurveyRow; ++row) {
      bool filled = true;
      for (int col : kStationCheckColumns)
        filled = filled && !Empty(row, col);
      if (!filled || !Empty(row, kStationCol)) continue;
      f_.Grid1.Visible = true;
      MsgBox(f_, "Data in row " + PlainIntegerText(row) + " of the station column is missing");
      f_.cmdInterpolate.Visible = true;
      f_.cmdCancel.Visible = false;
      return false;
    }
    return true;
  }

  // The first empty or zero station after row 1 ends the survey.
  bool CountSurvey() {
    for (int row = 2; row <= kLastSurveyRow; ++row) {
      if (Empty(row, kStationCol) || Reads(row, kStationCol) == 0) {
        f_.ds.SurveyRows = static_cast<int16_t>(row - 1);
        rows_ = row - 1;
        return true;
      }
    }
    return false;
  }

  bool CheckHoleStations() {
    for (int row = 1; row <= rows_; ++row) {
      if (HasHole(row) && Empty(row, kStationCol)) {
        f_.Grid1.Visible = true;
        MsgBox(f_, "You do not have all of the Station column complete.");
        return false;
      }
    }
    return true;
  }

  // The last row takes the elevation of the nearest row above that has one.
  void CompleteLastElevation() {
    if (Empty(1, kElevationCol)) return;
    for (int row = rows_; row >= 2; --row) {
      if (Empty(row, kElevationCol)) continue;
      Write(rows_, kElevationCol, FormatText(Cell(row, kElevationCol), kElevationPattern));
      return;
    }
  }

  // The last row takes the furrow length of the lowest watered row; rows that
  // water nothing lose their furrow length.
  void CompleteLastFurrowLength() {
    bool lastWritten = false;
    for (int row = 1; row <= rows_ - 1; ++row) {
      if (Reads(row, kFurrowLengthCol) > 0 && HasHole(row)) {
        if (lastWritten) continue;
        lastWritten = true;
        for (int from = rows_; from >= 1; --from) {
          if (Empty(from, kFurrowLengthCol) || !HasHole(from)) continue;
          Write(rows_, kFurrowLengthCol,
                FormatText(Cell(from, kFurrowLengthCol), kLastFurrowLengthPattern));
          break;
        }
      } else {
        Write(row, kFurrowLengthCol, "");
      }
    }
  }

  // Straight lines between rows with an elevation; each filled cell becomes the
  // current cell, so the reformatting on leaving it applies.
  void InterpolateElevations() {
    if (Reads(1, kElevationCol) <= 0) return;
    int anchor = 1;
    for (int b = 2; b <= rows_; ++b) {
      if (Reads(b, kElevationCol) <= 0) continue;
      double slope = Divide(Reads(b, kElevationCol) - Reads(anchor, kElevationCol),
                            Reads(b, kStationCol) - Reads(anchor, kStationCol));
      for (int i = anchor; i <= b; ++i) {
        if (!Empty(i, kElevationCol)) continue;
        double value = Finite(Reads(i - 1, kElevationCol) +
                              slope * (Reads(i, kStationCol) - Reads(i - 1, kStationCol)));
        grid_.MoveTo(i, kElevationCol);
        Write(i, kElevationCol, FormatPattern(value, kElevationPattern));
      }
      anchor = b;
    }
  }

  // The same straight lines over the rows with a hole. The title row above row
  // 1 reads as station 0 and furrow length 0.
  void InterpolateFurrowLengths() {
    auto station = [&](int row) { return row == 0 ? 0.0 : Reads(row, kStationCol); };
    auto length = [&](int row) { return row == 0 ? 0.0 : Reads(row, kFurrowLengthCol); };
    int anchor = 1;
    for (int b = 2; b <= rows_; ++b) {
      if (length(b) <= 0 || !HasHole(b)) continue;
      double slope = Divide(length(b) - length(anchor), station(b) - station(anchor));
      for (int i = anchor; i <= b; ++i) {
        if (!Empty(i, kFurrowLengthCol) || !HasHole(i)) continue;
        double value = Finite(length(i - 1) + slope * (station(i) - station(i - 1)));
        Write(i, kFurrowLengthCol, FormatPattern(value, kFurrowLengthPattern));
      }
      anchor = b;
    }
  }

  void ClearRowOneWithoutFurrow() {
    if (Reads(1, kFurrowLengthCol) != 0) return;
    Write(1, kHoleSpacingCol, "");
    Write(1, kHolesCol, "");
  }

  void CarryDown() {
    for (int row = 2; row <= rows_; ++row) {
      for (int col : kCarriedColumns) {
        if (Empty(row, col)) Write(row, col, Cell(row - 1, col));
      }
    }
  }

  void ClearRowsWithoutHole() {
    for (int row = 1; row <= rows_; ++row) {
      if (HasHole(row)) continue;
      Write(row, kHoleSpacingCol, "");
      Write(row, kFurrowLengthCol, "");
      Write(row, kHolesCol, "");
    }
  }

  frmMain& f_;
  Grid& grid_;
  int rows_ = 0;
};

}  // namespace

void cmdInterpolate_Click(frmMain& f) {
  if (f.Grid2.Visible) return;
  // The grid is hidden while its cells change and shown again on every way out.
  f.Grid1.Visible = false;
  try {
    SurveyCompletion(f).Run();
  } catch (const std::exception&) {
    // Any other failure (two anchors at one station, a number beyond range)
    // ends the completion without a message; what is written stays written,
    // and the design run's own checks catch what is incomplete.
  }
  f.Grid1.Visible = true;
}

}  // namespace rz
