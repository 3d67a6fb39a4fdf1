// coral-start: the game signed in as a guest for one game group, straight into a scene, with no update and no login
// screen.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/client.h"
#include "engine/engine.h"
#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "tools/start/simulate_hall.h"

namespace {

constexpr coral::ProgramOption kGroupOption{"group", "N", "the game group to sign in for (default: 1, fishing)"};
constexpr coral::ProgramOption kDataDirOption{"data-dir", "DIR",
                                              "keep downloads and preferences here (default: ~/.local/share/coral)"};
constexpr coral::ProgramOption kContentOption{
    "content", "DIR", "the packed content, where the hall's archives lie (default: the build's content/ beside bin/)"};
constexpr int kFishingGroup = 1;
constexpr int kMaxGroup = 1'000'000;

}  // namespace

int main(int argc, char** argv) {
  const coral::ProgramUsage usage{
      .name = "coral-start",
      .summary =
          "Signs in as a guest for a game group and opens the game in the hall's scene, without the update "
          "and the login screen.",
      .options = {kGroupOption, kContentOption, coral::kConfigOption, kDataDirOption, coral::kLogLevelOption},
  };
  return coral::RunProgram(usage, argc, argv, [&](const coral::CommandLine& line) {
    const int group = line.GetInt("group", kFishingGroup, 1, kMaxGroup);
    // The update is skipped, so the hall's archives are read where the packer wrote them.
    const std::optional<std::string> given = line.Get("content");
    const std::filesystem::path content =
        given ? std::filesystem::path(*given) : coral::ProgramFolder().parent_path() / "content";
    std::error_code error;
    if (!std::filesystem::is_directory(content, error)) {
      const std::string text = "the packed content " + content.string() + " is not a folder (see --content)";
      if (given) throw coral::UsageError(text);
      throw std::runtime_error(text);
    }
    coral::ClientOptions options;
    options.settings = line.LoadSettings();
    options.data_folder = line.GetFolder(kDataDirOption.name, coral::DefaultDataFolder());
    // The packaged files lie beside the program's folder, as the build lays them out.
    options.packaged_folder = coral::ProgramFolder().parent_path() / "packaged";
    coral::Client client(std::move(options));
    coral::SimulateHall::StartIn(coral::SimulateHall::kScene, group, content);
    client.GetEngine().Run();
    return 0;
  });
}
