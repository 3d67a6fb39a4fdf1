/*
 * Pins down how a command line is parsed, how typed values are taken from it and how a program's
 * outcome becomes an exit code. A usage description drives it all: constructing the command line
 * against it refuses unknown options and wrong argument counts, while the getters check a value's
 * form and range when asked. Both report a wrong input by throwing a usage error, whose exact text
 * is compared here because it is what the user sees. The program runner sits on top, turning those
 * errors and others into one line and a code.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/log.h"
#include "tests/support/folders.h"

namespace coral::test {
namespace {

namespace fs = std::filesystem;

const ProgramUsage kUsage{.name = "coral", .options = {{"data-dir", "DIR", "keep files here"}}};

// The check of a folder makes it, and leaves nothing in it; without the option the fallback is the folder.
TEST(CommandLine, AFolderOptionMakesTheFolderAndLeavesItEmpty) {
  const TempFolder temp;
  const fs::path given = temp.Path() / "new" / "data";
  EXPECT_EQ(CommandLine(kUsage, {"--data-dir", given.string()}).GetFolder("data-dir", temp.Path() / "unused"), given);
  EXPECT_TRUE(fs::is_directory(given));
  EXPECT_TRUE(fs::is_empty(given));
  // A fallback that is not needed is not made either.
  EXPECT_FALSE(fs::exists(temp.Path() / "unused"));

  const fs::path fallback = temp.Path() / "fallback";
  EXPECT_EQ(CommandLine(kUsage, {}).GetFolder("data-dir", fallback), fallback);
  EXPECT_TRUE(fs::is_empty(fallback));
}

// Sizes and insets: exactly so many whole numbers within their range, or one line that says the form.
TEST(CommandLine, SeveralNumbersInOneOptionAreAllThereAndInRangeOrRefused) {
  const ProgramUsage usage{.name = "coral", .options = {{"window", "WIDTHxHEIGHT", "the window's size"}}};
  const auto get = [&](const std::string& value) {
    // Two numbers parted by 'x', each from 1 to 10000; the last argument is only the form quoted
    // in the error.
    return CommandLine(usage, {"--window", value}).GetInts("window", 2, 'x', 1, 10000, "WIDTHxHEIGHT");
  };
  EXPECT_EQ(get("2400x1080"), (std::vector<int>{2400, 1080}));
  EXPECT_EQ(get("1x10000"), (std::vector<int>{1, 10000}));
  // An absent option gives no value, and is not an error as an empty one is.
  EXPECT_EQ(CommandLine(usage, {}).GetInts("window", 2, 'x', 1, 10000, "WIDTHxHEIGHT"), std::nullopt);
  for (const char* bad : {"2400", "2400x", "x1080", "2400x1080x3", "0x1080", "2400x10001", "wide x tall", ""}) {
    SCOPED_TRACE(bad);
    try {
      get(bad);
      // Reached only if nothing was thrown; it does not end the test, so the remaining cases still
      // run.
      ADD_FAILURE() << "taken";
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), "--window must be WIDTHxHEIGHT, whole numbers from 1 to 10000");
    }
  }
}

// The words of a command line: each rule of an option's value and of the plain arguments' count, and the one line a
// wrong command line gets.
TEST(CommandLine, OptionsAndArgumentsAreReadOrRefusedWithTheirReason) {
  // An option with an empty placeholder is a flag that takes no value. Brackets mark an argument
  // that may be left out, and the dots let it repeat, so INPUT alone is enough and three words are
  // fine too.
  const ProgramUsage usage{.name = "tool",
                           .options = {{"out", "FILE", "where"}, {"quiet", "", "say less"}},
                           .arguments = {"INPUT", "[MORE...]"}};
  const CommandLine both(usage, {"--out=a=b", "in", "--quiet", "x", "y"});
  EXPECT_EQ(both.Get("out"), "a=b") << "the value runs from the first =";
  EXPECT_TRUE(both.Has("quiet"));
  EXPECT_EQ(both.Get("quiet"), "");
  EXPECT_EQ(both.Arguments(), (std::vector<std::string>{"in", "x", "y"}));
  // "--quiet" is used up as the value of --out, which leaves "in" as the one argument and the flag
  // unset.
  const CommandLine spaced(usage, {"--out", "--quiet", "in"});
  EXPECT_EQ(spaced.Get("out"), "--quiet") << "the next word is the value, whatever it looks like";
  EXPECT_FALSE(spaced.Has("quiet"));
  // An empty value counts as given, and so differs from the nullopt of an option left out.
  EXPECT_EQ(CommandLine(usage, {"--out=", "in"}).Get("out"), "");
  EXPECT_EQ(CommandLine(usage, {"in"}).Get("out"), std::nullopt);

  const ProgramUsage fixed{.name = "tool", .arguments = {"A", "B"}};
  const ProgramUsage optional{.name = "tool", .arguments = {"A", "[B]"}};
  const ProgramUsage none{.name = "tool"};
  struct Case {
    const ProgramUsage* usage;
    std::vector<std::string> words;
    const char* error;
  };
  // A flag refuses even the empty value of "--quiet=", since the = alone makes it a value. "--out"
  // fails as the last word because no word follows to be its value.
  const Case cases[] = {
      {&usage, {"--nope", "in"}, "unknown option --nope (see --help)"},
      {&usage, {"--nope=1", "in"}, "unknown option --nope (see --help)"},
      {&usage, {"--quiet=1", "in"}, "--quiet takes no value"},
      {&usage, {"--quiet=", "in"}, "--quiet takes no value"},
      {&usage, {"in", "--out"}, "--out needs a value"},
      {&usage, {}, "INPUT is missing (see --help)"},
      {&fixed, {"a"}, "B is missing (see --help)"},
      {&fixed, {"a", "b", "c"}, "unexpected argument c (see --help)"},
      {&optional, {"a", "b", "c"}, "unexpected argument c (see --help)"},
      {&none, {"a"}, "unexpected argument a (see --help)"},
  };
  for (const Case& wrong : cases) {
    SCOPED_TRACE(testing::PrintToString(wrong.words));
    try {
      // The constructor itself must throw; no getter is called before the failure is expected.
      const CommandLine taken(*wrong.usage, wrong.words);
      ADD_FAILURE() << "taken, with " << taken.Arguments().size() << " arguments";
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), wrong.error);
    }
  }
  // The accepted counterparts of the refusals above, at the exact count, without the optional
  // argument and with none.
  EXPECT_EQ(CommandLine(fixed, {"a", "b"}).Arguments().size(), 2u);
  EXPECT_EQ(CommandLine(optional, {"a"}).Arguments().size(), 1u);
  EXPECT_TRUE(CommandLine(none, {}).Arguments().empty());
}

// A whole number from its range, at both ends and one past them; the fallback only when the option is not given.
TEST(CommandLine, AWholeNumberOptionIsTakenWithinItsRange) {
  const ProgramUsage usage{.name = "tool", .options = {{"port", "N", "the port"}}};
  const auto get = [&](const std::string& value) {
    return CommandLine(usage, {"--port", value}).GetInt("port", 7, 1, 65535);
  };
  EXPECT_EQ(CommandLine(usage, {}).GetInt("port", 7, 1, 65535), 7);
  EXPECT_EQ(get("1"), 1);
  EXPECT_EQ(get("65535"), 65535);
  // 0 and 65536 lie one past each end. "-1" is read as the value and refused for its range, not
  // taken for an option, and "8080x" shows that digits followed by anything else are no number.
  for (const char* bad : {"0", "65536", "-1", "8080x", ""}) {
    SCOPED_TRACE(bad);
    try {
      get(bad);
      ADD_FAILURE() << "taken";
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), "--port must be a whole number from 1 to 65535");
    }
  }
}

// A folder option that names a file, or a path below a file, or nothing at all, is refused with what is wrong.
TEST(CommandLine, AFolderOptionRefusesAFileAndAPathBelowOne) {
  const TempFolder temp;
  const fs::path file = temp.Path() / "file";
  std::ofstream(file) << "x";
  // Gives the refusal's text, or "taken" when the folder was accepted, so that both outcomes can
  // be compared as strings.
  const auto refusal = [&](const std::vector<std::string>& words, const fs::path& fallback) -> std::string {
    try {
      CommandLine(kUsage, words).GetFolder("data-dir", fallback);
    } catch (const UsageError& error) {
      return error.what();
    }
    return "taken";
  };
  EXPECT_EQ(refusal({"--data-dir", file.string()}, {}), "--data-dir " + file.string() + ": it is a file, not a folder");
  // The message names the part of the path that is in the way: for file/a/b that is the file
  // itself, not the missing folders below it.
  EXPECT_EQ(refusal({"--data-dir", (file / "a" / "b").string()}, {}),
            "--data-dir " + (file / "a" / "b").string() + ": " + file.string() + " is a file, not a folder");
  EXPECT_EQ(refusal({}, {}), "--data-dir must name a folder");
  // An empty value is refused although the fallback is a usable folder: the fallback stands in
  // only for an option that is absent.
  EXPECT_EQ(refusal({"--data-dir="}, temp.Path()), "--data-dir must name a folder");
  // This folder exists but takes no new files, so it is refused only if writing is really tried.
  // Just the start is compared, which leaves the reason's wording open.
  EXPECT_TRUE(refusal({"--data-dir", "/proc/self"}, {}).starts_with("--data-dir /proc/self: cannot write in it: "))
      << "not even for the superuser";

  // Listing the folder opens a descriptor of its own, which is counted both before and after and
  // so cancels out.
  const auto open_descriptors = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  const auto before = open_descriptors();
  // Five rounds, so that a descriptor left open by each would show as a difference of five.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(refusal({"--data-dir", temp.Path().string()}, {}), "taken");
  EXPECT_EQ(open_descriptors(), before) << "the check leaves no file open";
}

// The exit codes: the program's own, 0 for --help wherever it stands, 2 for a wrong command line and 1 for any other
// failure, with one line on standard error that names the program.
TEST(CommandLine, RunProgramAnswersHelpAndTurnsFailuresIntoExitCodes) {
  const ProgramUsage usage{
      .name = "tool", .summary = "Does one thing.", .options = {{"out", "FILE", "where"}, kLogLevelOption}};
  const auto run = [&](std::vector<const char*> words, const std::function<int(const CommandLine&)>& body) {
    // The program's name takes the place of argv[0]; the words are a copy, so the insertion stays
    // in here.
    words.insert(words.begin(), "tool");
    return RunProgram(usage, static_cast<int>(words.size()), words.data(), body);
  };
  int calls = 0;
  // Returns 5 or 0 by the option, to show that the body's own result is passed on, and counts its
  // runs to show when it is not reached.
  const auto counted = [&](const CommandLine& line) {
    ++calls;
    return line.Has("out") ? 5 : 0;
  };
  EXPECT_EQ(run({"--out", "x"}, counted), 5);
  EXPECT_EQ(calls, 1);

  testing::internal::CaptureStdout();
  // Help wins even though the unknown option before it would be refused by itself.
  EXPECT_EQ(run({"--nope", "--help"}, counted), 0);
  const std::string help = testing::internal::GetCapturedStdout();
  EXPECT_EQ(calls, 1) << "help runs nothing";
  EXPECT_TRUE(help.starts_with("Usage: tool [options]\n\nDoes one thing.\n\nOptions:\n")) << help;
  EXPECT_NE(help.find("  --out FILE            where\n"), std::string::npos) << help;
  // The option is listed though the usage does not declare it. Descriptions start after 24
  // characters: here 2 + 6 + 16, and for --out 2 + 10 + 12.
  EXPECT_NE(help.find("  --help                show this text\n"), std::string::npos) << help;

  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"--nope"}, counted), 2);
  EXPECT_EQ(run({"--log-level", "loud"}, counted), 2);
  EXPECT_EQ(run({"--log-level="}, counted), 2);
  // Any exception other than a usage error gives 1 and not 2, with its text after the program's
  // name.
  EXPECT_EQ(run({}, [](const CommandLine&) -> int { throw std::runtime_error("disk full"); }), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tool: unknown option --nope (see --help)\n"
            "tool: --log-level must be debug, info, warn or error\n"
            "tool: --log-level must be debug, info, warn or error\n"
            "tool: disk full\n");
  EXPECT_EQ(calls, 1);

  // One bit for each level, so the sum tells exactly which are on: with warn, 4 + 8 = 12. The body
  // sees the level already applied.
  const auto levels = [](const CommandLine&) {
    return (log::IsEnabled(log::Level::Debug) ? 1 : 0) + (log::IsEnabled(log::Level::Info) ? 2 : 0) +
           (log::IsEnabled(log::Level::Warn) ? 4 : 0) + (log::IsEnabled(log::Level::Error) ? 8 : 0);
  };
  EXPECT_EQ(run({"--log-level", "debug"}, levels), 15);
  EXPECT_EQ(run({"--log-level", "info"}, levels), 14);
  EXPECT_EQ(run({"--log-level", "warn"}, levels), 12);
  EXPECT_EQ(run({"--log-level", "error"}, levels), 8);
  // The level is shared by the whole process and outlasts the run, so the "error" set last must
  // not stay for later tests.
  log::SetLevel(log::Level::Info);
}

}  // namespace
}  // namespace coral::test
