// File > Print Preview in the desktop window: Qt's print preview of the report
// chosen, and printing from it into a PDF file with copies and a page range.
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include "DesktopFixture.h"
#include "desktop/printing/LocalePaper.h"
#include "desktop/printing/QtPrintPreview.h"

namespace rz::test {
namespace {

// What pdfinfo says of a PDF file, or "" without poppler's tools.
std::string PdfInfo(const std::string& path) {
  QProcess process;
  process.start("pdfinfo", {QString::fromStdString(path)});
  if (!process.waitForFinished() || process.exitCode() != 0) return "";
  return process.readAllStandardOutput().toStdString();
}

TEST_F(DesktopTest, PrintPreviewShowsTheReportChosenAfterThePrintItems) {
  qt::MainWindow& main = StartToInputScreen();
  QMenu* file = main.ActionOf(form().mnuFile)->menu();
  ASSERT_NE(file, nullptr);
  QAction* preview = main.ActionOf(form().mnuPrintPreview);
  ASSERT_NE(preview, nullptr);
  // Right after the document's print items, with its own access key.
  const QList<QAction*> items = file->actions();
  const qsizetype at = items.indexOf(preview);
  ASSERT_GT(at, 0);
  EXPECT_EQ(items[at - 1], main.ActionOf(form().mnuPrtHoleSummary));
  EXPECT_EQ(preview->text(), "Print Pre&view");
  ASSERT_NE(preview->menu(), nullptr);
  QStringList reports;
  for (QAction* report : preview->menu()->actions())
    reports << report->text();
  EXPECT_EQ(reports, (QStringList{"&Summary", "&Complete Design", "&Hole Summary"}));
  emit file->aboutToShow();
  EXPECT_FALSE(preview->isEnabled());

  openAnswers.push_back(CopyFixture("s100r17-results.DSD", "field.DSD"));
  Choose(form().mnuFileOpen);
  emit file->aboutToShow();
  ASSERT_TRUE(preview->isEnabled());

  // The real preview window, modal: it shows the report's pages on the
  // paper of the user's locale, and closes without printing.
  QString title;
  int pages = 0;
  QPageSize paper;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    auto* widget = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    pages = widget->pageCount();
    paper = dialog->printer()->pageLayout().pageSize();
    dialog->reject();
  });
  Choose(form().mnuPreviewComplete);
  EXPECT_TRUE(title.startsWith("Print Preview - Complete Design Report - ")) << title.toStdString();
  EXPECT_GE(pages, 2);
  EXPECT_TRUE(paper.isEquivalentTo(LocalePaperSize()));
  EXPECT_TRUE(messages().empty());
}

TEST_F(DesktopTest, PrintingFromThePreviewIntoAPdfKeepsCopiesAndThePageRange) {
  StartToInputScreen();
  openAnswers.push_back(CopyFixture("s100r17-results.DSD", "field.DSD"));
  Choose(form().mnuFileOpen);
  std::optional<PrintPreviewRequest> request;
  program->platform().printPreviewHook = [&](const PrintPreviewRequest& r) { request = r; };
  Choose(form().mnuPreviewComplete);
  ASSERT_TRUE(request.has_value());

  // The preview's Print, sent to a PDF file: two copies of page 2.
  const std::string pdf = folder / "printed.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  printer.setCopyCount(2);
  printer.setPrintRange(QPrinter::PageRange);
  printer.setFromTo(2, 2);
  PaintPreviewRequest(printer, *request);
  EXPECT_TRUE(messages().empty());
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string info = PdfInfo(pdf);
  if (info.empty()) GTEST_SKIP() << "needs pdfinfo (poppler-utils)";
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Complete Design Report - "), std::string::npos) << info;

  // A file that cannot be written: the print commands' message.
  printer.setOutputFileName(QString::fromStdString(folder / "no/such/folder/printed.pdf"));
  PaintPreviewRequest(printer, *request);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, "75 print Error");
}

}  // namespace
}  // namespace rz::test
