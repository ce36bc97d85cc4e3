# Looks for the FLTK window front end's headers and libraries without FLTK's own CMake package
# (whose targets name programs such as fluid that the dialogs never use). Sets SHAFT_HAVE_FLTK,
# SHAFT_FLTK_INCLUDE_DIRS and SHAFT_FLTK_LIBRARIES, and says in one line what was decided.
# SHAFT_FLTK_ROOT, when set, is the one prefix searched (include/ and lib/ below it).

set(SHAFT_HAVE_FLTK OFF)
set(SHAFT_FLTK_INCLUDE_DIRS "")
set(SHAFT_FLTK_LIBRARIES "")
set(SHAFT_FLTK_ROOT "" CACHE PATH "Prefix of the FLTK installation to use (empty: the system's)")

function(_shaft_fltk_off reason)
  message(STATUS "FLTK window front end: not built (${reason}), --gui will say so")
endfunction()

if(NOT SHAFT_FLTK)
  _shaft_fltk_off("SHAFT_FLTK=OFF")
  return()
endif()

if(SHAFT_FLTK_ROOT)
  set(_fltk_where PATHS ${SHAFT_FLTK_ROOT} PATH_SUFFIXES include lib NO_DEFAULT_PATH)
else()
  set(_fltk_where "")
endif()
# Cached under our own names, so a result from an earlier root is not reused for a new one.
unset(SHAFT_FLTK_HEADER CACHE)
unset(SHAFT_FLTK_LIBRARY CACHE)
find_path(SHAFT_FLTK_HEADER FL/Fl.H ${_fltk_where})
find_library(SHAFT_FLTK_LIBRARY fltk ${_fltk_where})
find_package(X11 QUIET)
if(NOT SHAFT_FLTK_HEADER OR NOT SHAFT_FLTK_LIBRARY)
  _shaft_fltk_off("FLTK's headers or library not found")
  return()
endif()
if(NOT X11_FOUND)
  _shaft_fltk_off("Xlib not found")
  return()
endif()

# A broken installation (headers that do not compile, a library that does not link) must not
# stop the configure either: a small window program has to build first.
set(_probe ${CMAKE_BINARY_DIR}/fltk-probe/probe.cpp)
file(WRITE ${_probe} "#include <FL/Fl.H>\n#include <FL/Fl_Double_Window.H>\n#include <FL/x.H>\n"
  "int main() { Fl_Double_Window w(10, 10); return Fl::visual(FL_DOUBLE) ? 0 : 1; }\n")
try_compile(_fltk_links ${CMAKE_BINARY_DIR}/fltk-probe/build SOURCES ${_probe}
  CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${SHAFT_FLTK_HEADER};${X11_INCLUDE_DIR}"
  LINK_LIBRARIES ${SHAFT_FLTK_LIBRARY} ${X11_LIBRARIES}
  OUTPUT_VARIABLE _fltk_probe_log)
if(NOT _fltk_links)
  file(WRITE ${CMAKE_BINARY_DIR}/fltk-probe/log.txt "${_fltk_probe_log}")
  _shaft_fltk_off("a small FLTK program did not build with ${SHAFT_FLTK_LIBRARY}, log in fltk-probe/log.txt")
  return()
endif()

set(SHAFT_HAVE_FLTK ON)
set(SHAFT_FLTK_INCLUDE_DIRS ${SHAFT_FLTK_HEADER} ${X11_INCLUDE_DIR})
set(SHAFT_FLTK_LIBRARIES ${SHAFT_FLTK_LIBRARY} ${X11_LIBRARIES})
message(STATUS "FLTK window front end: built with ${SHAFT_FLTK_LIBRARY}")
