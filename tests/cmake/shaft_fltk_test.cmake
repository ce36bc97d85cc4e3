# Configures a scratch build whose FLTK prefix holds a broken installation (headers that do not
# compile, a library that is no library): the configure must succeed and leave the window out.
# Run as: cmake -DSOURCE_DIR=... -DWORK_DIR=... -P shaft_fltk_test.cmake
set(broken ${WORK_DIR}/broken-fltk)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${broken}/include/FL ${broken}/lib)
file(WRITE ${broken}/include/FL/Fl.H "#error this FLTK installation is broken\n")
file(WRITE ${broken}/lib/libfltk.so "not a library\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G Ninja -DSHAFT_FLTK_ROOT=${broken}
    -DSHAFT_TESTS=OFF -DSHAFT_BENCH=OFF
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the configure failed with a broken FLTK:\n${out}\n${err}")
endif()
string(REGEX MATCHALL "FLTK window front end[^\n]*" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT lines MATCHES "not built")
  message(FATAL_ERROR "expected one line saying the window is not built, got: ${lines}")
endif()
message(STATUS "${lines}")
file(REMOVE_RECURSE ${WORK_DIR})
