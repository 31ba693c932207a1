#include "reports/Printer.h"

#include <cmath>

namespace rz {

void Printer::ScaleInches() {
  x_ = Axis{};
  y_ = Axis{};
}

void Printer::Scale(double left, double top, double right, double bottom) {
  // A scale without width or height maps nothing; keep the one in force.
  if (right == left || bottom == top) return;
  Extent area = PrintableArea();
  x_ = Axis{left, area.width / (right - left)};
  y_ = Axis{top, area.height / (bottom - top)};
}

double Printer::TextWidth(std::string_view text) {
  return MeasureText(text, fontSize_).width / std::fabs(x_.inchesPerUnit);
}

double Printer::TextHeight(std::string_view text) {
  return MeasureText(text, fontSize_).height / std::fabs(y_.inchesPerUnit);
}

void Printer::Print(std::string_view text) {
  EnsureDocument();
  DrawText(x_.ToInches(CurrentX), y_.ToInches(CurrentY), text, fontSize_);
  // The line break: back to the left edge, one line lower.
  CurrentY += TextHeight(text);
  CurrentX = x_.origin;
}

void Printer::Line(double x1, double y1, double x2, double y2) {
  EnsureDocument();
  DrawLine(x_.ToInches(x1), y_.ToInches(y1), x_.ToInches(x2), y_.ToInches(y2), drawWidth_);
  CurrentX = x2;
  CurrentY = y2;
}

void Printer::NewPage() {
  EnsureDocument();
  BeginNextPage();
  ++page_;
  CurrentX = x_.origin;
  CurrentY = y_.origin;
}

void Printer::EnsureDocument() {
  if (documentOpen_) return;
  BeginDocument();
  documentOpen_ = true;
  page_ = 1;
}

void Printer::EndDoc() {
  if (documentOpen_) {
    documentOpen_ = false;
    EndDocument();
  }
  ResetForNextDocument();
}

void Printer::KillDoc() {
  if (documentOpen_) {
    documentOpen_ = false;
    AbortDocument();
  }
  ResetForNextDocument();
}

// Every document starts as the first did, so that copies come out alike.
void Printer::ResetForNextDocument() {
  ScaleInches();
  CurrentX = CurrentY = 0;
  fontSize_ = kDefaultFontSize;
  drawWidth_ = kDefaultDrawWidth;
  page_ = 1;
}

void Printer::Finish() {
  FinishOutput();
}

}  // namespace rz
