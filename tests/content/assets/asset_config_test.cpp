/*
 * Runs AssetConfig against real files in the fixture's packaged and download folders and checks
 * which path, if any, it gives for a file name. A packaged bundle is found through its entry in
 * that folder's ab_file_list.ftxt, not through its presence on disk, and the entries stay in
 * memory once read. The steps of a test build on each other: files written, removed or left behind
 * by one step decide what the next one expects.
 */
#include "content/assets/asset_config.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/content/assets/content_fixture.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

class AssetConfigTest : public test::ContentFixture {};

TEST_F(AssetConfigTest, LaysOutTheFoldersOfTheHallAndOfAnInnerGame) {
  AssetConfig hall;
  // With true, the name Hall adds no subfolder, so both local paths are the bare roots.
  hall.SetPathParam("http://h/14/hall/", "Hall", true);
  EXPECT_EQ(hall.url, "http://h/14/hall/Android/");
  EXPECT_EQ(hall.persistent_data_path, (Downloads().string() + "/"));
  EXPECT_EQ(hall.streaming_assets_path, Packaged().string() + "/");

  AssetConfig game;
  // With false, the name becomes a subfolder of the packaged root, and its own slashes are not
  // doubled.
  game.SetPathParam("http://h/14/fish3d", "/Fish3D/", false);
  EXPECT_EQ(game.url, "http://h/14/fish3dAndroid/") << "parts are joined as they stand";
  EXPECT_EQ(game.streaming_assets_path, Packaged().string() + "/Fish3D/");
  EXPECT_EQ(game.Clone().StreamingAssetsPath(true), game.StreamingAssetsPath(true));

  // A name that climbs out of the root is refused by an exception.
  EXPECT_THROW(game.SetPathParam("http://h/", "../../etc", false), std::invalid_argument);
}

TEST_F(AssetConfigTest, PrefersDownloadsAndKnowsPackagedFilesByTheirList) {
  // An entry's first two fields make the file name: ui|ABC|10 names ui_ABC.bundle.
  WriteFileAtomically(Packaged() / "ab_file_list.ftxt", "#v#Android#Hall#Hall\nui|ABC|10\nshort|XYZ\n");
  WriteFileAtomically(Packaged() / "ui_ABC.bundle", "packaged");
  WriteFileAtomically(Packaged() / "unlisted.bundle", "packaged");
  AssetConfig config;
  config.SetAssetType(UpdateType::Android, AssetSourceType::LocalAssets);
  EXPECT_TRUE(config.IsUpdate()) << "loose files are taken as downloads";
  config.SetPathParam("http://h/", "Hall", true);

  EXPECT_EQ(config.GetPath("ui_ABC.bundle", false), Packaged().string() + "/ui_ABC.bundle");
  // The file is on disk, but no entry names it.
  EXPECT_EQ(config.GetPath("unlisted.bundle", false), std::nullopt);
  EXPECT_EQ(config.GetPath("short_XYZ.bundle", false), std::nullopt) << "a line of two fields names nothing";
  // The list itself is found although it has no entry for itself.
  EXPECT_TRUE(config.IsFileExistInStreamingAssets("ab_file_list.ftxt"));

  // The same name now exists in both folders, and the download wins.
  WriteFileAtomically(Downloads() / "ui_ABC.bundle", "downloaded");
  EXPECT_EQ(config.GetPath("ui_ABC.bundle", true), Downloads().string() + "/ui_ABC.bundle");

  std::filesystem::remove(Packaged() / "ab_file_list.ftxt");
  EXPECT_TRUE(config.IsFileExistInStreamingAssets("ui_ABC.bundle")) << "the list is read once";

  // This source passes over the download, which is still on disk.
  config.SetAssetType(UpdateType::Android, AssetSourceType::LocalAssetBundle);
  EXPECT_EQ(config.GetPath("ui_ABC.bundle", true), Packaged().string() + "/ui_ABC.bundle");

  // The error has to be announced before the call that logs it.
  test::ExpectError("refused the content file name");
  EXPECT_EQ(config.GetPath("../preferences.ini", false), std::nullopt);
}

// A packaged folder of another place is known by its own list, never by the one read before; a copy answers as the
// original does; without a packaged folder nothing is packaged.
TEST_F(AssetConfigTest, EachPackagedFolderIsKnownByItsOwnListAndACopyAnswersAlike) {
  WriteFileAtomically(Packaged() / "ab_file_list.ftxt", "ui|ABC|10\n");
  WriteFileAtomically(Packaged() / "ui_ABC.bundle", "packaged");
  const std::filesystem::path other = Packaged() / "other";
  WriteFileAtomically(other / "ab_file_list.ftxt", "art|DEF|2\n");
  WriteFileAtomically(other / "art_DEF.bundle", "other");

  AssetConfig config;
  EXPECT_FALSE(config.IsFileExistInStreamingAssets("ab_file_list.ftxt")) << "no packaged folder yet";
  config.SetAssetType(UpdateType::Android, AssetSourceType::UpdateAssetBundle);
  // Choosing a source alone supplies no folder to look in.
  EXPECT_EQ(config.GetPath("ab_file_list.ftxt", true), std::nullopt);
  config.SetPathParam("http://h/", "Hall", true);
  EXPECT_TRUE(config.IsFileExistInStreamingAssets("ui_ABC.bundle"));
  // Only the packaged folder is switched here; its list replaces the former one, so ui_ABC.bundle
  // is no longer known.
  config.SetStreamingAssetsFolder(other.string());
  EXPECT_EQ(config.StreamingAssetsPath(false), other.string() + "/");
  EXPECT_EQ(config.StreamingAssetsPath(true), other.string() + "/");
  EXPECT_FALSE(config.IsFileExistInStreamingAssets("ui_ABC.bundle"));
  config.SetStreamingAssetsFolder(other.string() + "/");
  EXPECT_EQ(config.StreamingAssetsPath(false), other.string() + "/") << "one slash";
  EXPECT_EQ(config.GetPath("art_DEF.bundle", true), other.string() + "/art_DEF.bundle");
  // Setting the paths again puts the fixture's packaged folder back in place of the other one, and
  // its list with it.
  config.SetPathParam("http://h/", "Hall", true);
  EXPECT_FALSE(config.IsFileExistInStreamingAssets("art_DEF.bundle"));
  EXPECT_TRUE(config.IsFileExistInStreamingAssets("ui_ABC.bundle"));

  WriteFileAtomically(Downloads() / "ui_ABC.bundle", "downloaded");
  const AssetConfig copy = config.Clone();
  EXPECT_TRUE(copy.IsUpdate());
  EXPECT_EQ(copy.url, config.url);
  EXPECT_EQ(copy.persistent_data_path, config.persistent_data_path);
  EXPECT_EQ(copy.StreamingAssetsPath(false), config.StreamingAssetsPath(false));
  // The copy finds the download, so it carries the source and the download folder as well as the
  // packaged one.
  EXPECT_EQ(copy.GetPath("ui_ABC.bundle", false), Downloads().string() + "/ui_ABC.bundle");
}

}  // namespace
}  // namespace coral
