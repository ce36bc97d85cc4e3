// Folder lookups over the platform stand-in.
#include "core/paths.h"

#include "platform/folders.h"

namespace core {

std::string GetModulePath(const void* addressInModule) {
  return platform::ModuleFolderOf(addressInModule);
}

std::string GetHostLibraryPath() {
  return platform::DesignAppFolder();
}

}  // namespace core
