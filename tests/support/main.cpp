#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_log.h"

// The sanitizers ask the program for these by name.
extern "C" const char* __asan_default_options() { return "malloc_context_size=12:quarantine_size_mb=64"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  coral::test::WatchLog();
  return RUN_ALL_TESTS();
}
