# Sources are globbed so that adding a file never means editing a list.

include(CompiledAlone)

# Most of a unit's compile time goes to the headers it includes and the templates they instantiate,
# the same in every unit of a target. Batching a target's sources into a few combined units pays
# for that once per batch. A file that cannot share a batch is named, with the reason, in
# CompiledAlone.cmake; files with their own compile options or definitions are compiled alone
# anyway. COMBINE_SOURCES=OFF compiles every file alone again.
option(COMBINE_SOURCES "Compile each library's and test executable's sources in batches" ON)
set(COMBINE_SOURCES_BATCH_SIZE 16 CACHE STRING "Sources per combined unit")

# Headers that nearly every unit of a target reads, compiled once per target. They are named with
# angle brackets, so the generated header finds them through the include path and reads the same
# in every checkout. GCC before 13 does not carry a header's `#pragma GCC diagnostic` into a
# precompiled header: libstdc++'s own silencing of its std::string copies is lost, and optimized
# units then fail -Werror on false out-of-bounds reports. With that compiler the headers are read
# as they are by default (its precompiled header is also some 175 MB that every unit maps).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(precompile_default OFF)
else()
  set(precompile_default ON)
endif()
option(PRECOMPILE_COMMON_HEADERS "Precompile the headers every unit of a target reads" ${precompile_default})
set(STD_COMMON_HEADERS <algorithm> <cstdint> <functional> <memory> <optional> <string> <string_view>
                       <utility> <vector>)
set(ENGINE_COMMON_HEADERS ${STD_COMMON_HEADERS} <fmt/format.h> <engine/core/behaviour.h>
                          <engine/core/component_type.h> <engine/core/find.h> <engine/core/instantiate.h>
                          <engine/core/log.h> <engine/core/ref.h> <engine/core/scene_object.h>)
set(TEST_COMMON_HEADERS <gmock/gmock.h> <gtest/gtest.h>)
set(JSON_COMMON_HEADERS <nlohmann/json.hpp>)

# Batches the target's sources and precompiles the given headers for it.
function(speed_up_compiling target)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${COMBINE_SOURCES}
                                             UNITY_BUILD_BATCH_SIZE ${COMBINE_SOURCES_BATCH_SIZE})
  compile_alone_where_named(${target})
  if(ARG_HEADERS AND PRECOMPILE_COMMON_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  endif()
endfunction()

# A library made of every .cpp under the given folders; header-only until one exists.
function(add_code_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;HEADERS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    speed_up_compiling(${name} HEADERS ${ARG_HEADERS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest executable for a top-level folder of tests/; it precompiles the engine's common
# headers unless others are named.
function(add_test_suite name)
  cmake_parse_arguments(ARG "" "" "DEPS;HEADERS" ${ARGN})
  if(NOT ARG_HEADERS)
    set(ARG_HEADERS ${ENGINE_COMMON_HEADERS})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/${TEST_SUBDIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(deps ${ARG_DEPS} test_support)
  if(TEST_SUBDIR AND TARGET ${name}_${TEST_SUBDIR})
    # While one module is worked on alone, link only it (and the engine-free test helpers),
    # so unfinished modules do not block it.
    set(deps ${name}_${TEST_SUBDIR} test_support)
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${deps} GTest::gtest_main GTest::gmock)
  speed_up_compiling(${name}_tests HEADERS ${ARG_HEADERS} ${TEST_COMMON_HEADERS})
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
endfunction()

# One Google Benchmark executable per file under bench/.
function(add_benchmark file)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  get_filename_component(stem ${file} NAME_WE)
  add_executable(bench_${stem} ${file})
  target_link_libraries(bench_${stem} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
endfunction()
