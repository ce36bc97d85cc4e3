# Helpers that give every target the same warnings and every module the same shape.

function(shaft_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 at -O3 reports impossible overlaps in std::string's operator+ (its bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# shaft_module(<target> DEPS <libs...>): a static library of every .cpp in the calling folder.
function(shaft_module target)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A module not yet written still gives a target, so that its dependents link.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${sources} "// empty module\n")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  shaft_warnings(${target})
endfunction()

# shaft_sanitizer_environment(<var>): test properties that point LeakSanitizer at the committed
# suppressions of third-party leaks (empty outside the sanitizer build).
function(shaft_sanitizer_environment var)
  if(SHAFT_SANITIZE)
    set(${var} ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp" PARENT_SCOPE)
  else()
    set(${var} "" PARENT_SCOPE)
  endif()
endfunction()

# shaft_test(<module> DEPS <libs...>): one test program per module from tests/<module>/*_test.cpp.
function(shaft_test module)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${module}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target ${module}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${M_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    SHAFT_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    SHAFT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SHAFT_BUILD_DATA_DIR="${SHAFT_DATA_DIR}")
  shaft_warnings(${target})
  shaft_sanitizer_environment(environment)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${environment})
endfunction()
