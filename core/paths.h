// The two folder lookups: the folder of a loaded module and the design application's folder.
#pragma once

#include <string>

namespace core {

// Folder, with a trailing "/", of the shared object that holds address (the entry points pass
// one of their own); the executable's folder when no module holds it; "" when the system gives
// no file name.
std::string GetModulePath(const void* addressInModule);

// The design application's folder, with a trailing "/": the folder of "Shaft.Ini" and of the
// standard tables (a setting of the stand-in, platform::DesignAppFolder).
std::string GetHostLibraryPath();

}  // namespace core
