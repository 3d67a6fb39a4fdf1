// coral: the game, in a window, against the servers that the settings name.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/client.h"
#include "platform/command_line.h"

namespace {

constexpr coral::ProgramOption kDataDirOption{"data-dir", "DIR",
                                              "keep downloads and preferences here (default: ~/.local/share/coral)"};

constexpr coral::ProgramOption kWindowOption{"window", "WIDTHxHEIGHT",
                                             "open the window at this size in pixels (default: 1280x720)"};
constexpr coral::ProgramOption kFullScreenOption{"full-screen", "", "fill the display; F11 toggles it in the game"};
constexpr coral::ProgramOption kSafeAreaOption{
    "safe-area", "LEFT,TOP,RIGHT,BOTTOM", "keep the game's buttons and targets out of these window edges, in pixels"};
constexpr int kLargestWindow = 16384;

std::filesystem::path DefaultDataFolder() {
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
    return std::filesystem::path(data_home) / "coral";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share/coral";
}

// The packaged files lie beside the program's folder, as the build lays them out.
std::filesystem::path PackagedFolder(const char* program) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
  const std::filesystem::path bin = error ? std::filesystem::absolute(program).parent_path() : self.parent_path();
  return bin.parent_path() / "packaged";
}

// Qt asks the session bus for desktop services; where there is none, the bus library starts one of its own that
// outlives the game until the display closes. Naming no usable bus keeps it from that; without a bus there is no
// keyring either, so sign-in secrets then last for the run only.
void KeepFromStartingASessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  if (runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error)) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace

int main(int argc, char** argv) {
  const coral::ProgramUsage usage{
      .name = "coral",
      .summary = "Plays Coral Gunner against the servers that the settings name.",
      .options = {coral::kConfigOption, kDataDirOption, kWindowOption, kFullScreenOption, kSafeAreaOption,
                  coral::kLogLevelOption},
  };
  return coral::RunProgram(usage, argc, argv, [&](const coral::CommandLine& line) {
    KeepFromStartingASessionBus();
    coral::ClientOptions options;
    options.settings = line.LoadSettings();
    options.data_folder = line.GetFolder(kDataDirOption.name, DefaultDataFolder());
    options.packaged_folder = PackagedFolder(argv[0]);
    if (const auto size = line.GetInts(kWindowOption.name, 2, 'x', 1, kLargestWindow, kWindowOption.value_name)) {
      options.window_width = (*size)[0];
      options.window_height = (*size)[1];
    }
    options.full_screen = line.Has(kFullScreenOption.name);
    if (const auto insets = line.GetInts(kSafeAreaOption.name, 4, ',', 0, kLargestWindow, kSafeAreaOption.value_name)) {
      std::ranges::copy(*insets, options.safe_area.begin());
    }
    coral::Client client(std::move(options));
    client.Run();
    return 0;
  });
}
