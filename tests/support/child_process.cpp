/*
 * Starts a program with its own arguments, environment and output files, then follows it by
 * polling until its exit code is known. Wait is the one place that collects the child, and it
 * keeps the code in exit_code_; Running and Stop both go through it, so they can be called in any
 * order and after the end. The object keeps no lock, so calls from several threads need one
 * outside.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/folders.h"

extern char** environ;

namespace coral::test {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr auto kPoliteEnd = std::chrono::seconds(5);
constexpr int kSignalBase = 128;

// Folds both kinds of end into one number: an exit with 3 gives 3, an end by SIGKILL (9) gives 128
// + 9 = 137.
int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return kSignalBase + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& output, const std::filesystem::path& errors,
                           const std::map<std::string, std::string>& environment) {
  std::vector<std::string> texts = StartWords(program);
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  // argv points into the strings of `texts`, which must not grow or change from here until the
  // program is started.
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable(*entry);
    // A variable named in `environment` is left out here, even when its new value is empty; the
    // loop below then adds back only those with a value. This way no name stands twice.
    if (!environment.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
  }
  for (const auto& [name, value] : environment) {
    if (!value.empty()) variables.push_back(name + "=" + value);
  }
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int failure = posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number rather than setting errno.
  if (failure != 0) throw std::runtime_error("cannot start " + program.string() + ": " + std::strerror(failure));
}

// NOLINTNEXTLINE(bugprone-exception-escape): a child that cannot be waited for ends the run, not left running
ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Running() { return !Wait(std::chrono::milliseconds(0)); }

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!exit_code_) {
    int status = 0;
    const pid_t ended = waitpid(id_, &status, WNOHANG);
    if (ended == id_) {
      // The system hands out a child's status once; a second waitpid would fail, so the kept code
      // answers later calls.
      exit_code_ = ExitCodeOf(status);
    } else if (ended < 0 && errno != EINTR) {
      throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    } else if (std::chrono::steady_clock::now() >= end) {
      // The time is checked after waitpid, so a timeout of 0 still looks once.
      break;
    } else {
      std::this_thread::sleep_for(kPollInterval);
    }
  }
  return exit_code_;
}

void ChildProcess::Stop() {
  // An id of -1 given to kill would signal every process the user may reach, and the id of a
  // collected child may already belong to another program.
  if (id_ <= 0 || exit_code_) return;
  kill(id_, SIGTERM);
  if (Wait(kPoliteEnd)) return;
  kill(id_, SIGKILL);
  // Collects the killed child, which would otherwise stay as a zombie.
  Wait(kPoliteEnd);
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace coral::test
