// The FLTK 1.3 window front end of the dialog widgets ("fltk"). Linking the library registers
// it; a program makes it current with platform::widgets::SelectFrontEnd("fltk").
#pragma once

namespace platform::fltk {

// The front end's name in the registry.
inline constexpr const char* kFrontEndName = "fltk";

// Registers the front end (done once when the library is linked; calling it again is harmless).
void RegisterFltkFrontEnd();

// True when the X display of $DISPLAY is open for the toolkit, opening it if need be. Forms
// cannot be shown otherwise: CreateForm throws std::runtime_error rather than letting the
// toolkit end the process.
bool DisplayAvailable();

}  // namespace platform::fltk
