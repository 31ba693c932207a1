/*
 * Builds a design's title from its kind and pipe: the kind's offset from kPlannedDesign picks one
 * of five titles, and a PipeType of "L" appends Layflat while any other value appends Rigid.
 */
#include "results/DesignTitle.h"

#include "engine/DesignState.h"

namespace rz {

namespace {

constexpr const char* kKindTitles[] = {"Planned Design", "Constant Slope Design",
                                       "Dual Slope Design", "Multiple Hole Design",
                                       "Existing Slope Design"};

}  // namespace

std::string DesignTitle(const DesignState& ds) {
  if (ds.DesignType < kPlannedDesign || ds.DesignType > kExistingField) return "";
  const char* pipe = ds.PipeType == "L" ? " using Layflat Pipe" : " using Rigid Pipe";
  return std::string(kKindTitles[ds.DesignType - kPlannedDesign]) + pipe;
}

}  // namespace rz
