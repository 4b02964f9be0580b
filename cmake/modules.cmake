# Precompiled headers (CW_PCH, on by default): the standard and engine headers nearly every source
# of the game, the content and the tests includes, parsed once per library instead of once per
# source. ccache caches sources built against them only with `sloppiness = pch_defines,time_macros`
# (scripts/build sets it).
option(CW_PCH "Precompile the headers most sources include" ON)
# GCC 12 loses the system-header status of code it inlines from a precompiled header and then
# reports its own false positives inside libstdc++ (std::string's memcpy "out of bounds") that it
# keeps quiet without one; those stay warnings, not errors.
if(CW_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-error=array-bounds -Wno-error=stringop-overflow)
endif()
set(CW_PCH_STD <algorithm> <cmath> <functional> <memory> <string> <string_view> <vector>)
# The engine layer's own libraries take only the standard and fmt headers: their sources keep
# private helpers (a file-local Lerp) that the engine's headers would make ambiguous.
set(CW_PCH_PLATFORM ${CW_PCH_STD} <fmt/format.h>)
set(CW_PCH_ENGINE ${CW_PCH_STD} <fmt/format.h> <platform/core/engine.h> <platform/core/game_object.h>
    <platform/core/log.h>)

# One static library per source folder. Sources are globbed so adding a file needs no CMake edit.
# PCH: headers to precompile for it (when CW_PCH is on).
function(cw_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;PRIVATE_DEPS;PCH" ${ARGN})
  set(srcs)
  foreach(dir ${M_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    if(CW_PCH AND M_PCH)
      target_precompile_headers(${name} PRIVATE ${M_PCH})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# Every folder of tests/<a>/<b>/ becomes one GoogleTest executable test_<a>_<b>, linked with LIBS.
# SLOW test files go into test_<a>_<b>_slow instead (with the folder's helper sources), labelled
# `slow`, so `ctest -LE slow` is a quick local run while CI runs everything.
function(cw_test_dir dir name)
  cmake_parse_arguments(T "" "" "LIBS;SLOW" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  if(T_SLOW)
    set(slow_srcs)
    foreach(f ${T_SLOW})
      list(REMOVE_ITEM srcs ${dir}/${f})
      list(APPEND slow_srcs ${dir}/${f})
    endforeach()
    set(helpers ${srcs})
    list(FILTER helpers EXCLUDE REGEX "_test\\.cpp$")
    cw_add_test_executable(${name}_slow "${slow_srcs};${helpers}" "${T_LIBS}" slow)
  endif()
  cw_add_test_executable(${name} "${srcs}" "${T_LIBS}" "")
endfunction()

# The test executables share one precompiled header, built once by the first of them: they compile
# with the same flags and definitions, except those linking the backend or the app (whose
# definitions differ), which precompile their own.
function(cw_add_test_executable name srcs libs label)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${libs} cw_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  if(CW_PCH)
    get_property(pch_owner GLOBAL PROPERTY CW_TEST_PCH_OWNER)
    set(own_flags OFF)
    if("cw_app" IN_LIST libs OR "cw_backend" IN_LIST libs)
      set(own_flags ON)
    endif()
    if(NOT pch_owner OR own_flags)
      target_precompile_headers(${name} PRIVATE <gtest/gtest.h> ${CW_PCH_ENGINE})
      if(NOT pch_owner AND NOT own_flags)
        set_property(GLOBAL PROPERTY CW_TEST_PCH_OWNER ${name})
      endif()
    else()
      target_precompile_headers(${name} REUSE_FROM ${pch_owner})
    endif()
  endif()
  set(props TIMEOUT 300)
  if(label)
    list(APPEND props LABELS ${label})
  endif()
  # LeakSanitizer's thread-stopping pass at exit now and then crashes in a process that opened a
  # software-GL window (the driver's own threads), failing a test that passed: the window tests run
  # under AddressSanitizer and UndefinedBehaviorSanitizer without the leak check.
  if(CW_SANITIZE AND ("cw_backend" IN_LIST libs OR "cw_app" IN_LIST libs))
    list(APPEND props ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  # NO_PRETTY_VALUES: parameterised tests are named by index, not by their raw parameter bytes.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ${props}
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
