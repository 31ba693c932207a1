/*
 * Builds folder paths from environment variables and from the program's folder, each giving an
 * empty string when nothing usable is known. A variable that is set but empty counts as unset, and
 * only InstalledDataFolder looks at the file system.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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

std::string DefaultRecoveryFolder() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state) {
    return std::string(state) + "/RIDARAZ/recovery";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.local/state/RIDARAZ/recovery";
  }
  return {};
}

std::string InstalledDataFolder(const std::string& programFolder) {
  if (programFolder.empty()) return {};
  const std::filesystem::path data =
      (std::filesystem::path(programFolder) / ".." / "share" / "ridaraz").lexically_normal();
  std::error_code error;
  // The error_code form keeps a failed check from throwing, so a missing or unreadable folder just
  // gives an empty result.
  return std::filesystem::is_directory(data, error) ? data.string() : std::string();
}

}  // namespace rz
