/*
 * Writes scrambled archives and their file list into scratch folders, starts the hall over them,
 * and checks what the archive manager finds, keeps and refuses. A load goes from the asset's path
 * through the map to an archive name, from there through the file list to a file, and through the
 * manifest to the archives it needs. Content has to be written before SetUpHall, because starting
 * the manager reads the list. The fixture's file_of gives the digest-bearing file names to compare
 * with.
 */
#include "content/assets/bundle_manager.h"

#include <gtest/gtest.h>

#include "content/assets/asset_loader.h"
#include "content/assets/context.h"
#include "framework/core/singleton.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "tests/content/assets/content_fixture.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

class BundleManagerTest : public test::ContentFixture {
 protected:
  BundleManager& Manager() { return *Context::Hall().bundle_mgr; }
};

// Only ui needs other archives. It stands last, so a later list can leave it out by taking the
// first two, which need nothing.
const std::vector<test::ContentFixture::Bundle> kBundles = {
    {"art", {{"Assets/Resources_HotUpdate/Art/a.svg", "<svg/>"}}, {}},
    {"common", {{"Assets/Resources_HotUpdate/c.txt", "c"}}, {}},
    {"ui", {{"Assets/Resources_HotUpdate/UIPrefab/note.txt", "hello"}}, {"art", "common"}},
};

TEST_F(BundleManagerTest, OpensAnArchiveAfterWhatItNeeds) {
  WriteContent(Packaged(), kBundles);
  SetUpHall();
  EXPECT_EQ(Manager().name_en, "Hall");
  EXPECT_EQ(Manager().GetAssetBundleName("Assets/Resources_HotUpdate/UIPrefab/note.txt"), "ui");
  EXPECT_EQ(Manager().GetAssetBundleHashName("ui"), file_of["ui"]);

  // Only a file of ui is asked for; art and common can be in the cache only because the manifest
  // names them as needs of ui.
  const auto note = Context::Hall().loader->LoadAsset<TextAsset>("Assets/Resources_HotUpdate/UIPrefab/note.txt", true);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->bytes, "hello");
  EXPECT_TRUE(Manager().GetCachedAssetBundle("art"));
  EXPECT_TRUE(Manager().GetCachedAssetBundle("common"));

  // This pointer keeps the archive alive after the manager has let go of it, so the load below can
  // answer the same object; the comparison is of pointers, not contents.
  const ArchivePtr ui = Manager().GetCachedAssetBundle("ui");
  Manager().UnloadAssetBundle("ui");
  Manager().UnloadAssetBundle("nothing");
  EXPECT_FALSE(Manager().GetCachedAssetBundle("ui"));
  EXPECT_EQ(Manager().LoadAssetBundle("ui"), ui) << "an archive that is still held is taken up again";

  Manager().Clear();
  // A loaded asset stays readable after the archives are cleared, while the map from paths to
  // archives is emptied.
  EXPECT_EQ(note->bytes, "hello");
  EXPECT_FALSE(Manager().GetAssetBundleName("Assets/Resources_HotUpdate/UIPrefab/note.txt"));
}

TEST_F(BundleManagerTest, LoadsNothingThatTheMapDoesNotName) {
  WriteContent(Packaged(), kBundles);
  SetUpHall();
  // The last argument decides whether a failure is logged: with false the load answers null
  // quietly, with true it also reports the path.
  EXPECT_EQ(Context::Hall().loader->LoadAsset<TextAsset>("Assets/missing.txt", false), nullptr);
  test::ExpectError("No bundleName:Assets/missing.txt");
  EXPECT_EQ(Context::Hall().loader->LoadAsset<TextAsset>("Assets/missing.txt", true), nullptr);
  EXPECT_EQ(Context::Hall().loader->LoadAsset<Picture>("Assets/Resources_HotUpdate/UIPrefab/note.txt", false), nullptr)
      << "a text is no picture";
}

TEST_F(BundleManagerTest, ReportsEachMissingPieceAndGoesOn) {
  WriteContent(Packaged(), kBundles, "no header here");
  test::ExpectError("AssetBundle_Build_List load error");
  SetUpHall();
  EXPECT_EQ(Manager().name_en, "");
  // A bad first line costs only the content's name; the archive lines below it are still read.
  EXPECT_EQ(Manager().GetAssetBundleHashName("ui"), file_of["ui"]);

  ShutDownSingletons();
  // The manifest and the map are found through the list, so this one missing file leads to three
  // errors: the start reports each and goes on to the next.
  std::filesystem::remove(Packaged() / "ab_file_list.ftxt");
  test::ExpectError("No ab_file_list!");
  test::ExpectError("No AssetBundleManifest in file list");
  test::ExpectError("No AssetBundle_Build_List in file list");
  SetUpHall();
}

TEST_F(BundleManagerTest, RefusesArchiveFilesThatAreDamagedOrMisnamed) {
  // Nothing has been written yet, so the manager is left unstarted; opening a file by its path
  // does not need the list.
  SetUpHall(false);
  const std::string good = WriteArchive(Downloads(), "ui", {{"a.txt", "a"}});
  const std::filesystem::path folder = Downloads();
  EXPECT_TRUE(Manager().GetUnSecretBundle((folder / good).string()));

  std::string bytes = *ReadFile(folder / good);
  // Flipping one bit always changes the byte, so the file is surely damaged.
  bytes[bytes.size() / 2] ^= 0x20;
  // The same damaged bytes go out under three names: with a wrong digest, with none, and with
  // their own.
  WriteFileAtomically(folder / "ui_00000000000000000000000000000000.bundle", bytes);
  WriteFileAtomically(folder / "plain.bundle", bytes);
  // Damaged, yet named after the damaged bytes' digest: the archive's own checksum still catches it.
  const std::string renamed = "ui_" + Md5Hex(bytes) + ".bundle";
  WriteFileAtomically(folder / renamed, bytes);

  test::ExpectError("does not have the digest that the file list gives");
  // What cannot be opened is logged with "55" and the path.
  test::ExpectError("55" + (folder / renamed).string());
  test::AllowError("refused");
  for (const char* name : {"ui_00000000000000000000000000000000.bundle", "plain.bundle", renamed.c_str()})
    EXPECT_EQ(Manager().GetUnSecretBundle((folder / name).string()), nullptr) << name;

  // Named after its digest, but no archive file by its ending.
  const std::string other_ending = good.substr(0, good.size() - 1) + "x";
  // The ending becomes .bundlx while bytes and digest stay right, so nothing but the ending can be
  // the cause of the refusal.
  WriteFileAtomically(folder / other_ending, *ReadFile(folder / good));
  EXPECT_EQ(Manager().GetUnSecretBundle((folder / other_ending).string()), nullptr);

  WriteFileAtomically(folder / "tiny.bundle", "COR");
  EXPECT_THROW((void)Manager().GetUnSecretBundle((folder / "tiny.bundle").string()), std::overflow_error);
  // A missing file throws, where a damaged one answers null. std::overflow_error, thrown for the
  // three-byte file, derives from std::runtime_error, so a handler for the latter catches both.
  EXPECT_THROW((void)Manager().GetUnSecretBundle((folder / "gone.bundle").string()), std::runtime_error);
}

// Each start reads the list afresh, and forgets what the last one named; a clear lets go of the archives that nothing
// else holds. A header of four parts names the content too, and a line of two parts names no archive.
TEST_F(BundleManagerTest, AStartReadsTheListAfreshAndAClearLetsTheArchivesGo) {
  // Split at each #, this header has four parts, the first one empty; the fixture's default has
  // five.
  WriteContent(Packaged(), kBundles, "#1.0.0.0#Android#Hall");
  AppendToFile(Packaged() / "ab_file_list.ftxt", "short|XYZ\n");
  SetUpHall();
  EXPECT_EQ(Manager().name_en, "Hall");
  EXPECT_EQ(Manager().GetAssetBundleHashName("short"), std::nullopt);

  // An update brings a list without the screens.
  WriteContent(Downloads(), {kBundles[0], kBundles[1]});
  // The packaged list still names ui, so its absence shows both that the downloaded list wins and
  // that a second start replaces the entries instead of adding to them.
  Manager().Init();
  EXPECT_EQ(Manager().GetAssetBundleHashName("ui"), std::nullopt);
  EXPECT_EQ(Manager().GetAssetBundleName("Assets/Resources_HotUpdate/UIPrefab/note.txt"), std::nullopt);
  EXPECT_EQ(Manager().GetAssetBundleHashName("art"), file_of["art"]);

  // A weak pointer does not keep the archive alive, so it expires as soon as the manager drops the
  // last hold on it.
  std::weak_ptr<const Archive> art = Manager().LoadAssetBundle("art");
  EXPECT_FALSE(art.expired());
  Manager().Clear();
  EXPECT_TRUE(art.expired());
}

}  // namespace
}  // namespace coral
