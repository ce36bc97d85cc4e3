// Folder lookups of the stand-in: the folder of a loaded module, the executable's folder, and
// the design application's and the host's system folder, which are settings of the stand-in.
#pragma once

#include <string>

namespace platform {

// Folder (with a trailing "/") of the shared object or program that holds address; the
// executable's folder when the address lies in no loaded file; "" when no file name is known.
std::string ModuleFolderOf(const void* address);
// Folder (with a trailing "/") of the running program; "" when the system gives no name.
std::string ExecutableFolder();

// The design application's folder: settings file and standard tables. Default: the build
// tree's data folder. A value without a trailing separator gets one; "\" becomes "/".
std::string DesignAppFolder();
void SetDesignAppFolder(const std::string& folder);

// The host's system folder: attribute library and thread-undercut tables. Default: "host" in
// the build tree's data folder, as the host stand-in's own setting (host::Settings().systemDir).
std::string HostSystemFolder();
void SetHostSystemFolder(const std::string& folder);

// Windows path separators become "/".
std::string NormalisePath(std::string path);

}  // namespace platform
