# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Qt needs -fPIC, and one precompiled header can only serve targets that agree on it.
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror)
# Records are filled with designated initialisers that name only the fields in use.
add_compile_options(-Wno-missing-field-initializers)
# Qt's keyword macros (signals, slots, emit) would clash with our own names.
add_compile_definitions(QT_NO_KEYWORDS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these inside the standard library's own strings, variants and vectors once it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
else()
  # Clang 14 still takes C++20's empty variadic macro arguments for an extension.
  add_compile_options(-Wno-gnu-zero-variadic-macro-arguments)
endif()

# The presets that build only to test compile each target's sources in batches, a file of several sources each
# (CMAKE_UNITY_BUILD): the headers that most sources share are read once a batch rather than once a source. A batch's
# sources are one unit, so no two sources of a target may give one name to two things of their own (their anonymous
# namespaces are one namespace there), and GCC takes each source's own classes for a header's, warning of every one that
# holds a type of the anonymous namespace.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

set(CORAL_SANITIZERS "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
if(CORAL_SANITIZERS)
  add_compile_options(-fsanitize=${CORAL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${CORAL_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout let every checkout on a machine share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()
