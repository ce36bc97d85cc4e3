// The guard every entry point runs in: dictionary, dialog owner and the class registrations
// around one run, and a silent end on any exception with the matrix stack as it was at entry.
#pragma once

#include <functional>

#include "platform/app_window.h"

namespace entry {

// Steps 1 to 6 of a call: load the dictionary beside this library, make window the dialogs'
// owner, run, clear the owner, free the dictionary. Any exception ends the run silently: the
// matrix stack returns to its depth at entry and the owner and the dictionary are cleared.
void RunGuarded(platform::WindowHandle window, const std::function<void()>& run);

// Registers the section and view classes with the dispatch table; only the first call acts.
void RegisterClassesOnce();

}  // namespace entry
