/*
 * Saves the profile plot on show through the save dialog and picks the writer by the chosen name's
 * extension, ignoring case. PNG draws into a picture from the outputs, PDF prints a landscape page
 * through the profile report, and CSV writes the plotted series atomically. Each writer returns a
 * ReportError instead of throwing, and SaveProfilePlot turns that into one message naming the
 * file. ProfileResultsShown limits the panel to visible, valid results outside a run.
 */
#include "app/ProfilePlotCommands.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include "filesyntax/FileError.h"
#include "filesyntax/FileIO.h"
#include "form/frmMain.h"
#include "reports/ProfileReport.h"
#include "reports/ReportError.h"
#include "results/ProfileLayout.h"
#include "results/ProfilePlot.h"
#include "results/ProfileReadout.h"

namespace rz {

namespace {

constexpr const char* kSaveTitle = "Save Profile Plot";
constexpr const char* kPictureFilter =
    "PNG picture (*.png)|*.png|PDF document (*.pdf)|*.pdf|Plotted series as CSV (*.csv)|*.csv";
constexpr const char* kUnnamedPicture = "Profile Plot.png";

enum class PictureKind { Png, Pdf, Csv, Unknown };

// Lowercased so that Plot.PNG and plot.png are treated alike; a name without an extension is
// Unknown.
PictureKind KindOf(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".png") return PictureKind::Png;
  if (extension == ".pdf") return PictureKind::Pdf;
  if (extension == ".csv") return PictureKind::Csv;
  return PictureKind::Unknown;
}

// The design file's name with " profile.png", or a plain name for a design
// without a file.
std::string ProposedName(const frmMain& f) {
  // stem drops both the folder and the extension: a FilePath of farm/North.dat proposes "North
  // profile.png", and an empty path gives an empty stem.
  const std::string stem = std::filesystem::path(f.ds.FilePath).stem().string();
  return stem.empty() ? kUnnamedPicture : stem + " profile.png";
}

void CannotSave(frmMain& f, const std::string& path, const std::string& reason) {
  MsgBox(f, "The profile plot could not be saved to " + path + " (" + reason +
                "). Choose a folder you can write to and try again.");
}

std::optional<ReportError> WritePng(const ProfilePlot& plot, const std::string& path,
                                    const ReportOutputs& outputs) {
  std::unique_ptr<PlotPictureFile> picture;
  // Opening and drawing both run inside CatchReportError. A failed open (a null picture, turned
  // into a PrinterFailure) and a failure while drawing come back as the same kind of ReportError.
  if (auto error = CatchReportError([&] {
        picture = outputs.openPng(path, kProfilePictureWidth, kProfilePictureHeight,
                                  kProfilePicturePixelsPerPoint);
        if (!picture) throw PrinterFailure(kOutputFileErrorNumber, "no picture could be made");
        DrawProfilePlot(plot, *picture);
      })) {
    return error;
  }
  std::string problem;
  // Save is reached only after the drawing is whole; its problem text becomes the error
  // description.
  if (!picture->Save(problem)) return ReportError{kOutputFileErrorNumber, problem};
  return std::nullopt;
}

std::optional<ReportError> WritePdf(const ProfilePlot& plot, const std::string& path,
                                    const ReportOutputs& outputs) {
  std::unique_ptr<Printer> printer;
  if (auto error =
          CatchReportError([&] { printer = outputs.openPdf(path, PaperOrientation::Landscape); }))
    return error;
  // The page is printed before Finish, and a failure in Finish is caught separately and returned
  // as the result.
  if (auto error = PrintProfileReport(plot, *printer)) return error;
  return CatchReportError([&] { printer->Finish(); });
}

}  // namespace

bool ProfileResultsShown(const frmMain& f) {
  // All four must hold: results grid shown, at least one point, results valid and no run going on.
  return f.Grid2.Visible && f.ds.PointCount > 0 && f.ds.ResultsValid && !f.RunInProgress;
}

// Always enabled; the panel itself says when there are no results.
void mnuWindow_Click(frmMain& f) {
  // The panel opens on either screen; without results it says so.
  f.mnuWindowProfile.Enabled = true;
}

void SaveProfilePlot(frmMain& f, const ProfilePlot& plot, const ReportOutputs& outputs) {
  FileDialogRequest request;
  request.title = kSaveTitle;
  request.filter = kPictureFilter;
  request.proposedName = ProposedName(f);
  request.confirmOverwrite = true;
  const std::optional<std::string> chosen = f.platform.SaveFileDialog(request);
  // A cancelled dialog or an empty name ends quietly, with no message.
  if (!chosen || chosen->empty()) return;
  const std::string& path = *chosen;

  std::optional<ReportError> error;
  switch (KindOf(path)) {
    case PictureKind::Png:
      error = WritePng(plot, path, outputs);
      break;
    case PictureKind::Pdf:
      error = WritePdf(plot, path, outputs);
      break;
    case PictureKind::Csv:
      // The series of the design on show, which the plot follows.
      try {
        WriteFileAtomically(path, ProfileSeriesCsv(f));
      } catch (const FileError& failure) {
        // A FileError without a reason still gets a readable description.
        error = ReportError{kOutputFileErrorNumber, failure.reason().empty()
                                                        ? std::string("the file cannot be written")
                                                        : failure.reason()};
      }
      break;
    // Any other ending writes nothing and gets its own message, not the one from CannotSave.
    case PictureKind::Unknown:
      MsgBox(f, "The profile plot was not saved: " + path +
                    " is not a PNG picture, a PDF document or a CSV file. Give the file name "
                    "the ending .png, .pdf or .csv and save again.");
      return;
  }
  if (error) CannotSave(f, path, error->description);
}

}  // namespace rz
