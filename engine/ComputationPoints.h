// Turns the completed survey into computation points: stations, holes,
// elevations, furrow lengths and pipe data per point.
#pragma once

namespace rz {

class frmMain;

// Places the points along the pipe (PointStation).
void CalCrownDist(frmMain& f);
// Counts them (PointCount): the slot after the last point is always 0.
void CalStations(frmMain& f);
// Gives each point its hole data and counts the watered furrows; may clear
// cells of survey row 1.
void CalHoleStation(frmMain& f);
// Interpolates the survey to every station foot, then gives each point its
// elevation, furrow length and pipe data.
void CalCrownElev(frmMain& f);

}  // namespace rz
