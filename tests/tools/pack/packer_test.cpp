/*
 * Packs a small tree of assets and reads the output back through the archive, table and outline
 * readers. The fixture writes the sources; a test adds its own files or changes the settings,
 * calls Run, and looks at the resulting tree as a map from path to bytes. The tests cover
 * repeatable output, scrambling, removal of stale files, packing and copying chosen folders,
 * outlines cut from pictures, and the error for a source that cannot be packed.
 */
#include "tools/pack/packer.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <algorithm>
#include <map>
#include <numbers>
#include <optional>

#include "content/assets/archive_index.h"
#include "content/assets/scrambling.h"
#include "content/tables/config_package.h"
#include "engine/archive.h"
#include "engine/widgets/qt/pixel_effects.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

namespace fs = std::filesystem;

// Keys are paths relative to the folder, with forward slashes, so two trees in different places
// compare equal when their files and bytes do. Empty folders do not show.
std::map<std::string, std::string> TreeOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).generic_string()] = *ReadFile(entry);
  }
  return files;
}

// The constructor lays down the least that every test shares. Sources and settings_ must be
// changed before Run, which reads them as they are at the call; a second Run packs into whatever
// the first one left in the same folder.
class Packer : public testing::Test {
 protected:
  Packer() {
    // Two packages: Hall, with its sources in hall/, and Tiny, with its sources in games/Tiny/.
    Put("tables/HotUpdate.json",
        R"([{"Id": 1, "GameId": 1001, "NameEN": "Hall", "Url": "Hall/"},
            {"Id": 2, "GameId": 1002, "NameEN": "Tiny", "Url": "Tiny/"}])");
    Put("tables/Item.json", R"([{"Id": 1, "SubId": 0, "Name": "金币"}])");
    Put("builtin/UIPrefab/Canvas.qml", "import QtQuick\nItem {}\n");
    // The volume given here is what the first test reads back from btn1.volume.
    Put("builtin/AudioPrefab/btn1.sound", R"({"length": 0.05, "volume": 70, "voices": [{"wave": "sine"}]})");
    Put("kit/Coral/Kit/qmldir", "module Coral.Kit\n");
    Put("hall/UIPrefab/MainUI.qml", "import QtQuick\nItem {}\n");
    Put("hall/Lua/Main.lua", "function Update() end\n");
    Put("games/Tiny/Lua/Main.lua", "print('tiny')\n");
  }

  void Put(const std::string& path, const std::string& bytes) { WriteFileAtomically(assets_.Path() / path, bytes); }
  void Run(const fs::path& out) {
    Pack({.assets = assets_.Path(), .out = out, .rcc = CORAL_RCC, .settings = settings_});
  }

  test::TempFolder assets_;
  test::TempFolder out_;
  Settings settings_;
};

TEST_F(Packer, GivesTheSameBytesEachRunAndTheLayoutTheClientReads) {
  Run(out_.Path());
  // A fresh folder, so that the second run has to make each file itself and cannot pass on those
  // of the first.
  const test::TempFolder again;
  Run(again.Path());
  const auto tree = TreeOf(out_.Path());
  EXPECT_EQ(tree, TreeOf(again.Path()));

  // One for each table the fixture wrote, HotUpdate and Item.
  EXPECT_EQ(ReadConfigPackage(tree.at("content/14/Table/Data/config.pkg")).size(), 2u);
  const std::string list = tree.at("content/14/Hall/Android/ab_file_list.ftxt");
  EXPECT_TRUE(list.starts_with("#1.0.0.0#Android#Hall#"));
  // Every line names a file that is there, with its MD5 and length.
  int archives = 0;
  for (const auto& [path, bytes] : tree) {
    if (!path.starts_with("content/14/Hall/Android/") || !path.ends_with(".bundle")) continue;
    ++archives;
    // The prefix "content/14/Hall/Android/" is 24 characters long, and the name ends at the last
    // underscore: a path with "art/sea_" after the prefix gives "art/sea". The line in the list
    // has the name without the rest of the file name.
    const std::string name = path.substr(24, path.rfind('_') - 24);
    EXPECT_NE(list.find(name + "|" + Md5Hex(bytes) + "|" + std::to_string(bytes.size()) + "\n"), std::string::npos)
        << path;
    EXPECT_TRUE(bytes.starts_with(settings_.archive_marker));
  }
  // uiprefab, lua, the manifest and the map.
  EXPECT_EQ(archives, 4);
  EXPECT_TRUE(tree.contains("packaged/Tiny/ab_file_list.ftxt"));

  // The built-in resources are a sealed archive with the kit and the synthesised sound beside its volume.
  const ArchivePtr built_in = Archive::Open(tree.at("packaged/builtin.res"), "/packer_test");
  // A fatal check, since the lines below dereference the archive.
  ASSERT_TRUE(built_in);
  // The source folders "kit" and "builtin" are not part of the paths inside the archive.
  EXPECT_TRUE(built_in->Find("Coral/Kit/qmldir"));
  EXPECT_TRUE(built_in->Read("AudioPrefab/btn1.wav").value_or("").starts_with("RIFF"));
  EXPECT_EQ(built_in->Read("AudioPrefab/btn1.volume"), "70");
  // The recipe is replaced by the sound and volume made from it.
  EXPECT_FALSE(built_in->Find("AudioPrefab/btn1.sound"));
}

TEST_F(Packer, ScramblesScriptsWithTheScriptKeyAndArchivesWithTheArchiveKey) {
  settings_.archive_key = 0x33;
  settings_.archive_marker = "ABCDE";
  settings_.script_key = "qwerty";
  Run(out_.Path());
  const auto tree = TreeOf(out_.Path());
  for (const auto& [path, bytes] : tree) {
    if (!path.starts_with("content/14/Hall/Android/lua_")) continue;
    // Takes off the marker, five characters here. It stands in front of the scrambled bytes and is
    // not scrambled itself.
    std::string sealed = bytes.substr(5);
    ASSERT_TRUE(bytes.starts_with("ABCDE"));
    // XOR with the same key undoes itself: 0x50 becomes 0x63 with 0x33, and 0x63 becomes 0x50
    // again.
    for (char& byte : sealed) byte = static_cast<char>(static_cast<uint8_t>(byte) ^ 0x33);
    const ArchivePtr lua = Archive::Open(sealed, "/packer_lua");
    ASSERT_TRUE(lua);
    std::string script = lua->Read("Assets/GameRes/Hall/LuaBytes/Main.lua.bytes").value_or("");
    // Opening the archive is not enough to read a script, which has a scrambling of its own
    // beneath the archive's.
    EXPECT_NE(script, "function Update() end\n");
    // Works in place, and a second pass with the same key restores the text.
    ScrambleScript(script, "qwerty");
    EXPECT_EQ(script, "function Update() end\n");
    // One script archive is enough; leaving the loop without finding any is the failure below.
    return;
  }
  ADD_FAILURE() << "no script archive";
}

TEST_F(Packer, RemovesWhatTheSourcesNoLongerHave) {
  Put("hall/Art/Sea/floor.svg", "<svg/>");
  Run(out_.Path());
  // Proves that the picture's archive was there, so that its absence after the second run means it
  // was removed.
  ASSERT_EQ(std::ranges::count_if(TreeOf(out_.Path()),
                                  [](const auto& f) { return f.first.find("art/sea_") != std::string::npos; }),
            1);
  fs::remove_all(assets_.Path() / "hall/Art");
  Run(out_.Path());
  for (const auto& [path, bytes] : TreeOf(out_.Path())) EXPECT_EQ(path.find("art/"), std::string::npos) << path;
}

// The scene's tests mount some of the hall's folders with the built-in sounds beside them, as one archive.
TEST_F(Packer, PacksSomeFoldersIntoOneArchiveWithTheFirstFoldersFileOfAName) {
  // The same name as the built-in recipe, but with no volume, so that the archive shows which of
  // the two was taken.
  Put("hall/AudioPrefab/btn1.sound", R"({"length": 0.05, "voices": [{"wave": "square"}]})");
  Put("hall/Fish/Clown.qml", "import QtQuick\nItem {}\n");
  const fs::path file = out_.Path() / "scene.res";
  // The order of the folders decides: hall/AudioPrefab comes before builtin/AudioPrefab, so its
  // btn1 wins. Each folder keeps only its last name in the archive, as in "Fish/Clown.qml".
  PackFolders({.assets = assets_.Path(),
               .folders = {"hall/Fish", "hall/AudioPrefab", "builtin/AudioPrefab"},
               .out = file,
               .rcc = CORAL_RCC});
  const ArchivePtr archive = Archive::Open(ReadFile(file).value_or(""), "/packer_folders");
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->Read("Fish/Clown.qml"), "import QtQuick\nItem {}\n");
  EXPECT_FALSE(archive->Find("MainUI.qml"));
  EXPECT_FALSE(archive->Find("AudioPrefab/btn1.volume")) << "the hall's recipe, without a volume, is the one kept";
  EXPECT_TRUE(archive->Read("AudioPrefab/btn1.wav").value_or("").starts_with("RIFF"));
  EXPECT_THROW(PackFolders({.assets = assets_.Path(), .folders = {"../tables"}, .out = file, .rcc = CORAL_RCC}),
               std::runtime_error);
}

// A picture that the room's sprite layers draw carries beside it the outline cut from it, in the hall's archive and in
// the loose copy alike; other pictures, and one that cannot be read, carry none.
TEST_F(Packer, CutsTheOutlineOfEachPictureThatTheSpriteLayersDraw) {
  const std::string blob =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40"><ellipse cx="40" cy="20" rx="30" ry="12"/></svg>)";
  Put("hall/Art/Fish/Clown/body.svg", blob);
  Put("hall/Art/Fish/Clown/broken.svg", "<svg/>");
  // The same picture as the fish's body, so only its folder can be the reason that it gets no
  // outline.
  Put("hall/UI/Icon/coin.svg", blob);
  // Unlike the archive of PackFolders, the loose copy keeps the whole source path, "hall/"
  // included.
  CopyFolders({.assets = assets_.Path(), .folders = {"hall/Art", "hall/UI"}, .out = out_.Path() / "loose", .rcc = ""});
  const auto loose = TreeOf(out_.Path() / "loose");
  EXPECT_EQ(loose.at("hall/Art/Fish/Clown/body.svg"), blob);
  ASSERT_TRUE(loose.contains("hall/Art/Fish/Clown/body.outline"));
  EXPECT_FALSE(loose.contains("hall/Art/Fish/Clown/broken.outline"));
  EXPECT_FALSE(loose.contains("hall/UI/Icon/coin.outline"));
  const std::string text = loose.at("hall/Art/Fish/Clown/body.outline");
  const std::optional<ui::ShownShape> outline = ui::ParseOutline(text);
  ASSERT_TRUE(outline);
  // It holds the ellipse and leaves out much of the corners of the rectangle around it (70 by 24 of the 80 by 40).
  double twice = 0;
  // The shoelace sum, each corner paired with the next and the last with the first, gives twice
  // the area. Corners are fractions of the picture's size, hence the factor 80 * 40: an outline of
  // the full picture, (0,0), (1,0), (1,1), (0,1), sums to 6400, an area of 3200. Corners in the
  // opposite order would make it negative and fail the check below.
  for (size_t i = 0; i < outline->corners.size(); ++i) {
    const QPointF a = outline->corners[i];
    const QPointF b = outline->corners[(i + 1) % outline->corners.size()];
    twice += (a.x() * b.y() - b.x() * a.y()) * 80 * 40;
  }
  // The area must lie between about 1131, the ellipse itself, and 1512.
  EXPECT_GT(twice / 2, std::numbers::pi * 30 * 12);
  EXPECT_LT(twice / 2, 0.9 * 70 * 24);

  Run(out_.Path());
  for (const auto& [path, bytes] : TreeOf(out_.Path())) {
    if (!path.starts_with("content/14/Hall/Android/art/fish_")) continue;
    std::string sealed = bytes.substr(settings_.archive_marker.size());
    // The marker and key are the default settings here, so they are taken from settings_ rather
    // than written out.
    for (char& byte : sealed) byte = static_cast<char>(static_cast<uint8_t>(byte) ^ settings_.archive_key);
    const ArchivePtr art = Archive::Open(sealed, "/packer_art");
    ASSERT_TRUE(art);
    // The packed outline must equal the loose one to the byte, under the path that the hall's art
    // has in its archive.
    EXPECT_EQ(art->Read("Assets/Resources_HotUpdate/Art/Fish/Clown/body.outline"), text);
    EXPECT_FALSE(art->Find("Assets/Resources_HotUpdate/Art/Fish/Clown/broken.outline"));
    return;
  }
  ADD_FAILURE() << "no archive of the fish's pictures";
}

TEST_F(Packer, NamesTheSourceThatCannotBePacked) {
  Put("hall/AudioPrefab/broken.sound", R"({"voices": []})");
  try {
    Run(out_.Path());
    // FAIL returns from the test, so the check of the message is reached only through a thrown
    // error.
    FAIL() << "packed a broken recipe";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("broken.sound"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace coral
