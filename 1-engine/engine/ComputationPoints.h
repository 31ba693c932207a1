// Turns the completed survey into computation points: stations, holes,
// elevations, furrow lengths and pipe data per point.
//
// What it computes, in the order of a design run:
// - CalCrownDist places a point at every hole along the watered stretches
//   (one hole spacing apart, in feet) and at every survey station along the
//   dry ones (PointStation). The running station stays a double; each point's
//   station is stored as a single real.
// - CalStations counts the points (PointCount, at most 5282).
// - CalHoleStation gives each point the hole of the survey row that governs it:
//   diameter in inches and feet from the hole-size series, spacing, holes per
//   furrow; it counts the watered furrows (FurrowCount).
// - CalCrownElev interpolates the survey to every station foot (elevation and
//   furrow length in straight lines between rows), then gives each point its
//   elevation and furrow length at its station foot, and its pipe diameter
//   (inches), pipe area (d^2 * 0.785) and mil from the row whose stretch ends
//   at or after it.
//
// Limits: points and station feet never go beyond 5282; a station foot
// outside 0..5284 reads as 0. A row's station text must convert as a whole to
// a number where CalCrownElev needs its station foot (a type mismatch
// otherwise); a station foot is rounded half to even.
//
// Deliberate quirks: row 1 describes a complete watered furrow or none, so
// CalHoleStation empties its other three cells when one of furrow length,
// spacing, hole or holes reads 0 (recorded in DesignInput::emptiedCells);
// point 1 takes row 2's pipe data; a survey cell is read by the leading-number
// rule, so "12abc" reads as 12.
//
// Callers: the design run (engine/DesignRun), and tests.
#pragma once

#include "engine/DesignInput.h"
#include "engine/DesignState.h"

namespace rz {

// Places the points along the pipe (PointStation).
void CalCrownDist(const DesignInput& input, DesignState& ds);
// Counts them (PointCount): the slot after the last point is always 0.
void CalStations(DesignState& ds);
// Gives each point its hole data and counts the watered furrows; may empty
// cells of survey row 1.
void CalHoleStation(DesignInput& input, DesignState& ds);
// Interpolates the survey to every station foot, then gives each point its
// elevation, furrow length and pipe data.
void CalCrownElev(const DesignInput& input, DesignState& ds);

}  // namespace rz
