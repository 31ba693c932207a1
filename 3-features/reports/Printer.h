// The printed page as the reports draw on it: a printer, or a PDF file, seen
// through a user scale over the printable area, a current position, a font
// size on the printer's default face and a line width. The desktop prints
// through Qt, the command line into a PDF file, and the tests record every call.
//
// Everything the reports ask for is decided here (units, the line break after
// a text, page numbers, documents); an implementation only measures and draws
// in inches on its device. Pictures such as the profile plot also draw in
// colour, with polylines and filled shapes, in the same user units; the
// reports' own calls are untouched by them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "form/Controls.h"
#include "platform/PrintErrors.h"

namespace rz {

// A failure of the printer or of its output file, with its error number.
class PrinterFailure : public std::runtime_error {
 public:
  PrinterFailure(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Which way the paper is turned.
enum class PaperOrientation { Portrait, Landscape };

// How lines are drawn: solid, dashed or dotted.
enum class LineStyle { Solid, Dash, Dot };

// A position in the units in force.
struct PagePoint {
  double x = 0, y = 0;
};

class Printer {
 public:
  // The size of a new document's text before a report sets one (points).
  static constexpr double kDefaultFontSize = 10;
  // The line width of a new printer (device pixels).
  static constexpr int kDefaultDrawWidth = 1;
  // More characters than a line of any page holds: a longer text (a cell of a
  // design file, which keeps it whole) is printed and measured shortened to
  // this, so that the time and memory of a report never grow with it.
  static constexpr size_t kLongestPrintedText = 500;

  Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  virtual ~Printer() = default;

  // --- Units -------------------------------------------------------------
  // Positions in inches from the top-left corner of the printable area.
  void ScaleInches();
  // Maps the printable area onto user units: its left edge is `left`, its
  // right edge `right`, its top `top` and its bottom `bottom` (a bottom above
  // the top makes y grow upwards). The reports use (0, 0) - (8, 11).
  void Scale(double left, double top, double right, double bottom);

  // --- Current position: the top-left corner of the next text -------------
  double CurrentX = 0;
  double CurrentY = 0;

  // --- Text on the printer's default face -------------------------------
  double FontSize() const { return fontSize_; }
  void SetFontSize(double points) { fontSize_ = points; }
  // Width and height of a text in the current font, in the units in force.
  double TextWidth(std::string_view text);
  double TextHeight(std::string_view text);
  // The height of one line of text in the current font, whatever the text:
  // the font's own line height, in the units in force.
  double LineHeight();
  // Prints the text with its top-left corner at the current position, then
  // moves the current position to the start of the next line.
  void Print(std::string_view text);

  // --- Lines, in device pixels wide ---------------------------------------
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int pixels) { drawWidth_ = pixels; }
  void Line(double x1, double y1, double x2, double y2);

  // --- Pictures: colours, polylines and filled shapes ---------------------
  // Lines and polylines are drawn in the colour and style in force (black and
  // solid for every new document, as the reports draw); texts stay black.
  Color DrawColor() const { return drawColor_; }
  void SetDrawColor(Color color) { drawColor_ = color; }
  LineStyle DrawStyle() const { return drawStyle_; }
  void SetDrawStyle(LineStyle style) { drawStyle_ = style; }
  // Connected lines through the points; the current position moves to the last.
  void Polyline(const std::vector<PagePoint>& points);
  // A shape filled with the colour, without an outline.
  void FillPolygon(const std::vector<PagePoint>& points, Color fill);
  // The printable area in inches, and the device's pixels per inch (the unit
  // of DrawWidth), for a picture that fits itself to the page.
  double PrintableWidthInches() const { return PrintableArea().width; }
  double PrintableHeightInches() const { return PrintableArea().height; }
  double PixelsPerInch() const { return DevicePixelsPerInch(); }

  // --- Pages and documents -------------------------------------------------
  // A document begins with the first text or line after the printer was made
  // or the last document ended; its pages are numbered from 1.
  void NewPage();
  int Page() const { return page_; }
  // The pages of each document that reach the device, from `first` to `last`
  // (numbered from 1; 0 for either end: no limit there). Pages outside are
  // composed as usual, with their page numbers, but nothing of them is drawn,
  // and a document none of whose pages is in the range draws nothing at all.
  void SetPageRange(int first, int last);
  // The title the output carries (a PDF file's Title, a print job's name),
  // set before the document's first text or line.
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& Title() const { return title_; }
  // Ends the document: a printer prints it, a file keeps it.
  void EndDoc();
  // Discards the unfinished document.
  void KillDoc();
  // Ends the output after the last document: a file is written out and put in
  // place. Raises a PrinterFailure when that fails.
  void Finish();

 protected:
  struct Extent {
    double width = 0, height = 0;  // inches
  };
  // How a line is drawn on the device.
  struct Stroke {
    int widthPixels = kDefaultDrawWidth;
    Color color = kBlack;
    LineStyle style = LineStyle::Solid;
  };

  // The device, in inches from the top-left corner of its printable area.
  virtual Extent PrintableArea() const = 0;
  virtual Extent MeasureText(std::string_view text, double points) = 0;
  // The line height of the face at this size; by default that of an empty text.
  virtual double MeasureLineHeight(double points) { return MeasureText({}, points).height; }
  virtual void BeginDocument() = 0;
  virtual void DrawText(double x, double y, std::string_view text, double points) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2, const Stroke& stroke) = 0;
  virtual void DrawPolyline(const std::vector<PagePoint>& inches, const Stroke& stroke) = 0;
  virtual void DrawFilledPolygon(const std::vector<PagePoint>& inches, Color fill) = 0;
  virtual double DevicePixelsPerInch() const = 0;
  virtual void BeginNextPage() = 0;
  virtual void EndDocument() = 0;
  virtual void AbortDocument() = 0;
  virtual void FinishOutput() = 0;

  // Device inches back to the user units in force.
  double UserX(double inches) const { return x_.ToUser(inches); }
  double UserY(double inches) const { return y_.ToUser(inches); }

 private:
  // One axis: inches = (user - origin) * inchesPerUnit.
  struct Axis {
    double origin = 0;
    double inchesPerUnit = 1;
    double ToInches(double user) const { return (user - origin) * inchesPerUnit; }
    double ToUser(double inches) const { return inches / inchesPerUnit + origin; }
  };

  void EnsureDocument();
  // Whether what is drawn now reaches the device: the current page is in the
  // page range. Begins the device's document with the first thing drawn.
  bool Drawing();
  bool PageInRange(int page) const {
    return (firstPage_ == 0 || page >= firstPage_) && (lastPage_ == 0 || page <= lastPage_);
  }
  void ResetForNextDocument();
  static std::string PrintedText(std::string_view text);
  Stroke CurrentStroke() const { return {drawWidth_, drawColor_, drawStyle_}; }
  std::vector<PagePoint> ToInches(const std::vector<PagePoint>& points) const;

  Axis x_, y_;
  double fontSize_ = kDefaultFontSize;
  int drawWidth_ = kDefaultDrawWidth;
  Color drawColor_ = kBlack;
  LineStyle drawStyle_ = LineStyle::Solid;
  int page_ = 1;
  bool documentOpen_ = false;
  // The device's document has begun (a page of the range has been drawn on).
  bool deviceOpen_ = false;
  int firstPage_ = 0, lastPage_ = 0;
  std::string title_;
};

}  // namespace rz
