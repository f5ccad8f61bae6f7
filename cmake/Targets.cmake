# Sources are globbed so that adding a file never means editing a list.

# A library made of every .cpp under the given folders; header-only until one exists.
function(add_code_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest executable for a top-level folder of tests/.
function(add_test_suite name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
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
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
endfunction()

# One Google Benchmark executable per file under bench/.
function(add_benchmark file)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  get_filename_component(stem ${file} NAME_WE)
  add_executable(bench_${stem} ${file})
  target_link_libraries(bench_${stem} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
endfunction()
