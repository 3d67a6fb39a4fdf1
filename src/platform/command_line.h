// The command line of every program: "--name value" options, plain arguments, --help, and the exit codes.
//
//   int main(int argc, char** argv) {
//     return RunProgram({.name = "coral", .summary = "...", .options = {kConfigOption, kLogLevelOption}}, argc, argv,
//     Run);
//   }
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.h"

namespace coral {

struct ProgramOption {
  // Without the dashes.
  std::string_view name;
  // What the help calls the value; empty for an option that takes none.
  std::string_view value_name;
  std::string_view help;
};

inline constexpr ProgramOption kConfigOption{"config", "FILE", "read the settings from this JSON file"};
// RunProgram applies this one itself.
inline constexpr ProgramOption kLogLevelOption{"log-level", "LEVEL", "debug, info (the default), warn or error"};

struct ProgramUsage {
  std::string_view name;
  std::string_view summary;
  std::vector<ProgramOption> options;
  // The names of the plain arguments. One in square brackets may be left out; a last one with "..." may be repeated.
  std::vector<std::string_view> arguments;
};

// Whatever is wrong with the words throws UsageError.
class CommandLine {
 public:
  CommandLine(const ProgramUsage& usage, const std::vector<std::string>& words);

  bool Has(std::string_view option) const { return options_.contains(option); }
  std::optional<std::string> Get(std::string_view option) const;
  int GetInt(std::string_view option, int fallback, int min, int max) const;
  // `count` whole numbers from `min` to `max` between separators, as "2400x1080" or "0,80,0,0"; none without the
  // option. `form` shows the user the shape of the value.
  std::optional<std::vector<int>> GetInts(std::string_view option, size_t count, char separator, int min, int max,
                                          std::string_view form) const;
  // The folder that the option names, or else `fallback`, made when it is missing: a folder the program keeps its files
  // in. One that is empty, a file, below a file, or that cannot be made or written to is a UsageError that says which.
  std::filesystem::path GetFolder(std::string_view option, const std::filesystem::path& fallback) const;
  const std::vector<std::string>& Arguments() const { return arguments_; }
  // From the file that --config names; the defaults without one.
  Settings LoadSettings() const;

 private:
  std::map<std::string, std::string, std::less<>> options_;
  std::vector<std::string> arguments_;
};

// Answers --help, or else calls `run` and returns its exit code. An exception gets one line on standard error and the
// exit code 2 for a UsageError, 1 for any other.
int RunProgram(const ProgramUsage& usage, int argc, const char* const* argv,
               const std::function<int(const CommandLine&)>& run);

}  // namespace coral
