# The few kinds of target the project has. A folder's sources are found, never listed.

# Sets `out` to the sources and headers at any depth below `folder`, less those in the EXCEPT folders.
function(coral_sources out folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCEPT")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  foreach(except IN LISTS arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/${except}/")
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A target that only precompiles headers, for others to reuse.
function(coral_precompile name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant>
    <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
coral_precompile(coral_common_headers ${common_headers})
if(CORAL_TESTS)
  coral_precompile(coral_test_headers ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)
  target_link_libraries(coral_test_headers PRIVATE GTest::gtest GTest::gmock)
endif()

# Static, as shipped. The sanitizers' checks make every program that holds the whole client half a gigabyte, so that
# build shares the layers between its programs as shared libraries instead.
set(CORAL_LIBRARY_KIND STATIC CACHE STRING "How our libraries are built: STATIC or SHARED")
set_property(CACHE CORAL_LIBRARY_KIND PROPERTY STRINGS STATIC SHARED)

# A batched build (CMAKE_UNITY_BUILD) compiles the sources named here, full paths, each alone, outside the batches:
# the mutation run compiles a changed copy of one source with that source's own command and links it in the place of
# that source's object in its library, which a batch would hold together with its neighbours.
set(CORAL_UNBATCHED "" CACHE STRING "Sources that a batched build compiles each alone")

# A library's batches: its sources in order, eight a batch, numbered. A source taken out for the mutation run keeps its
# place, so that every other batch holds the sources that it always holds: sources that never shared a batch could
# give one name to two helpers of their own.
function(coral_batches name sources)
  set(at 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    math(EXPR batch "${at} / 8")
    math(EXPR at "${at} + 1")
    if(source IN_LIST CORAL_UNBATCHED)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    else()
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${batch})
    endif()
  endforeach()
  set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# coral_library(name folder [USES our libraries] [PRIVATE outside libraries] [EXCEPT subfolders])
function(coral_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATE;EXCEPT")
  coral_sources(sources ${folder} EXCEPT ${arg_EXCEPT})
  add_library(${name} ${CORAL_LIBRARY_KIND} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  if(CMAKE_UNITY_BUILD)
    coral_batches(${name} "${sources};${PROJECT_BINARY_DIR}/empty.cpp")
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM coral_common_headers)
endfunction()

# coral_program(name main.cpp libraries...)
function(coral_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# coral_tests(folder [USES libraries] [EXCEPT subfolders]): the tests in tests/<folder> become the program
# <folder>_test, with the folder as their ctest label. The suites RealKeyring and RealPrograms need a service or a
# display that a wrapper starts, and so are left to that wrapper's own ctest test; they are named one by one, as a
# pattern would leave out other suites too.
function(coral_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXCEPT")
  coral_sources(sources ${PROJECT_SOURCE_DIR}/tests/${folder} EXCEPT ${arg_EXCEPT})
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name ${folder}_test)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE coral_test_main ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM coral_test_headers)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES TEST_FILTER "-RealKeyring.*:RealPrograms.*:DeadPath.*"
                       PROPERTIES LABELS ${folder})
endfunction()
