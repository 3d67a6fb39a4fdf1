// The log while tests run: an error fails the test unless the test expected it, and a failed test prints its log.
#pragma once

#include <string>
#include <string_view>

namespace coral::test {

// Called once, by main.
void WatchLog();

// The test fails unless at least one error that contains `fragment` is logged; any number of them may be.
void ExpectError(std::string_view fragment);
// Such errors may be logged, or not.
void AllowError(std::string_view fragment);

// Everything the running test has logged so far, a line each. A test starts at the level Info.
std::string LoggedText();

}  // namespace coral::test
