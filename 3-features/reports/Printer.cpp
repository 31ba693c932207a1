/*
 * The device-independent half of Printer: user units mapped to inches by two Axis values, text and
 * line drawing, pictures, and page and document bookkeeping. Each drawing call asks Drawing(),
 * which opens the logical document on first use, checks the page range, and begins the device's
 * document only with the first thing drawn on a page in range. The current position advances
 * whether or not anything is drawn, so pages outside the range are laid out just as they would be
 * printed. EndDoc and KillDoc close the device's document only if it was begun, then reset the
 * state for the next copy.
 */
#include "reports/Printer.h"

#include <cmath>

#include "filesyntax/ShownText.h"

namespace rz {

// Back to one inch per unit with the origin at the top-left corner.
void Printer::ScaleInches() {
  x_ = Axis{};
  y_ = Axis{};
}

// With the reports' (0, 0) - (8, 11) on a 7.5 by 10 inch area, x gets 0.9375 inches per unit, so
// user x 4 lands 3.75 inches from the left edge; a bottom above the top makes y's factor negative.
void Printer::Scale(double left, double top, double right, double bottom) {
  // A scale without width or height maps nothing; keep the one in force.
  if (right == left || bottom == top) return;
  Extent area = PrintableArea();
  x_ = Axis{left, area.width / (right - left)};
  y_ = Axis{top, area.height / (bottom - top)};
}

double Printer::TextWidth(std::string_view text) {
  // The measure comes in inches and is divided into units; fabs keeps sizes positive on a flipped
  // axis.
  return MeasureText(PrintedText(text), fontSize_).width / std::fabs(x_.inchesPerUnit);
}

double Printer::TextHeight(std::string_view text) {
  return MeasureText(PrintedText(text), fontSize_).height / std::fabs(y_.inchesPerUnit);
}

double Printer::LineHeight() {
  return MeasureLineHeight(fontSize_) / std::fabs(y_.inchesPerUnit);
}

std::string Printer::PrintedText(std::string_view text) {
  return Shortened(text, kLongestPrintedText);
}

// Only the drawing depends on the page range; the line break below always happens.
void Printer::Print(std::string_view text) {
  if (Drawing())
    DrawText(x_.ToInches(CurrentX), y_.ToInches(CurrentY), PrintedText(text), fontSize_);
  // The line break: back to the left edge, one line lower.
  CurrentY += LineHeight();
  // The origin is the user value of the left edge, since it maps to zero inches.
  CurrentX = x_.origin;
}

void Printer::Line(double x1, double y1, double x2, double y2) {
  if (Drawing()) {
    DrawLine(x_.ToInches(x1), y_.ToInches(y1), x_.ToInches(x2), y_.ToInches(y2), CurrentStroke());
  }
  // The position moves to the line's end even when the page is not drawn.
  CurrentX = x2;
  CurrentY = y2;
}

std::vector<PagePoint> Printer::ToInches(const std::vector<PagePoint>& points) const {
  std::vector<PagePoint> inches;
  inches.reserve(points.size());
  for (const PagePoint& p : points)
    inches.push_back({x_.ToInches(p.x), y_.ToInches(p.y)});
  return inches;
}

void Printer::Polyline(const std::vector<PagePoint>& points) {
  if (points.empty()) return;
  // A single point draws nothing but still moves the position.
  if (points.size() > 1 && Drawing()) DrawPolyline(ToInches(points), CurrentStroke());
  CurrentX = points.back().x;
  CurrentY = points.back().y;
}

void Printer::FillPolygon(const std::vector<PagePoint>& points, Color fill) {
  // Fewer than three corners enclose nothing.
  if (points.size() < 3) return;
  // Unlike the lines, a filled shape leaves the current position where it was.
  if (Drawing()) DrawFilledPolygon(ToInches(points), fill);
}

// With range 3 to 5, drawing on page 3 begins the device's document, moving to 4 and 5 turns its
// page, and moving to 6 does not.
void Printer::NewPage() {
  EnsureDocument();
  // The device turns its page only between two pages of the range.
  if (deviceOpen_ && PageInRange(page_ + 1)) BeginNextPage();
  ++page_;
  CurrentX = x_.origin;
  CurrentY = y_.origin;
}

void Printer::SetPageRange(int first, int last) {
  // Zero or a negative value means no limit at that end.
  firstPage_ = first > 0 ? first : 0;
  lastPage_ = last > 0 ? last : 0;
}

void Printer::EnsureDocument() {
  if (documentOpen_) return;
  documentOpen_ = true;
  page_ = 1;
}

// Opens the logical document even when the page is out of range, so page numbering starts at 1.
bool Printer::Drawing() {
  EnsureDocument();
  if (!PageInRange(page_)) return false;
  if (!deviceOpen_) {
    BeginDocument();
    deviceOpen_ = true;
  }
  return true;
}

// A document with nothing drawn in range never reached the device, so no EndDocument is sent for
// it.
void Printer::EndDoc() {
  documentOpen_ = false;
  if (deviceOpen_) {
    deviceOpen_ = false;
    EndDocument();
  }
  ResetForNextDocument();
}

void Printer::KillDoc() {
  documentOpen_ = false;
  if (deviceOpen_) {
    deviceOpen_ = false;
    AbortDocument();
  }
  ResetForNextDocument();
}

// Every document starts as the first did, so that copies come out alike.
void Printer::ResetForNextDocument() {
  // The title and the page range are not reset, so they carry over to the next copy.
  ScaleInches();
  CurrentX = CurrentY = 0;
  fontSize_ = kDefaultFontSize;
  drawWidth_ = kDefaultDrawWidth;
  drawColor_ = kBlack;
  drawStyle_ = LineStyle::Solid;
  page_ = 1;
}

void Printer::Finish() {
  FinishOutput();
}

}  // namespace rz
