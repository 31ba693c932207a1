// Which results table the window shows, complete or summary. The caption of
// cmdDesignToggle is that state ("Complete Design" while the complete table is
// shown, "Summary" while the summary table is): read and set it here only.
#pragma once

#include "engine/DesignInput.h"
#include "form/frmMain.h"

namespace rz {

// The captions of cmdDesignToggle.
inline constexpr const char* kCompleteDesignCaption = "Complete Design";
inline constexpr const char* kSummaryCaption = "Summary";

inline ResultsTable ShownTable(const frmMain& f) {
  return f.cmdDesignToggle.Caption.get() == kCompleteDesignCaption ? ResultsTable::Complete
                                                                   : ResultsTable::Summary;
}

inline void SetShownTable(frmMain& f, ResultsTable table) {
  f.cmdDesignToggle.Caption =
      table == ResultsTable::Complete ? kCompleteDesignCaption : kSummaryCaption;
}

}  // namespace rz
