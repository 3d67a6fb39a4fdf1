/*
 * Keeps a record of the running test's log and judges it when the test ends. A gtest listener
 * redirects the log to Record at each start; at the end it takes the record, compares its errors
 * with the fragments the test declared, and prints the tail if the test failed.
 */
#include "tests/support/test_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <mutex>
#include <vector>

#include "base/log.h"

namespace coral::test {
namespace {

constexpr size_t kPrintedLogTail = 8000;

struct TestLog {
  std::string text;
  std::vector<std::string> errors;
  std::vector<std::string> expected;
  std::vector<std::string> allowed;
};

std::mutex mutex;
TestLog current;

void Record(log::Level level, std::string_view line) {
  const std::lock_guard lock(mutex);
  current.text.append(line).push_back('\n');
  if (level == log::Level::Error) current.errors.emplace_back(line);
}

void CheckErrors(const TestLog& log) {
  const auto contains = [](const std::string& text, const std::string& fragment) {
    return text.find(fragment) != std::string::npos;
  };
  // The first unexpected error fails the test and ends the loop, while each expectation that was
  // not met is reported below.
  for (const std::string& error : log.errors) {
    if (std::ranges::none_of(log.allowed, [&](const auto& fragment) { return contains(error, fragment); })) {
      ADD_FAILURE() << "unexpected error in the log: " << error;
      break;
    }
  }
  for (const std::string& fragment : log.expected) {
    if (std::ranges::none_of(log.errors, [&](const auto& error) { return contains(error, fragment); })) {
      ADD_FAILURE() << "no error in the log contains: " << fragment;
    }
  }
}

class LogWatcher final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    log::SetLevel(log::Level::Info);
    log::Redirect(Record);
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    log::Redirect({});
    // Leaves an empty record, so that no line or expectation passes to the next test.
    const TestLog log = std::exchange(current, {});
    CheckErrors(log);
    // CheckErrors has run by now, so a failure it added prints the log too. Of 10000 characters
    // the last 8000 are shown.
    if (test.result()->Failed()) {
      std::cout << "The end of the log:\n"
                << log.text.substr(log.text.size() - std::min(log.text.size(), kPrintedLogTail)) << std::flush;
    }
  }
};

}  // namespace

// The listeners take ownership of the watcher.
void WatchLog() { testing::UnitTest::GetInstance()->listeners().Append(new LogWatcher); }

void ExpectError(std::string_view fragment) {
  // An expected error must also be allowed, or CheckErrors would report it. AllowError locks the
  // same non-recursive mutex, so it runs before the lock here.
  AllowError(fragment);
  const std::lock_guard lock(mutex);
  current.expected.emplace_back(fragment);
}

void AllowError(std::string_view fragment) {
  const std::lock_guard lock(mutex);
  current.allowed.emplace_back(fragment);
}

std::string LoggedText() {
  const std::lock_guard lock(mutex);
  return current.text;
}

}  // namespace coral::test
