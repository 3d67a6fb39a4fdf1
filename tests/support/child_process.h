// A program that a test starts and ends: its standard output and error go to files, and it is ended, by its own id,
// when the object goes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace coral::test {

class ChildProcess {
 public:
  // Starts the program with these arguments and the test's environment, changed by `environment` (an empty value
  // removes the variable). Throws when it cannot be started.
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& output, const std::filesystem::path& errors,
               const std::map<std::string, std::string>& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Ends the program if it still runs: politely first, then for good.
  // NOLINTNEXTLINE(bugprone-exception-escape): a child that cannot be waited for ends the run, not left running
  ~ChildProcess();

  pid_t Id() const { return id_; }
  bool Running();
  // Its exit code once it has ended by itself within the time, or nothing; a signal's end counts as 128 + the signal.
  std::optional<int> Wait(std::chrono::milliseconds timeout);
  void Stop();

 private:
  pid_t id_ = -1;
  std::optional<int> exit_code_;
};

// A whole file as it is now; empty when there is none.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace coral::test
