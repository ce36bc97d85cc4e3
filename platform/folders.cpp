// Folder lookups: dladdr for modules, /proc/self/exe for the program, settings for the rest.
#include "platform/folders.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>

#ifndef SHAFT_DEFAULT_DATA_DIR
// Used only when the build sets no folder; the two defaults then become "./" and "./host/".
#define SHAFT_DEFAULT_DATA_DIR "."
#endif

namespace platform {
namespace {

// Keeps the slash, so a file name can be appended directly: "/opt/app/run" gives "/opt/app/", and
// a bare "run" gives "./".
std::string FolderOfFile(const std::string& file) {
  const auto slash = file.rfind('/');
  if (slash == std::string::npos) return "./";
  return file.substr(0, slash + 1);
}

// Backslashes are turned first, so "data\" becomes "data/" and gets no second slash. An empty
// folder stays empty, since adding a slash would make it the root.
std::string WithSeparator(std::string folder) {
  folder = NormalisePath(std::move(folder));
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

// The static inside the function is set up on the first call, so the setting can be used while
// other globals are still being initialised. The setter assigns through the returned reference.
std::string& DesignAppSetting() {
  static std::string folder = WithSeparator(SHAFT_DEFAULT_DATA_DIR);
  return folder;
}

std::string& HostSystemSetting() {
  static std::string folder = WithSeparator(std::string(SHAFT_DEFAULT_DATA_DIR) + "/host");
  return folder;
}

}  // namespace

std::string NormalisePath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  return FolderOfFile(std::string(buffer, static_cast<size_t>(n)));
}

std::string ModuleFolderOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return ExecutableFolder();
  if (info.dli_fname[0] == '\0') return ExecutableFolder();
  char resolved[PATH_MAX];
  // Resolves links and relative names to the real file; if that fails, the name the loader
  // reported is used.
  if (realpath(info.dli_fname, resolved) != nullptr) return FolderOfFile(resolved);
  return FolderOfFile(info.dli_fname);
}

std::string DesignAppFolder() {
  return DesignAppSetting();
}
void SetDesignAppFolder(const std::string& folder) {
  DesignAppSetting() = WithSeparator(folder);
}

std::string HostSystemFolder() {
  return HostSystemSetting();
}
void SetHostSystemFolder(const std::string& folder) {
  HostSystemSetting() = WithSeparator(folder);
}

}  // namespace platform
