/*
 * Builds the per-user folder path from environment variables; a variable that is set but empty
 * counts as unset, so the next choice is tried.
 */
#include "platform/UserFolders.h"

#include <cstdlib>

namespace rz {

std::string DefaultUserDataFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    return std::string(config) + "/RIDARAZ";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.config/RIDARAZ";
  }
  return {};
}

}  // namespace rz
