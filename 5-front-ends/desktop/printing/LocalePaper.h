// The paper a printout proposes: the one the user's locale uses (US Letter in
// the United States and Canada, A4 in most other places).
#pragma once

#include <QPageSize>

namespace rz {

// The paper of the locale's paper category (LC_PAPER, as the C library reads
// it from the environment); where the system cannot tell, Letter for a locale
// that measures in US units and A4 for any other.
QPageSize LocalePaperSize();

}  // namespace rz
