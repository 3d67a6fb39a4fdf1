// coral-sandbox: the stand-in servers, for playing the game.
#include <signal.h>

#include <iostream>

#include "platform/command_line.h"
#include "platform/files.h"
#include "sandbox/sandbox.h"

namespace coral::sandbox {
namespace {

// The help text below repeats this number, so change both together.
constexpr int kDefaultPort = 8000;
constexpr int kHighestPort = 65535;
// Four milliseconds, the longest the loop sleeps between two polls.
constexpr timespec kPollInterval{.tv_sec = 0, .tv_nsec = 4'000'000};

const ProgramUsage kUsage{
    .name = "coral-sandbox",
    .summary = "Stands in for Coral Gunner's web API, content server and game server, on the loopback only.",
    .options = {{"port", "N", "serve HTTP on this port (8000; 0 takes a free one)"},
                {"content", "DIR", "the content tree (content/ beside this program's folder)"},
                {"seed", "N", "repeat the same luck"},
                kConfigOption,
                kLogLevelOption},
    .arguments = {}};

// Without a seed option one is drawn at random, so the luck differs from run to run. Text messages
// are printed to the console, which is where a player finds the code.
Options ReadOptions(const CommandLine& command_line) {
  constexpr int kHighestSeed = std::numeric_limits<int>::max();
  return {
      .content_folder = command_line.Get("content").value_or(ProgramFolder().parent_path() / "content"),
      .port = command_line.GetInt("port", kDefaultPort, 0, kHighestPort),
      .settings = command_line.LoadSettings(),
      .seed = static_cast<uint64_t>(command_line.GetInt("seed", Random::Get().Range(0, kHighestSeed), 0, kHighestSeed)),
      .record_requests = false,
      .send_sms = [](const auto& phone,
                     const auto& code) { std::cout << "SMS to " << phone << ": " << code << std::endl; },
  };
}

// Polls until SIGINT or SIGTERM arrives. The wait answers a negative number when the interval runs
// out and the signal's number when one comes, which ends the loop. As the signal is taken this way
// and does not kill the process, the sandbox's destructor still runs.
int Run(const CommandLine& command_line) {
  // Blocked before any thread starts, so that these signals wait for the loop below.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // Threads inherit the mask of the thread that starts them, so this must stay ahead of the
  // Sandbox.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  Sandbox sandbox(ReadOptions(command_line));
  std::cout << "Listening on " << sandbox.Http().Origin() << std::endl;
  while (sigtimedwait(&stop_signals, nullptr, &kPollInterval) < 0) sandbox.Poll();
  return 0;
}

}  // namespace
}  // namespace coral::sandbox

int main(int argc, char** argv) { return coral::RunProgram(coral::sandbox::kUsage, argc, argv, coral::sandbox::Run); }
