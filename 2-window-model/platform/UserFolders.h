// Where the program's files live outside its own folder: the per-user folder
// where it keeps a user's own defaults file, and the data folder of an
// installed program. Both front ends read the same copies.
#pragma once

#include <string>

namespace rz {

// $XDG_CONFIG_HOME/RIDARAZ, else ~/.config/RIDARAZ; empty when neither is known.
std::string DefaultUserDataFolder();

// Where the window keeps copies of unsaved work for after a crash:
// $XDG_STATE_HOME/RIDARAZ/recovery, else ~/.local/state/RIDARAZ/recovery;
// empty when neither is known.
std::string DefaultRecoveryFolder();

// The data folder of an installed program: share/ridaraz beside the folder it
// runs from (for /usr/bin, /usr/share/ridaraz), where its help document is.
// Empty when there is none, as for a program run from its build folder.
std::string InstalledDataFolder(const std::string& programFolder);

}  // namespace rz
