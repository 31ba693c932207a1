// Finds and loads the Qt printing module of the report command.
#pragma once

#include <string>

#include "cli/PrintModule.h"

namespace rz {

// The printing module beside the program, loaded on first use and kept for
// the life of the process; nullptr with the reason in `problem` when there is
// none that can be used.
PrintModule* LoadPrintModule(const std::string& programFolder, std::string& problem);

}  // namespace rz
