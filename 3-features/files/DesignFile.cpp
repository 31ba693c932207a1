/*
 * Writes and reads the design file as a sequence of items through ItemWriter and ItemReader.
 * WriteDesignItems holds the layout once: DesignFileText collects it as UTF-8 text, and
 * WriteDesignFileBytes streams it in 64 KiB pieces converted to Windows-1252. ReadDesignItems
 * walks the same order, storing each value into the window's controls and DesignState as it is
 * read. The Checked helpers turn mistyped or out-of-range values into a FileError. Writer and
 * reader must change together, since moving one item shifts every item after it.
 */
#include "files/DesignFile.h"

#include <algorithm>

#include "engine/HoleSizes.h"
#include "filesyntax/Cp1252.h"
#include "filesyntax/FileError.h"
#include "filesyntax/ItemReader.h"
#include "filesyntax/ItemWriter.h"
#include "form/frmMain.h"

namespace rz {

namespace {

constexpr int kSurveyColumns = kSurveyGridCols;           // station .. mil
// Only defaults boxes 0 to kCrownDifferenceBox go into the file; any later box in txtDefault is
// neither written nor read.
constexpr int kStoredDefaults = kCrownDifferenceBox + 1;  // boxes 0 to 4
constexpr int kStoredResultColumns =
    kResultsSpareCol;  // results columns 0 to 10; the spare is not kept

// Text is a type mismatch, and a number that IsHoleIndexValue refuses is out of range; any other
// value comes back unchanged.
DynamicValue CheckedHoleIndex(const DynamicValue& value) {
  if (std::holds_alternative<std::string>(value)) throw FileError(kErrTypeMismatch);
  if (!IsHoleIndexValue(value)) throw FileError(kErrCountOutOfRange);
  return value;
}

// BreakStation is a station held as a single real.
DynamicValue CheckedBreakStation(const DynamicValue& value) {
  // A real is narrowed through ToSingle and stored back as a double, so it keeps only single
  // precision; when ToSingle fails, the failure becomes an overflow FileError.
  if (const double* station = std::get_if<double>(&value)) {
    try {
      return static_cast<double>(ToSingle(*station));
    } catch (const ArithmeticFailure&) {
      throw FileError(kErrOverflow);
    }
  }
  // Text is refused; a value that is neither real nor text passes through as it is.
  if (std::holds_alternative<std::string>(value)) throw FileError(kErrTypeMismatch);
  return value;
}

// Accepts 0 to largest inclusive; for example, a survey count of 319 against 318 throws, as does
// any negative count.
int16_t CheckedCount(int16_t count, int largest) {
  if (count < 0 || count > largest) throw FileError(kErrCountOutOfRange);
  return count;
}

// Every item of the file, in the layout's order.
void WriteDesignItems(frmMain& f, ItemWriter& out) {
  const DesignState& ds = f.ds;
  // The counts are read once, so the loops below write exactly as many survey rows and points as
  // the counts written at the head of the file.
  const int surveyRows = ds.SurveyRows;
  const int points = ds.PointCount;
  // This leading placeholder is the first item ReadDesignItems skips.
  out.Placeholder();
  out.EndLine();
  out.Integer(ds.SurveyRows);
  out.EndLine();
  for (int i = 0; i < kInfoFieldCount; ++i) {
    out.Text(f.txtInfo[i].Text());
    out.EndLine();
  }
  // Survey rows start at 1 because grid row 0 holds titles, and each cell takes a line of its own.
  for (int row = 1; row <= surveyRows; ++row) {
    for (int col = 0; col < kSurveyColumns; ++col) {
      out.Text(f.Grid1.TextMatrix(row, col));
      out.EndLine();
    }
  }
  out.Integer(ds.DesignType);
  out.EndLine();
  for (int i = 0; i < kStoredDefaults; ++i) {
    out.Text(f.txtDefault[i].Text());
    out.EndLine();
  }
  out.Dynamic(ds.DefaultHoleIndex);
  out.EndLine();

  // FurrowCount is written here and again beside TotalFurrowLength; the reader assigns both, so
  // the second value read is the one kept.
  out.Integer(ds.PointCount), out.Integer(ds.FurrowCount), out.EndLine();
  out.Real(ds.MaxFurrowFlow), out.Real(ds.MinFurrowFlow), out.EndLine();
  out.Real(ds.DistUniformity), out.Real(ds.CrownSlope), out.EndLine();
  out.Real(ds.MaxHead), out.Real(ds.MinHead), out.EndLine();
  out.Integer(ds.MaxHeadStation), out.Integer(ds.MinHeadStation), out.EndLine();
  out.Real(ds.HazenC), out.Real(ds.OrificeCoef), out.EndLine();
  out.Real(ds.AverageFurrowFlow), out.Real(ds.CalcGpm), out.EndLine();
  out.Integer(ds.FurrowCount), out.Real(ds.TotalFurrowLength), out.EndLine();
  out.Dynamic(ds.BreakStation), out.Text(ds.FilePath), out.Text(ds.PipeType), out.EndLine();
  // These two placeholders and the three on the next line are the five items the reader skips
  // after TotalAcres.
  out.Real(ds.TotalAcres), out.Placeholder(), out.Placeholder(), out.EndLine();
  out.Placeholder(), out.Placeholder(), out.Placeholder(), out.EndLine();

  // With zero points, nothing is written here or in the per-point loop below.
  for (int row = 1; row <= points; ++row) {
    for (int col = 0; col < kStoredResultColumns; ++col) {
      out.Text(f.Grid2.TextMatrix(row, col));
      out.EndLine();
    }
  }
  // The per-point arrays are indexed from 1, like the grid rows, and each group's order must match
  // the reads in ReadDesignItems item for item.
  for (int i = 1; i <= points; ++i) {
    out.Real(ds.CrownElev[i]), out.EndLine();
    out.Real(ds.PointElev[i]), out.Real(ds.PointStation[i]), out.EndLine();
    out.Real(ds.FurrowFlow[i]), out.EndLine();
    out.Real(ds.StationElev[i]), out.Real(ds.PointHead[i]), out.EndLine();
    out.Real(ds.PointAux[i]), out.Real(ds.PointFurrowSpacing[i]), out.EndLine();
    out.Real(ds.HoleFlow[i]), out.Real(ds.HoleDiaInches[i]), out.Real(ds.HoleDia[i]);
    out.EndLine();
    out.Real(ds.HoleArea[i]), out.Integer(ds.HolesPerFurrow[i]), out.EndLine();
    out.Real(ds.PipeDia[i]), out.Real(ds.TargetFurrowFlow[i]), out.EndLine();
    out.Real(ds.PipeArea[i]), out.Integer(ds.FurrowLength[i]);
    out.Integer(ds.FurrowLengthShare[i]), out.EndLine();
    out.Real(ds.HoleNumber[i]), out.Text(ds.PointMil[i]), out.EndLine();
  }
}

}  // namespace

std::string DesignFileText(frmMain& f) {
  ItemWriter out;
  // About 200 bytes a point and 20 a survey cell; a little over is cheaper
  // than growing a megabyte text.
  constexpr size_t kBytesPerPoint = 256, kBytesPerSurveyRow = 8 * 24, kHeaderBytes = 1024;
  // Negative counts are clamped to zero; for example, 100 survey rows and 500 points reserve 1024
  // + 19200 + 128000 = 148224 bytes.
  out.Reserve(kHeaderBytes +
              kBytesPerSurveyRow * static_cast<size_t>(std::max<int>(f.ds.SurveyRows, 0)) +
              kBytesPerPoint * static_cast<size_t>(std::max<int>(f.ds.PointCount, 0)));
  WriteDesignItems(f, out);
  return out.TakeUtf8();
}

void WriteDesignFileBytes(frmMain& f, const PieceWriter& write) {
  // Pieces of this size stay in the processor's cache from their writing to
  // the system's copy of them.
  constexpr size_t kPieceBytes = size_t{64} << 10;
  ItemWriter out;
  out.StreamTo(
      [&write](std::string& piece) {
        // Each piece is converted in place before write sees it, so write receives the file's
        // Windows-1252 bytes, not UTF-8.
        ConvertUtf8ToCp1252(piece);
        write(piece);
      },
      kPieceBytes);
  WriteDesignItems(f, out);
  // Passes on whatever the writer still holds short of a full piece.
  out.Flush();
}

void ReadDesignItems(frmMain& f, ItemReader& in) {
  DesignState& ds = f.ds;
  in.Skip();
  // Both counts are checked before they bound the loops, so a file cannot drive reads past the
  // grids' data rows.
  ds.SurveyRows = CheckedCount(in.ReadInteger(), kMaxFileSurveyRows);
  for (int i = 0; i < kInfoFieldCount; ++i)
    f.txtInfo[i].SetText(in.ReadText());
  for (int row = 1; row <= ds.SurveyRows; ++row) {
    for (int col = 0; col < kSurveyColumns; ++col)
      f.Grid1.SetTextMatrix(row, col, in.ReadText());
  }
  ds.DesignType = in.ReadInteger();
  for (int i = 0; i < kStoredDefaults; ++i)
    f.txtDefault[i].SetText(in.ReadText());
  ds.DefaultHoleIndex = CheckedHoleIndex(in.ReadDynamic());

  ds.PointCount = CheckedCount(in.ReadInteger(), kMaxFilePoints);
  ds.FurrowCount = in.ReadInteger();
  ds.MaxFurrowFlow = in.ReadReal(), ds.MinFurrowFlow = in.ReadReal();
  ds.DistUniformity = in.ReadReal(), ds.CrownSlope = in.ReadReal();
  ds.MaxHead = in.ReadReal(), ds.MinHead = in.ReadReal();
  ds.MaxHeadStation = in.ReadInteger(), ds.MinHeadStation = in.ReadInteger();
  ds.HazenC = in.ReadReal(), ds.OrificeCoef = in.ReadReal();
  ds.AverageFurrowFlow = in.ReadReal(), ds.CalcGpm = in.ReadReal();
  ds.FurrowCount = in.ReadInteger(), ds.TotalFurrowLength = in.ReadReal();
  ds.BreakStation = CheckedBreakStation(in.ReadDynamic());
  ds.FilePath = in.ReadText();
  ds.PipeType = in.ReadText();
  ds.TotalAcres = in.ReadReal();
  // Two placeholders, then three, were written after TotalAcres; all five are skipped here.
  for (int placeholder = 0; placeholder < 5; ++placeholder)
    in.Skip();

  const int points = ds.PointCount;
  for (int row = 1; row <= points; ++row) {
    for (int col = 0; col < kStoredResultColumns; ++col)
      f.Grid2.SetTextMatrix(row, col, in.ReadText());
  }
  // A FileError partway through leaves the earlier points stored and the later ones as they were
  // before.
  for (int i = 1; i <= points; ++i) {
    ds.CrownElev[i] = in.ReadReal();
    ds.PointElev[i] = in.ReadReal(), ds.PointStation[i] = in.ReadReal();
    ds.FurrowFlow[i] = in.ReadReal();
    ds.StationElev[i] = in.ReadReal(), ds.PointHead[i] = in.ReadReal();
    ds.PointAux[i] = in.ReadReal(), ds.PointFurrowSpacing[i] = in.ReadReal();
    ds.HoleFlow[i] = in.ReadReal(), ds.HoleDiaInches[i] = in.ReadReal();
    ds.HoleDia[i] = in.ReadReal();
    ds.HoleArea[i] = in.ReadReal(), ds.HolesPerFurrow[i] = in.ReadInteger();
    ds.PipeDia[i] = in.ReadReal(), ds.TargetFurrowFlow[i] = in.ReadReal();
    ds.PipeArea[i] = in.ReadReal(), ds.FurrowLength[i] = in.ReadInteger();
    ds.FurrowLengthShare[i] = in.ReadInteger();
    ds.HoleNumber[i] = in.ReadReal(), ds.PointMil[i] = in.ReadText();
  }
}

}  // namespace rz
