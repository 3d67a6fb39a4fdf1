/*
 * Runs a program from its words: RunProgram parses them into a CommandLine, sets the log level,
 * calls the program's own function and turns exceptions into exit codes. Parsing checks option
 * names and the number of arguments, while the getters check values only when the program asks for
 * them. Both report mistakes as UsageError.
 */
#include "platform/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iomanip>
#include <iostream>

#include "base/log.h"
#include "base/text.h"

namespace coral {
namespace {

constexpr int kFailureExitCode = 1;
constexpr int kUsageExitCode = 2;
constexpr int kHelpColumn = 22;

void CheckArgumentCount(const ProgramUsage& usage, const std::vector<std::string>& arguments) {
  const std::vector<std::string_view>& names = usage.arguments;
  // Only the first unfilled name is looked at, so optional ones in brackets must come last. With
  // IN and OUT declared and one argument given, OUT is reported missing.
  if (arguments.size() < names.size() && !names[arguments.size()].starts_with('[')) {
    throw UsageError(Format("{0} is missing (see --help)", names[arguments.size()]));
  }
  // A last name containing "..." takes any number of further arguments.
  if (arguments.size() > names.size() && (names.empty() || !Contains(names.back(), "..."))) {
    throw UsageError(Format("unexpected argument {0} (see --help)", arguments[names.size()]));
  }
}

void PrintHelp(const ProgramUsage& usage) {
  std::cout << "Usage: " << usage.name << " [options]";
  for (const std::string_view argument : usage.arguments) std::cout << ' ' << argument;
  std::cout << "\n\n" << usage.summary << "\n\nOptions:\n";
  std::vector<ProgramOption> options = usage.options;
  options.push_back({"help", "", "show this text"});
  for (const ProgramOption& option : options) {
    std::cout << "  " << std::left << std::setw(kHelpColumn) << Format("--{0} {1} ", option.name, option.value_name)
              << option.help << '\n';
  }
}

log::Level LogLevelNamed(std::string_view name) {
  constexpr std::array<std::string_view, 4> kNames = {"debug", "info", "warn", "error"};
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) throw UsageError("--log-level must be debug, info, warn or error");
  // The position is the level, so the names must keep the order of log::Level: warn gives 2.
  return static_cast<log::Level>(found - kNames.begin());
}

}  // namespace

CommandLine::CommandLine(const ProgramUsage& usage, const std::vector<std::string>& words) {
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (!word->starts_with("--")) {
      arguments_.push_back(*word);
      continue;
    }
    // Without an equals sign this is the word's length, so the name is all that follows the
    // dashes. In --port=80 it is 6, which gives the name port and the value 80.
    const size_t equals = std::min(word->find('='), word->size());
    const std::string name = word->substr(2, equals - 2);
    const auto option = std::ranges::find(usage.options, name, &ProgramOption::name);
    if (option == usage.options.end()) throw UsageError(Format("unknown option --{0} (see --help)", name));
    if (option->value_name.empty()) {
      if (equals < word->size()) throw UsageError(Format("--{0} takes no value", name));
      options_[name] = "";
    } else if (equals < word->size()) {
      options_[name] = word->substr(equals + 1);
    } else {
      // Takes the next word whatever it looks like, even one with dashes, and moves the loop past
      // it. A repeated option keeps its last value.
      if (++word == words.end()) throw UsageError(Format("--{0} needs a value", name));
      options_[name] = *word;
    }
  }
  CheckArgumentCount(usage, arguments_);
}

std::optional<std::string> CommandLine::Get(std::string_view option) const {
  const auto found = options_.find(option);
  if (found == options_.end()) return std::nullopt;
  return found->second;
}

// The fallback is returned as it is, without the range check.
int CommandLine::GetInt(std::string_view option, int fallback, int min, int max) const {
  const std::optional<std::string> text = Get(option);
  if (!text) return fallback;
  const std::optional<int32_t> number = ParseInt(*text);
  if (!number || *number < min || *number > max) {
    throw UsageError(Format("--{0} must be a whole number from {1} to {2}", option, min, max));
  }
  return *number;
}

std::optional<std::vector<int>> CommandLine::GetInts(std::string_view option, size_t count, char separator, int min,
                                                     int max, std::string_view form) const {
  const std::optional<std::string> text = Get(option);
  if (!text) return std::nullopt;
  const std::vector<std::string> parts = Split(*text, separator);
  std::vector<int> numbers;
  for (const std::string& part : parts) {
    const std::optional<int32_t> number = ParseInt(part);
    if (!number || *number < min || *number > max) break;
    numbers.push_back(*number);
  }
  // Both sizes matter. For two numbers split at x, 1x2xz has two good numbers but three parts, and
  // 640xabc has two parts but one good number.
  if (parts.size() != count || numbers.size() != count) {
    throw UsageError(Format("--{0} must be {1}, whole numbers from {2} to {3}", option, form, min, max));
  }
  return numbers;
}

// Climbs to the nearest existing ancestor, creates what is missing below it, then tries a file
// there. The folder is therefore made as a side effect, and is returned as given, not in its
// absolute form.
std::filesystem::path CommandLine::GetFolder(std::string_view option, const std::filesystem::path& fallback) const {
  namespace fs = std::filesystem;
  const std::optional<std::string> given = Get(option);
  fs::path folder = given ? fs::path(*given) : fallback;
  if (folder.empty()) throw UsageError(Format("--{0} must name a folder", option));
  const auto wrong = [&](std::string_view what) {
    return UsageError(Format("--{0} {1}: {2}", option, folder.string(), what));
  };
  // The nearest part of the path that is there must be a folder.
  std::error_code error;
  const fs::path whole = fs::absolute(folder, error);
  for (fs::path part = whole; !error && !part.empty(); part = part.parent_path()) {
    // Below a file the status is an error, which counts as missing.
    std::error_code missing;
    if (const fs::file_status status = fs::status(part, missing); fs::exists(status)) {
      if (fs::is_directory(status)) break;
      // For /data/a.txt/out the climb stops at a.txt and the message names it, which is clearer
      // than the error from creating the folder.
      throw wrong(part == whole ? std::string("it is a file, not a folder")
                                : Format("{0} is a file, not a folder", part.string()));
    }
    // The root is its own parent, so without this the loop would not end.
    if (part == part.parent_path()) break;
  }
  error.clear();
  fs::create_directories(folder, error);
  if (error) throw wrong(Format("cannot make it: {0}", error.message()));
  // Whether files can be made in it, by making one: permissions alone do not tell, for a read-only disk or a superuser.
  std::string probe = (folder / ".write-check-XXXXXX").string();
  // Writes the chosen name into probe, which unlink needs below.
  const int descriptor = mkostemp(probe.data(), O_CLOEXEC);
  if (descriptor < 0) throw wrong(Format("cannot write in it: {0}", std::strerror(errno)));
  close(descriptor);
  unlink(probe.c_str());
  return folder;
}

Settings CommandLine::LoadSettings() const {
  const std::optional<std::string> file = Get(kConfigOption.name);
  return file ? Settings::Load(*file) : Settings();
}

int RunProgram(const ProgramUsage& usage, int argc, const char* const* argv,
               const std::function<int(const CommandLine&)>& run) {
  // Skips the program's name; with an argc of 0 the range is simply empty.
  const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  // Looked for before parsing, so help is shown even beside words that would be refused.
  if (std::ranges::count(words, "--help") > 0) {
    PrintHelp(usage);
    return 0;
  }
  try {
    const CommandLine command_line(usage, words);
    if (const auto level = command_line.Get(kLogLevelOption.name)) log::SetLevel(LogLevelNamed(*level));
    return run(command_line);
  } catch (const std::exception& error) {
    std::cerr << usage.name << ": " << error.what() << '\n';
    // Usage errors give 2 and other standard exceptions 1, so a script can tell a wrong call from
    // a failed run.
    return dynamic_cast<const UsageError*>(&error) ? kUsageExitCode : kFailureExitCode;
  }
}

}  // namespace coral
