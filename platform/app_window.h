// The class library's application window handle: the owner of dialogs and message boxes,
// set by the entry points to the host's main window for the length of a call.
#pragma once

#include <cstdint>

namespace platform {

// A host window handle as the caller passes it: a 32-bit value, 0 for none.
using WindowHandle = uint32_t;

void SetApplicationWindow(WindowHandle window);
WindowHandle ApplicationWindow();

}  // namespace platform
