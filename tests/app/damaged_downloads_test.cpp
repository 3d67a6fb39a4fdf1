// Downloads that are damaged on the device between two starts of the game: each kind of downloaded file, cut short,
// with a few bytes changed, with a folder in its place, or deleted. The next start fetches again what it finds damaged,
// and the player reaches the lobby and a room with fish by taps, as after a good start.
#include <filesystem>
#include <fstream>
#include <string>

#include "base/format.h"
#include "content/update/asset_updater.h"
#include "framework/core/ui_types/login_ui.h"
#include "platform/files.h"
#include "room/scene/fish_spawn.h"
#include "sandbox/sandbox.h"
#include "tests/room/screens/room_flow.h"

namespace coral {
namespace {

namespace fs = std::filesystem;

// What was downloaded: the archives are named in the file list, each after its own digest.
enum class Download { FishArchive, Scripts, FileList, ConfigPackage };
enum class Damage { CutShort, BytesChanged, FolderInPlace, Deleted };

struct Case {
  Download download;
  Damage damage;
};

constexpr std::string_view kServedHall = "14/Hall/Android/";
constexpr std::string_view kServedPackage = "14/Table/Data/config.pkg";
constexpr size_t kChangedBytes = 4;

std::string NameOf(const Case& c) {
  static constexpr std::string_view kDownloads[] = {"FishArchive", "Scripts", "FileList", "ConfigPackage"};
  static constexpr std::string_view kDamages[] = {"CutShort", "BytesChanged", "FolderInPlace", "Deleted"};
  return Format("{0}{1}", kDownloads[static_cast<int>(c.download)], kDamages[static_cast<int>(c.damage)]);
}

void PrintTo(const Case& c, std::ostream* out) { *out << NameOf(c); }

void Spoil(const fs::path& file, Damage damage) {
  ASSERT_TRUE(fs::is_regular_file(file)) << file;
  const uintmax_t size = fs::file_size(file);
  ASSERT_GT(size, 2 * kChangedBytes);
  switch (damage) {
    case Damage::CutShort:
      fs::resize_file(file, size / 2);
      break;
    case Damage::BytesChanged: {
      std::string bytes = *ReadFile(file);
      for (size_t i = 0; i < kChangedBytes; ++i) bytes[size / 2 + i] = static_cast<char>(~bytes[size / 2 + i]);
      std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
      ASSERT_EQ(fs::file_size(file), size);
      break;
    }
    case Damage::FolderInPlace:
      fs::remove(file);
      fs::create_directory(file);
      std::ofstream(file / "stray") << "not an archive";
      break;
    case Damage::Deleted:
      fs::remove(file);
      break;
  }
}

class DamagedDownloads : public test::RoomFlow, public testing::WithParamInterface<Case> {
 public:
  fs::path Hall() const { return DataFolder() / "Hall"; }

  // The file that holds the archive of that name, as the list on the device gives it.
  std::string ArchiveFile(std::string_view name) const {
    const std::optional<std::string> list = ReadFile(Hall() / "ab_file_list.ftxt");
    if (!list) throw test::Stuck("there is no file list on the device");
    for (const FileNode& node : AssetUpdater::TextToBundleMap(*list, true).nodes) {
      if (node.file_path == name) return AssetUpdater::FileName(node);
    }
    throw test::Stuck(Format("the file list names no archive {0}", name));
  }

  // Where the download lies on the device, and where the content server serves it.
  std::pair<fs::path, std::string> Where(Download download) const {
    switch (download) {
      case Download::FishArchive: {
        const std::string file = ArchiveFile("fish");
        return {Hall() / file, std::string(kServedHall) + file};
      }
      case Download::Scripts: {
        const std::string file = ArchiveFile("lua");
        return {Hall() / file, std::string(kServedHall) + file};
      }
      case Download::FileList:
        return {Hall() / "ab_file_list.ftxt", std::string(kServedHall) + "ab_file_list.ftxt"};
      case Download::ConfigPackage:
        return {DataFolder() / "config.pkg", std::string(kServedPackage)};
    }
    throw test::Stuck("no such download");
  }
};

TEST_P(DamagedDownloads, AreFetchedAgainAndTheNextStartReachesARoomWithFish) {
  const Case damage = GetParam();
  Launch();
  AwaitScreen(enum_ui_type::LoginUI, 60);
  const auto [file, served] = Where(damage.download);
  Restart();
  Spoil(file, damage.damage);
  Server().Content().ClearReceived();

  EnterLobby();
  EnterRoom();
  Await("the fish", [&] { return !FishSpawn::Instance()->FishList().empty(); });
  // The file is whole again, as the server serves it.
  ASSERT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(ReadFile(file), Server().Content().Read(served));
  if (damage.download == Download::FishArchive || damage.download == Download::Scripts) {
    EXPECT_EQ(Server().Content().Received(file.filename().string()).size(), 1u);
    // Only what was damaged is fetched again.
    EXPECT_EQ(Server().Content().Received(".bundle").size(), 1u);
  }
}

constexpr Case kCases[] = {
    {Download::FishArchive, Damage::CutShort},
    {Download::FishArchive, Damage::BytesChanged},
    {Download::FishArchive, Damage::FolderInPlace},
    {Download::FishArchive, Damage::Deleted},
    {Download::Scripts, Damage::CutShort},
    {Download::Scripts, Damage::BytesChanged},
    {Download::Scripts, Damage::FolderInPlace},
    {Download::Scripts, Damage::Deleted},
    {Download::FileList, Damage::CutShort},
    {Download::FileList, Damage::BytesChanged},
    {Download::FileList, Damage::FolderInPlace},
    {Download::FileList, Damage::Deleted},
    {Download::ConfigPackage, Damage::CutShort},
    {Download::ConfigPackage, Damage::BytesChanged},
    {Download::ConfigPackage, Damage::FolderInPlace},
    {Download::ConfigPackage, Damage::Deleted},
};

INSTANTIATE_TEST_SUITE_P(EachKindAndDamage, DamagedDownloads, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace coral
