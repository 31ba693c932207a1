// The commands of the profile plot panel: Window > Profile Plot follows the
// results view; Save writes a PNG, a PDF or the plotted series as CSV by the
// name's extension and tells what failed; Print goes through the print dialog once per copy.
#include "app/ProfilePlotCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "engine/LowQuarter.h"
#include "fixtures/RecordingCanvas.h"
#include "fixtures/RecordingPrinter.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TempFolder.h"
#include "reports/PrintCommands.h"
#include "results/ProfilePlot.h"

namespace rz {
namespace {

using test::RecordingCanvas;
using test::RecordingPrinter;
using test::TestWindow;

// Window > Profile Plot stays enabled on the input screen and on the results screen;
// ProfileResultsShown is what says whether the plot has results to draw.
TEST(ProfilePlotMenu, IsEnabledOnBothScreensAndPlotsOnlyShownResults) {
  TestWindow w;
  EXPECT_EQ(w.f.mnuWindowProfile.Caption.get(), "&Profile Plot");
  EXPECT_TRUE(w.f.mnuWindowProfile.Enabled);
  mnuWindow_Click(w.f);
  EXPECT_TRUE(w.f.mnuWindowProfile.Enabled);
  EXPECT_FALSE(ProfileResultsShown(w.f));

  ASSERT_TRUE(test::ShowSmallDesign(w));
  mnuWindow_Click(w.f);
  EXPECT_TRUE(w.f.mnuWindowProfile.Enabled);
  EXPECT_TRUE(ProfileResultsShown(w.f));
  // While a run lets events run, the arrays are being rewritten.
  w.f.RunInProgress = true;
  // A run in progress hides the results from the plot even though the results screen is shown.
  EXPECT_FALSE(ProfileResultsShown(w.f));
  w.f.RunInProgress = false;

  // Back on the input screen the menu stays enabled, but the plot no longer has results.
  mnuWindowInfo_Click(w.f);
  mnuWindow_Click(w.f);
  EXPECT_TRUE(w.f.mnuWindowProfile.Enabled);
  EXPECT_FALSE(ProfileResultsShown(w.f));
}

// A picture that records the drawing and saves as told.
class RecordedPicture : public PlotPictureFile {
 public:
  // The picture draws onto a RecordingCanvas of the requested size; saved and failure decide what
  // Save reports.
  RecordedPicture(int width, int height, bool* saved, const char* failure)
      : canvas_(width, height), saved_(saved), failure_(failure) {}
  double Width() const override { return canvas_.Width(); }
  double Height() const override { return canvas_.Height(); }
  // Fixed scale figures: two units per point and one unit per column.
  double UnitsPerPoint() const override { return 2; }
  double ColumnWidth() const override { return 1; }
  double TextWidth(std::string_view text, double points) override {
    return canvas_.TextWidth(text, points);
  }
  double TextHeight(double points) override { return canvas_.TextHeight(points); }
  void Text(double x, double y, std::string_view text, double points) override {
    canvas_.Text(x, y, text, points);
  }
  void Polyline(const std::vector<CanvasPoint>& points, const Pen& pen) override {
    canvas_.Polyline(points, pen);
  }
  void FillPolygon(const std::vector<CanvasPoint>& points, Color fill) override {
    canvas_.FillPolygon(points, fill);
  }
  // With a failure text set, Save fails and hands that text back as the problem. Otherwise it
  // succeeds and records whether anything was drawn, so an empty picture leaves the flag false.
  bool Save(std::string& problem) override {
    if (failure_) {
      problem = failure_;
      return false;
    }
    *saved_ = !canvas_.calls.empty();
    return true;
  }

 private:
  RecordingCanvas canvas_;
  bool* saved_;
  const char* failure_;
};

// Collects what a save asked of its outputs: the paths, the picture size, the paper orientation,
// whether the PNG held any drawing, and every PDF printer call.
struct Outputs {
  std::string pngPath, pdfPath;
  int pngWidth = 0, pngHeight = 0;
  PaperOrientation orientation = PaperOrientation::Portrait;
  bool pngSaved = false;
  const char* pngFailure = nullptr;
  std::vector<RecordingPrinter::Call> pdfCalls;

  ReportOutputs Make() {
    ReportOutputs outputs;
    // The factories capture this, so the Outputs must outlive every use of the ReportOutputs it
    // made; each test keeps both in the same scope.
    outputs.openPng = [this](const std::string& path, int width, int height, double) {
      pngPath = path, pngWidth = width, pngHeight = height;
      return std::make_unique<RecordedPicture>(width, height, &pngSaved, pngFailure);
    };
    outputs.openPdf = [this](const std::string& path, PaperOrientation turned) {
      pdfPath = path, orientation = turned;
      auto printer = std::make_unique<RecordingPrinter>();
      // Each call on the PDF printer is copied into pdfCalls as it happens, so the order of the
      // calls can be checked.
      printer->onCall = [this](const RecordingPrinter::Call& call) { pdfCalls.push_back(call); };
      return printer;
    };
    return outputs;
  }
};

TEST(ProfilePlotSave, WritesAPngOrAPdfByTheNameChosen) {
  TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  // The proposal checked below is built from this path: the file name without its folder or
  // extension, followed by " profile.png".
  w.ds.FilePath = "/fields/North 40.PFD";
  const ProfilePlot plot = MakeProfilePlot(w.f);

  Outputs png;
  // The uppercase .PNG still picks the picture writer, so the extension is matched without regard
  // to case.
  w.platform.saveDialogAnswers = {std::string("/pictures/north.PNG")};
  SaveProfilePlot(w.f, plot, png.Make());
  ASSERT_EQ(w.platform.saveDialogRequests.size(), 1u);
  const FileDialogRequest& asked = w.platform.saveDialogRequests[0];
  EXPECT_EQ(asked.title, "Save Profile Plot");
  EXPECT_EQ(asked.filter,
            "PNG picture (*.png)|*.png|PDF document (*.pdf)|*.pdf|Plotted series as CSV "
            "(*.csv)|*.csv");
  EXPECT_EQ(asked.proposedName, "North 40 profile.png");
  EXPECT_TRUE(asked.confirmOverwrite);
  EXPECT_EQ(png.pngPath, "/pictures/north.PNG");
  EXPECT_EQ(png.pngWidth, kProfilePictureWidth);
  EXPECT_EQ(png.pngHeight, kProfilePictureHeight);
  EXPECT_TRUE(png.pngSaved);
  EXPECT_TRUE(png.pdfPath.empty());

  Outputs pdf;
  w.platform.saveDialogAnswers = {std::string("/pictures/north.pdf")};
  SaveProfilePlot(w.f, plot, pdf.Make());
  EXPECT_EQ(pdf.pdfPath, "/pictures/north.pdf");
  // A PDF is opened on landscape paper, and its last two printer calls must be EndDoc and then
  // Finish.
  EXPECT_EQ(pdf.orientation, PaperOrientation::Landscape);
  ASSERT_GE(pdf.pdfCalls.size(), 2u);
  EXPECT_EQ(pdf.pdfCalls[pdf.pdfCalls.size() - 2].kind, RecordingPrinter::Call::Kind::EndDoc);
  EXPECT_EQ(pdf.pdfCalls.back().kind, RecordingPrinter::Call::Kind::Finish);
  EXPECT_TRUE(w.platform.messages.empty());

  // Cancel writes nothing and says nothing.
  Outputs cancelled;
  // An empty answer is the dialog cancelled: no output factory is called and no message appears.
  w.platform.saveDialogAnswers = {std::nullopt};
  SaveProfilePlot(w.f, plot, cancelled.Make());
  EXPECT_TRUE(cancelled.pngPath.empty() && cancelled.pdfPath.empty());
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(ProfilePlotSave, TellsWhatFailedNamingTheFile) {
  TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  const ProfilePlot plot = MakeProfilePlot(w.f);

  Outputs other;
  // A .jpg name matches none of the three writers, so nothing is opened and the first message
  // below explains the endings.
  w.platform.saveDialogAnswers = {std::string("/pictures/north.jpg")};
  SaveProfilePlot(w.f, plot, other.Make());
  EXPECT_TRUE(other.pngPath.empty() && other.pdfPath.empty());

  Outputs failing;
  failing.pngFailure = "Permission denied";
  w.platform.saveDialogAnswers = {std::string("/pictures/north.png")};
  SaveProfilePlot(w.f, plot, failing.Make());

  Outputs full;
  ReportOutputs outputs = full.Make();
  // Opening the PDF throws a PrinterFailure; SaveProfilePlot must catch it and turn its text into
  // the third message instead of letting it escape.
  outputs.openPdf = [](const std::string&, PaperOrientation) -> std::unique_ptr<Printer> {
    throw PrinterFailure(kOutputFileErrorNumber, "No space left on device");
  };
  w.platform.saveDialogAnswers = {std::string("/pictures/north.pdf")};
  SaveProfilePlot(w.f, plot, outputs);

  // One message per failed save, in the order the saves ran, each naming the file and quoting the
  // failure's own words.
  ASSERT_EQ(w.platform.messages.size(), 3u);
  for (const auto& message : w.platform.messages)
    EXPECT_EQ(message.title, "RIDARAZ");
  EXPECT_EQ(w.platform.messages[0].text,
            "The profile plot was not saved: /pictures/north.jpg is not a PNG picture, a PDF "
            "document or a CSV file. Give the file name the ending .png, .pdf or .csv and save "
            "again.");
  EXPECT_EQ(w.platform.messages[1].text,
            "The profile plot could not be saved to /pictures/north.png (Permission denied). "
            "Choose a folder you can write to and try again.");
  EXPECT_EQ(w.platform.messages[2].text,
            "The profile plot could not be saved to /pictures/north.pdf (No space left on "
            "device). Choose a folder you can write to and try again.");
}

TEST(ProfilePlotSave, WritesThePlottedSeriesAsCsv) {
  TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  const DesignState& ds = w.ds;
  test::TempFolder folder;
  const std::string path = folder / "north.csv";
  w.platform.saveDialogAnswers = {path};
  Outputs none;
  SaveProfilePlot(w.f, MakeProfilePlot(w.f), none.Make());
  EXPECT_TRUE(w.platform.messages.empty());
  EXPECT_TRUE(none.pngPath.empty() && none.pdfPath.empty());

  // A title line, then a line a point: the readout's figures, the target
  // flow and the low-quarter flag.
  std::istringstream csv(test::ReadBytes(path));
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line,
            "Station,Ground (ft),Crown (ft),Head (ft),Furrow flow (GPM),Flow / target,Hole "
            "size,Pipe diameter (in),Target flow (GPM),Low quarter\r");
  const std::vector<bool> low = LowQuarterFurrows(ds);
  int points = 0, marked = 0;
  while (std::getline(csv, line)) {
    ++points;
    std::vector<std::string> cells;
    // The trailing CR is dropped before splitting on commas, so the tenth cell is the bare flag.
    std::stringstream split(line.substr(0, line.size() - 1));
    for (std::string cell; std::getline(split, cell, ',');)
      cells.push_back(cell);
    ASSERT_EQ(cells.size(), 10u) << line;
    // Stations must be written exactly, while heads need only agree within 0.005.
    EXPECT_EQ(std::stod(cells[0]), ds.PointStation[points]);
    EXPECT_NEAR(std::stod(cells[3]), ds.PointHead[points], 0.005);
    // A point's flag is 1 exactly when LowQuarterFurrows marks it, and the marked total must equal
    // LowQuarterCut.
    EXPECT_EQ(cells[9], low[points] ? "1" : "0");
    marked += low[points];
  }
  EXPECT_EQ(points, ds.PointCount);
  EXPECT_EQ(marked, LowQuarterCut(ds));

  // A folder that is not there: the message names the file.
  w.platform.saveDialogAnswers = {folder / "missing/north.csv"};
  SaveProfilePlot(w.f, MakeProfilePlot(w.f), none.Make());
  ASSERT_EQ(w.platform.messages.size(), 1u);
  EXPECT_NE(w.platform.messages[0].text.find(folder / "missing/north.csv"), std::string::npos);
}

TEST(ProfilePlotPrint, PrintsEveryCopyOnThePrinterChosen) {
  TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  const ProfilePlot plot = MakeProfilePlot(w.f);

  auto printer = std::make_shared<RecordingPrinter>();
  PrintDialogAnswer answer;
  answer.outcome = PrintDialogAnswer::Outcome::Print;
  answer.copies = 2;
  answer.printer = printer;
  w.platform.printDialogAnswers = {answer};
  PrintProfilePlot(w.f, plot);
  // One print dialog serves both copies.
  EXPECT_EQ(w.platform.printDialogs, 1);
  // Each copy ends its own document, giving two EndDoc calls, while the printer is finished once
  // for the whole job.
  EXPECT_EQ(printer->Count(RecordingPrinter::Call::Kind::EndDoc), 2);
  EXPECT_EQ(printer->Count(RecordingPrinter::Call::Kind::Finish), 1);
  EXPECT_TRUE(printer->FindText("Station (ft)", 2));
  EXPECT_TRUE(w.platform.messages.empty());

  // Cancel says nothing; a printer that fails is told with what to do.
  w.platform.printDialogAnswers = {};
  PrintProfilePlot(w.f, plot);
  EXPECT_TRUE(w.platform.messages.empty());

  auto failing = std::make_shared<RecordingPrinter>();
  // Every call on this printer throws, so the first drawing call fails the print; the message
  // carries the failure text and its error number.
  failing->onCall = [](const RecordingPrinter::Call&) {
    throw PrinterFailure(kPrinterErrorNumber, "the printer is offline");
  };
  answer.copies = 1;
  answer.printer = failing;
  w.platform.printDialogAnswers = {answer};
  PrintProfilePlot(w.f, plot);
  ASSERT_EQ(w.platform.messages.size(), 1u);
  EXPECT_EQ(w.platform.messages[0].text,
            "The profile plot could not be printed: the printer is offline (error 482). Check the "
            "printer and try again.");
}

}  // namespace
}  // namespace rz
