// The single block of state of the current design: inputs, every intermediate
// array of the computation, the results and the run flags. The main window owns
// one for its whole life; procedures read and write its fields directly.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace rz {

// Per-point, per-furrow and per-station-foot arrays hold indices 0..5284.
inline constexpr int kArraySlots = 5285;
// Points and station feet never go beyond 5282.
inline constexpr int kMaxPoints = 5282;
inline constexpr int kMaxStationFoot = 5282;
// The end-of-list search over the points looks as far as 5284.
inline constexpr int kLastSlot = 5284;
// The hole-size series uses indices 0..50 of 52 slots.
inline constexpr int kHoleSizeCount = 51;
inline constexpr int kHoleSizeSlots = 52;

// A value whose kind is decided at run time, as the design files store it:
// nothing, a number, or a text.
using DynamicValue = std::variant<std::monostate, double, std::string>;

inline bool HoldsNumber(const DynamicValue& v) {
  return std::holds_alternative<double>(v);
}
inline bool IsEmpty(const DynamicValue& v) {
  return std::holds_alternative<std::monostate>(v);
}

template <class T>
using PointArray = std::array<T, kArraySlots>;

// Design kinds (DesignType).
enum DesignKind : int16_t {
  kNoDesign = 0,
  kPlannedDesign = 1,
  kConstantSlope = 2,
  kDualSlope = 3,
  kComputerSelectedHoles = 4,
  kExistingField = 5,
};

struct DesignState {
  // Inputs and settings.
  int16_t TargetGpm = 0;
  float HazenC = 0;
  float OrificeCoef = 0;
  int16_t StationInterval = 0;
  DynamicValue DefaultHoleIndex;
  float DuThreshold = 0;
  int16_t DesignType = kNoDesign;
  std::string PipeType;
  int16_t SurveyRows = 0;

  // Per station foot.
  PointArray<float> StationElev{};
  PointArray<double> StationFurrowLength{};

  // The hole-size series.
  std::array<std::string, kHoleSizeSlots> HoleSizeLabel{};
  std::array<float, kHoleSizeSlots> HoleSizeInches{};

  // Per point.
  PointArray<float> PointStation{};
  PointArray<float> PointElev{};
  PointArray<float> CrownElev{};
  PointArray<float> PointHead{};
  PointArray<float> PipeDia{};
  PointArray<float> PipeArea{};
  PointArray<std::string> PointMil{};
  PointArray<float> HoleDia{};
  PointArray<float> HoleDiaInches{};
  PointArray<int16_t> HolesPerFurrow{};
  PointArray<float> PointFurrowSpacing{};
  PointArray<int16_t> FurrowLength{};
  PointArray<float> FurrowShare{};
  PointArray<float> TargetFurrowFlow{};
  PointArray<float> HoleArea{};
  PointArray<float> HoleFlow{};
  PointArray<float> HoleNumber{};
  PointArray<float> SelectedHoleDia{};
  PointArray<float> RequiredHoleDia{};
  PointArray<float> PointAux{};

  // Per furrow.
  PointArray<float> FurrowFlow{};
  PointArray<int16_t> FurrowLengthShare{};

  // Summary results.
  int16_t PointCount = 0;
  int16_t FurrowCount = 0;
  float CalcGpm = 0;
  float MaxHead = 0;
  float MinHead = 0;
  int16_t MaxHeadStation = 0;
  int16_t MinHeadStation = 0;
  float MaxFurrowFlow = 0;
  float MinFurrowFlow = 0;
  float TotalFurrowLength = 0;
  float TotalAcres = 0;
  float AverageFurrowFlow = 0;
  float DistUniformity = 0;
  float CrownSlope = 0;
  DynamicValue BreakStation;
  float CshHead = 0;
  PointArray<float> SummaryValues{};
  PointArray<std::string> HoleSummaryText{};
  PointArray<int16_t> HoleSummaryCount{};

  // Run control and interface flags.
  bool DesignOk = false;          // true from a run's start until a failure ends it
  bool CancelRequested = false;   // the user pressed Cancel, or a failure stopped the run
  bool FlowStatus = false;        // true once the solver has converged ("Ok")
  bool NeedsInterpolate = false;  // the run stopped at its input checks
  bool SpacingAccepted = false;   // the user accepted holes further apart than a survey interval

  // Whether the point arrays and summary values hold a design's results: set
  // by a run that ends with its results and by opening a file that holds
  // results; cleared when a run starts (it rewrites the arrays, and one that
  // ends without results leaves them half rewritten) and by New. Printing,
  // exporting, plotting and saving results all ask it.
  bool ResultsValid = false;
  // The GPM the valid results were computed for (TargetGpm at the run, or as
  // read with the file), whatever the GPM field has been given since.
  int16_t ResultsGpm = 0;

  // File and editing state.
  std::string FilePath, FileTitle, SavePath;
  int16_t ClipTopRow = 0, ClipLeftCol = 0;
  std::map<std::pair<int, int>, std::string> ClipCells;
};

}  // namespace rz
