# The libraries, all from Debian 12 (scripts/packages.txt lists their packages).

find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick Svg Multimedia)
# Bakes the engine's shaders at build time; its tool, qsb, runs on the building machine, also in a cross build.
find_package(Qt6 6.4 REQUIRED COMPONENTS ShaderTools)
find_package(Qt6Keychain REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
# Only the tests and benchmarks need these, so playing can go without them (scripts/test installs them).
find_package(GTest QUIET)
find_package(benchmark QUIET)
if(GTest_FOUND AND benchmark_FOUND)
  set(CORAL_TESTS ON)
else()
  set(CORAL_TESTS OFF)
  message(STATUS "The tests and benchmarks are left out: GoogleTest or Google Benchmark is missing")
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(qrencode REQUIRED IMPORTED_TARGET libqrencode)
