// The three print commands of the File menu: the summary and complete design
// reports and the hole summary for the crew that punches the holes; and the
// printing of the profile plot.
#pragma once

#include <optional>
#include <string>

#include "reports/ReportError.h"

namespace rz {

class frmMain;
class Printer;
struct ProfilePlot;

enum class ReportKind { Summary, Complete, Holes, Profile };

// Each asks for a printer and the number of copies and prints the report once
// per copy, each copy its own document. Cancel in the print dialog ends the
// command quietly; any other error shows "<number> print Error".
void mnuPrintSummary_Click(frmMain& f);
void mnuPrintComplete_Click(frmMain& f);
void mnuPrtHoleSummary_Click(frmMain& f);

// File > Print Preview: the report in the platform's preview window, printed
// from there as its print command prints it (copies, errors).
void mnuPreviewSummary_Click(frmMain& f);
void mnuPreviewComplete_Click(frmMain& f);
void mnuPreviewHoles_Click(frmMain& f);

// Prints a profile plot through the print dialog (landscape paper proposed),
// once per copy. Cancel ends it quietly; an error gets a message that says
// what failed and what to do.
void PrintProfilePlot(frmMain& f, const ProfilePlot& plot);

// The title a report's output carries (a PDF file's Title, a print job's
// name): the report's name, then " - " and the design's Name when it has one
// ("Complete Design Report - Smith Farms").
std::string ReportTitle(const frmMain& f, ReportKind kind);

// Prints one copy of the report as one document on the printer, titled with
// its ReportTitle; the error that stopped it, if any (its unfinished document
// is discarded).
std::optional<ReportError> PrintReport(frmMain& f, ReportKind kind, Printer& printer);

}  // namespace rz
