#include "cli/PrintModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

namespace rz {

namespace {

// Where the module may be: beside the program, or in the modules folder of an
// installed program's library folder (a folder of its own there, so that the
// Debian package does not count it as a shared library of the system). Full
// paths only: nothing is searched for.
std::vector<std::filesystem::path> ModulePlaces(const std::string& programFolder) {
  std::filesystem::path folder(programFolder);
  return {folder / kPrintModuleFile,
          folder / ".." / "lib" / "ridaraz" / "modules" / kPrintModuleFile};
}

}  // namespace

PrintModule* LoadPrintModule(const std::string& programFolder, std::string& problem) {
  for (const std::filesystem::path& place : ModulePlaces(programFolder)) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(place, error)) continue;
    void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* reason = dlerror();
      problem = place.string() + " cannot be loaded" + (reason ? std::string(": ") + reason : "");
      return nullptr;
    }
    auto entry = reinterpret_cast<PrintModuleEntry>(dlsym(handle, kPrintModuleEntryName));
    PrintModule* module = entry ? entry(kPrintModuleInterface) : nullptr;
    if (!module) problem = place.string() + " was built for another version of ridaraz-cli";
    return module;
  }
  problem = std::string("this build has no Qt printing (") + kPrintModuleFile +
            " is not beside the program)";
  return nullptr;
}

}  // namespace rz
