#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/folders.h"
#include "tests/support/test_log.h"

// The sanitizers ask the program for these by name.
extern "C" const char* __asan_default_options() { return "malloc_context_size=12:quarantine_size_mb=64"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Qt keeps the templates it compiles in one cache of the user's, which every build of the game on the machine would
  // share: a test would then load what another build's test compiled from other templates at the same names. Each
  // build keeps its own, and the programs that its tests start inherit it; the engine keeps a folder inside it for the
  // types its templates were compiled against.
  setenv("QML_DISK_CACHE_PATH", (coral::test::BuildFolder() / "qmlcache").c_str(), 0);
  coral::test::WatchLog();
  return RUN_ALL_TESTS();
}
