// The guard every entry point runs in: dictionary, dialog owner and the class registrations
// around one run, and a silent end on any exception with the matrix stack as it was at entry.
#pragma once

#include <functional>
#include <string>

#include "platform/app_window.h"

namespace entry {

// Steps 1 to 6 of a call: load the dictionary beside this library, make window the dialogs'
// owner, run, clear the owner, free the dictionary. Any exception ends the run silently: the
// matrix stack returns to its depth at entry and the owner and the dictionary are cleared.
// How the call ended is kept for the caller to read (LastCallOutcome).
void RunGuarded(platform::WindowHandle window, const std::function<void()>& run);

// How the last guarded call ended. The entry points report nothing themselves; a driver that
// plays the design application reads this after a call to tell a whole result from a partial
// one.
struct CallOutcome {
  // An exception ended the call before the run was through; what was drawn until then stays.
  bool endedEarly = false;
  // The exception's text (std::exception::what()), or a word for one that is no
  // std::exception. Empty when the call ran through.
  std::string error;
};
const CallOutcome& LastCallOutcome();

// Registers the section and view classes with the dispatch table; only the first call acts.
void RegisterClassesOnce();

}  // namespace entry
