// A virtual X server of the benchmark's own on a free display, for the benchmarks that time drawing in a real window.
// It is ended by its process id when the program ends or is stopped from outside, and with it the helper programs
// that the benchmark names in `helper_pids`.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace coral::bench {

// Other programs of the benchmark's, to end with the server when the program is stopped from outside.
inline volatile sig_atomic_t helper_pids[2] = {0, 0};
inline volatile sig_atomic_t display_server_pid = 0;

inline void EndDisplayAndExit(int signal_number) {
  for (const sig_atomic_t pid : helper_pids) {
    if (pid > 0) kill(pid, SIGTERM);
  }
  if (display_server_pid > 0) kill(display_server_pid, SIGTERM);
  _exit(128 + signal_number);
}

class VirtualDisplay {
 public:
  static constexpr int kFirstDisplay = 90;
  static constexpr int kLastDisplay = 190;
  static constexpr auto kServerWait = std::chrono::seconds(10);

  VirtualDisplay(int width, int height) {
    for (int number = kFirstDisplay; number <= kLastDisplay; ++number) {
      if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
          std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
        continue;
      }
      const std::string display = ":" + std::to_string(number);
      const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      std::vector<std::string> args = {"Xvfb", display, "-screen", "0", screen, "-nolisten", "tcp"};
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) return;
      const auto deadline = std::chrono::steady_clock::now() + kServerWait;
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
      while (std::chrono::steady_clock::now() < deadline) {
        // The display is ours once its lock names our server: another program that found the same number free at
        // the same instant started a server there too, and only one of the two holds it; the other's socket would
        // be the winner's, which ends with the winner's run.
        if (std::filesystem::exists(socket) && HeldBy(lock, pid_)) {
          display_ = display;
          display_server_pid = pid_;
          signal(SIGTERM, EndDisplayAndExit);
          signal(SIGINT, EndDisplayAndExit);
          return;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
          pid_ = 0;
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      Stop();
    }
  }
  ~VirtualDisplay() { Stop(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Empty when no server could be started.
  const std::string& Name() const { return display_; }

 private:
  // Whether the server's lock file names `pid` (the X server writes its process id there as text).
  static bool HeldBy(const std::string& lock, pid_t pid) {
    std::ifstream file(lock);
    long holder = 0;
    return file >> holder && holder == pid;
  }

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    display_server_pid = 0;
  }

  pid_t pid_ = 0;
  std::string display_;
};

// Points this process's windows at the display, drawn by the basic render loop with no session bus (one started for
// this display would outlive the run). False, with the reason printed, when no server could be started.
inline bool DrawOn(const VirtualDisplay& display) {
  if (display.Name().empty()) {
    std::printf("no virtual X display could be started (is Xvfb installed?)\n");
    return false;
  }
  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("QSG_RENDER_LOOP", "basic", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  return true;
}

}  // namespace coral::bench
