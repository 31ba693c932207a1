// The per-user folder where the program keeps a user's own defaults file when
// its own folder cannot be written. Both front ends read the same copy.
#pragma once

#include <string>

namespace rz {

// $XDG_CONFIG_HOME/RIDARAZ, else ~/.config/RIDARAZ; empty when neither is known.
std::string DefaultUserDataFolder();

}  // namespace rz
