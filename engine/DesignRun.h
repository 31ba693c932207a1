// The design run: input checks, building the points, solving by design kind,
// sorting furrow flows and the low-quarter distribution uniformity.
#pragma once

#include <cstdint>

#include "engine/DesignState.h"

namespace rz {

class frmMain;

// The one entry point of a design computation (after interpolation).
void Cal_Dsign_Var(frmMain& f);

// Sorts var1[inLow..inHi] ascending (quicksort, middle pivot), applying every
// exchange to var2 as well.
void QSort(int16_t inLow, int16_t inHi, PointArray<float>& var1, PointArray<int16_t>& var2);

// Low-quarter distribution uniformity: sets DistUniformity and lblEffic. When
// no cut can be found it shows a message and sets DesignOk to "False".
void DistributionEffic(frmMain& f);

// A failed run brings the survey grid back: results grid and results controls
// hidden, Interpolate shown, Cancel hidden, normal pointer.
void ShowSurveyAfterFailedRun(frmMain& f);

}  // namespace rz
