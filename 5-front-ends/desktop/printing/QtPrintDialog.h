// The print dialog of the desktop window, for the Platform's PrintDialog.
#pragma once

#include <QPageLayout>

#include "platform/Platform.h"

class QWidget;

namespace rz {

// Shows the system print dialog, modal over parent, with printing a selection
// disabled, and hands back the number of copies and a printer for them: the
// printer chosen, or, when the dialog prints to a file, a PDF printer for that
// file on the paper chosen. Cancel is an outcome of its own; a PDF file that
// cannot be created is error 75.
// The paper's orientation is proposed (the user may turn it in the dialog).
PrintDialogAnswer RunPrintDialog(QWidget* parent,
                                 QPageLayout::Orientation proposed = QPageLayout::Portrait);

}  // namespace rz
