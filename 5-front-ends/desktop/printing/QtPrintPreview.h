// File > Print Preview in the desktop window: Qt's print preview of a report,
// from which it can also be printed.
#pragma once

#include "platform/Platform.h"

class QPrinter;
class QWidget;

namespace rz {

// Shows the preview, modal over parent, on the paper of the user's locale.
// The dialog's Print button prints the document as the print commands do: a
// printer chosen in its print dialog (each copy a document of its own, the
// page range kept), or a PDF file written beside its place and put there
// when whole.
void RunPrintPreview(QWidget* parent, const PrintPreviewRequest& request);

// Draws the document on a printer the preview hands out: the preview's pages,
// or the printout chosen from the preview.
void PaintPreviewRequest(QPrinter& target, const PrintPreviewRequest& request);

}  // namespace rz
