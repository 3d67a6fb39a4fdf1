#include <gmock/gmock.h>

#include "base/text.h"
#include "content/assets/asset.h"
#include "content/assets/asset_config.h"
#include "content/assets/asset_loader.h"
#include "content/assets/bundle_manager.h"
#include "content/assets/context.h"
#include "platform/files.h"
#include "tests/content/update/update_fixture.h"
#include "tests/support/file_size_limit.h"

namespace coral::test {
namespace {

using sandbox::ContentServer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The archive files that a list names, and the list itself: what a data folder holds after a whole update.
std::set<std::string> FilesOf(const std::string& list) {
  std::set<std::string> files{"ab_file_list.ftxt"};
  for (const FileNode& node : AssetUpdater::TextToBundleMap(list, true).nodes)
    files.insert(AssetUpdater::FileName(node));
  return files;
}

std::string FileOf(const std::string& list, std::string_view name) {
  for (const FileNode& node : AssetUpdater::TextToBundleMap(list, true).nodes) {
    if (node.file_path == name) return AssetUpdater::FileName(node);
  }
  return {};
}

// What the list gives the archive files, together: what an update that fetches them offers to download.
int64_t LengthOf(const std::string& list, const std::vector<std::string>& files) {
  int64_t total = 0;
  for (const FileNode& node : AssetUpdater::TextToBundleMap(list, true).nodes) {
    if (std::ranges::count(files, AssetUpdater::FileName(node)) > 0) total += node.length;
  }
  return total;
}

using Pairs = std::vector<std::pair<int64_t, int64_t>>;

class HallUpdate : public UpdateTest {};

TEST_F(HallUpdate, AFirstLaunchFetchesEveryArchiveAndTheHallOpensThem) {
  // A folder where an archive goes, as a crash may leave, gives way.
  std::filesystem::create_directories(HallData() / FileOf(ServedList(), "art/sea") / "left");
  const Run run = Update();
  ASSERT_TRUE(run.complete);
  EXPECT_THAT(run.errors, IsEmpty());
  EXPECT_EQ(run.list_checks, (Pairs{{0, 0}}));
  const std::set<std::string> wanted = FilesOf(ServedList());
  EXPECT_EQ(Kept(), wanted);
  EXPECT_EQ(KeptList(), ServedList());
  EXPECT_EQ(FetchedArchives().size(), wanted.size() - 1);
  // Progress runs over the archives, to the end just before completion.
  ASSERT_FALSE(run.progress.empty());
  EXPECT_EQ(run.progress.front(), std::make_pair(int64_t{0}, static_cast<int64_t>(wanted.size() - 1)));
  EXPECT_EQ(run.progress.back().first, run.progress.back().second);
  int64_t total = 0;
  for (const FileNode& node : AssetUpdater::TextToBundleMap(ServedList(), true).nodes) total += node.length;
  EXPECT_EQ(run.total, total);

  Context& hall = Context::Hall();
  hall.config = HallConfig();
  hall.loader = std::make_shared<AssetLoader>(hall);
  hall.bundle_mgr = std::make_shared<BundleManager>(hall);
  hall.bundle_mgr->Init();
  EXPECT_EQ(hall.bundle_mgr->name_en, "Hall");
  EXPECT_TRUE(hall.loader->LoadAsset<Picture>("Assets/Resources_HotUpdate/Art/Sea/floor.prefab", true));
  EXPECT_TRUE(hall.loader->LoadAsset<Template>("Assets/Resources_HotUpdate/UIPrefab/Welcome.prefab", true));
  EXPECT_TRUE(hall.loader->LoadAsset<TextAsset>("Assets/GameRes/Hall/LuaBytes/Main.lua.bytes", true));
}

TEST_F(HallUpdate, AnUnchangedRelaunchFetchesNoArchive) {
  ASSERT_TRUE(Update().complete);
  Server().ClearReceived();
  const Run again = Update();
  EXPECT_TRUE(again.complete);
  // Nothing to fetch: the downloads are never offered.
  EXPECT_EQ(again.total, -1);
  EXPECT_THAT(FetchedArchives(), IsEmpty());
  EXPECT_EQ(Server().Received().size(), 1u);
  EXPECT_EQ(Kept(), FilesOf(ServedList()));
}

TEST_F(HallUpdate, AChangedArchiveIsFetchedAndADroppedOneDeleted) {
  ASSERT_TRUE(Update().complete);
  const std::string before = ServedList();
  Source("Art/Sea/floor.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"6\"/>");
  RemoveSource("Art/Fish");
  PackContent();
  const std::string after = ServedList();
  ASSERT_NE(FileOf(before, "art/sea"), FileOf(after, "art/sea"));
  ASSERT_EQ(FileOf(after, "art/fish"), "");
  Server().ClearReceived();

  const Run run = Update();
  ASSERT_TRUE(run.complete);
  // The sea changed, and so did the map of what each archive holds.
  EXPECT_THAT(FetchedArchives(),
              UnorderedElementsAreArray({FileOf(after, "art/sea"), FileOf(after, "bundle_to_asset_map")}));
  EXPECT_EQ(run.total, LengthOf(after, FetchedArchives())) << "the archives that stay are not counted";
  EXPECT_EQ(Kept(), FilesOf(after));
  EXPECT_FALSE(Kept().contains(FileOf(before, "art/fish")));
  EXPECT_FALSE(Kept().contains(FileOf(before, "art/sea")));
  EXPECT_EQ(KeptList(), after);
}

// An archive damaged on the device after the update checked it is refused when it is mounted, and removed there, so
// that the next update fetches it again; then it opens.
TEST_F(HallUpdate, AnArchiveDamagedAfterTheUpdateIsRemovedWhenMountedAndFetchedByTheNext) {
  ASSERT_TRUE(Update().complete);
  const std::string file = FileOf(KeptList(), "art/sea");
  std::string bytes = *ReadFile(HallData() / file);
  bytes[bytes.size() / 2] = static_cast<char>(~bytes[bytes.size() / 2]);
  WriteFileAtomically(HallData() / file, bytes);

  const auto open_sea = [&] {
    Context& hall = Context::Hall();
    hall.config = HallConfig();
    hall.loader = std::make_shared<AssetLoader>(hall);
    hall.bundle_mgr = std::make_shared<BundleManager>(hall);
    hall.bundle_mgr->Init();
    return hall.loader->LoadAsset<Picture>("Assets/Resources_HotUpdate/Art/Sea/floor.prefab", false);
  };
  ExpectError("the next update fetches it again");
  EXPECT_FALSE(open_sea());
  EXPECT_FALSE(std::filesystem::exists(HallData() / file));

  Server().ClearReceived();
  ASSERT_TRUE(Update().complete);
  EXPECT_THAT(FetchedArchives(), ElementsAre(file));
  EXPECT_TRUE(open_sea());
}

// Each fault, on the list or on an archive, stops the update with a logged error and leaves the folder as the last
// whole update left it. The next start takes up the step that failed, and completes.
TEST_F(HallUpdate, EachFailureLeavesTheFolderUsableAndARetryCompletes) {
  ASSERT_TRUE(Update().complete);
  const std::string old_list = KeptList();
  const std::set<std::string> old_files = Kept();
  std::map<std::string, std::string> old_bytes;
  for (const std::string& file : old_files) old_bytes[file] = *ReadFile(HallData() / file);
  Source("UIPrefab/Welcome.qml", "import QtQuick\nItem { width: 2 }\n");
  PackContent();
  const std::string archive = FileOf(ServedList(), "uiprefab");

  struct Case {
    std::string fragment;
    ContentServer::Fault fault;
    int code;
  };
  const Case cases[] = {
      {"ab_file_list", ContentServer::Fault::ErrorStatus, AssetUpdater::kHttpStatus},
      {"ab_file_list", ContentServer::Fault::CutConnection, AssetUpdater::kFailed},
      {archive, ContentServer::Fault::ErrorStatus, AssetUpdater::kHttpStatus},
      {archive, ContentServer::Fault::WrongBody, AssetUpdater::kFailed},
      {archive, ContentServer::Fault::CutConnection, AssetUpdater::kFailed},
  };
  AllowError("responseCode:500");
  AllowError("MD5");
  AllowError("ab_file_list");
  AllowError(archive);
  for (const Case& fault : cases) {
    SCOPED_TRACE(fault.fragment);
    Server().ClearFaults();
    Server().Fail(fault.fragment, fault.fault, 1);
    Server().ClearReceived();
    Run run;
    AssetUpdater& updater = NewUpdater(run);
    AwaitSettled(run);
    ASSERT_FALSE(run.complete);
    EXPECT_THAT(run.errors, ElementsAre(fault.code));
    EXPECT_EQ(KeptList(), old_list);
    EXPECT_EQ(Kept(), old_files);

    updater.StartHotUpdateDownload();
    AwaitSettled(run, 1);
    EXPECT_TRUE(run.complete);
    EXPECT_EQ(KeptList(), ServedList());
    EXPECT_EQ(Kept(), FilesOf(ServedList()));
    // The failed archive was asked for again, not skipped.
    EXPECT_EQ(std::ranges::count(FetchedArchives(), archive), fault.fragment == archive ? 2 : 1);

    // Back to the old folder, for the next case.
    std::filesystem::remove_all(HallData());
    for (const auto& [file, bytes] : old_bytes) WriteFileAtomically(HallData() / file, bytes);
  }
}

// A name from the list becomes a path: one that leads out of the folder, or a list that names nothing or a name
// twice, is malformed. Nothing is fetched and nothing deleted.
TEST_F(HallUpdate, AMalformedListFetchesAndDeletesNothing) {
  ASSERT_TRUE(Update().complete);
  const std::set<std::string> kept = Kept();
  const std::string header = "#1.0.0.0#Android#Hall#1\n";
  const std::string good = Split(ServedList(), '\n')[1] + "\n";
  const std::string lists[] = {
      header + good + "../../escape|0123|4\n",
      header + good + "/etc/absolute|0123|4\n",
      header + good + std::string("nul\0name|0123|4\n", 16),
      header + good + "art/x|0123/../..|4\n",
      header + good + "art/negative|0123|-1\n",
      header + good + good,
      header,
      "",
  };
  AllowError("file list");
  for (const std::string& list : lists) {
    SCOPED_TRACE(list);
    Server().Put("14/Hall/Android/ab_file_list.ftxt", list);
    Server().ClearReceived();
    const Run run = Update();
    EXPECT_FALSE(run.complete);
    EXPECT_THAT(run.errors, ElementsAre(AssetUpdater::kFailed));
    EXPECT_THAT(FetchedArchives(), IsEmpty());
    EXPECT_EQ(Kept(), kept);
  }
}

// More bytes than a list may have, or than the list gives an archive, are refused as they come: nothing is kept.
TEST_F(HallUpdate, AnOversizedListOrArchiveIsRefused) {
  ASSERT_TRUE(Update().complete);
  const std::set<std::string> kept = Kept();
  const std::string old_list = KeptList();
  AllowError("ab_file_list");
  AllowError(".bundle");

  Source("UIPrefab/Welcome.qml", "import QtQuick\nItem { width: 3 }\n");
  PackContent();
  const std::string archive = FileOf(ServedList(), "uiprefab");
  const std::string path = "14/Hall/Android/" + archive;
  Server().Put(path, *Server().Read(path) + std::string(1 << 20, 'x'));
  Run run = Update();
  EXPECT_THAT(run.errors, ElementsAre(AssetUpdater::kFailed));
  EXPECT_FALSE(std::filesystem::exists(HallData() / archive));
  EXPECT_EQ(KeptList(), old_list);

  Server().Put("14/Hall/Android/ab_file_list.ftxt", ServedList() + std::string(AssetUpdater::kMaxFileListBytes, '\n'));
  Server().ClearReceived();
  run = Update();
  EXPECT_THAT(run.errors, ElementsAre(AssetUpdater::kFailed));
  EXPECT_THAT(FetchedArchives(), IsEmpty());
  EXPECT_EQ(KeptList(), old_list);
  EXPECT_EQ(Kept().size(), kept.size());
}

TEST_F(HallUpdate, LocalEntriesThatLeadOutOfTheFolderAreSkipped) {
  const std::filesystem::path outside = HallData().parent_path() / "precious";
  WriteFileAtomically(outside, "keep me");
  WriteFileAtomically(HallData() / "ab_file_list.ftxt", "#1#Android#Hall#1\n../precious|x|1\n");
  ExpectError("../precious");
  ASSERT_TRUE(Update().complete);
  EXPECT_EQ(ReadFile(outside), "keep me");
}

// A kill while the list is compared, or while any archive is on its way, leaves a folder from which the next launch
// completes the update; what was saved whole before the kill is not fetched again.
TEST_F(HallUpdate, AnUpdateKilledAtEachStepIsCompletedByTheNextLaunch) {
  std::vector<FileNode> archives = AssetUpdater::TextToBundleMap(ServedList(), true).nodes;
  for (size_t kill_at = 0; kill_at <= archives.size(); ++kill_at) {
    SCOPED_TRACE(kill_at);
    std::filesystem::remove_all(HallData());
    Server().ClearReceived();
    Run run;
    Node* node = nullptr;
    if (kill_at == 0) {
      // Killed once the list has been compared, before any download.
      node = &NewUpdater(run, false).GetNode();
      Await("the list to be compared", [&] { return run.total >= 0; });
    } else {
      const std::string held = AssetUpdater::FileName(archives[kill_at - 1]);
      Server().Hold(held);
      node = &NewUpdater(run).GetNode();
      Await("the download to be asked for", [&] { return !Server().Received(held).empty(); });
    }
    node->Destroy();
    Step();
    Server().Release();
    EXPECT_FALSE(run.complete);
    EXPECT_EQ(KeptList(), "");

    Server().ClearReceived();
    const Run next = Update();
    ASSERT_TRUE(next.complete);
    EXPECT_EQ(Kept(), FilesOf(ServedList()));
    EXPECT_EQ(FetchedArchives().size(), archives.size() - (kill_at == 0 ? 0 : kill_at - 1));
    // What was saved before the kill is no part of what the next launch offers to download.
    EXPECT_EQ(next.total, LengthOf(ServedList(), FetchedArchives()));
  }
}

// The update runs only for a hall that is updated, and each start is taken once: one before the list is compared, a
// second one while the archives come, and one after the update completed fetch nothing more.
TEST_F(HallUpdate, AnUpdateRunsOnceAndOnlyForAnUpdatedHall) {
  {
    auto packaged = std::make_shared<AssetConfig>(*HallConfig());
    packaged->SetAssetType(UpdateType::Android, AssetSourceType::LocalAssetBundle);
    Run run;
    AssetUpdater& updater = NewUpdater(run, true, packaged);
    EXPECT_TRUE(run.complete) << "at once";
    updater.StartHotUpdateDownload();
    Step();
    EXPECT_THAT(Server().Received(), IsEmpty());
    EXPECT_THAT(run.list_checks, IsEmpty());
  }

  Run run;
  AssetUpdater& updater = NewUpdater(run, false);
  updater.StartHotUpdateDownload();
  Await("the list to be compared", [&] { return run.total >= 0; });
  EXPECT_THAT(FetchedArchives(), IsEmpty());
  updater.StartHotUpdateDownload();
  updater.StartHotUpdateDownload();
  AwaitSettled(run);
  ASSERT_TRUE(run.complete);
  const std::set<std::string> wanted = FilesOf(ServedList());
  EXPECT_EQ(FetchedArchives().size(), wanted.size() - 1) << "each archive once";
  updater.StartHotUpdateDownload();
  Step();
  EXPECT_EQ(FetchedArchives().size(), wanted.size() - 1);
  EXPECT_EQ(run.completions, 1);
  EXPECT_EQ(Kept(), wanted);
}

// An archive of no bytes is as good as any: fetched once, and held to its length as it comes.
TEST_F(HallUpdate, AnArchiveOfNoBytesIsFetchedOnceAndHeldToItsLength) {
  const std::string empty = "empty_D41D8CD98F00B204E9800998ECF8427E.bundle";
  Server().Put("14/Hall/Android/ab_file_list.ftxt", ServedList() + "empty|D41D8CD98F00B204E9800998ECF8427E|0\n");
  Server().Put("14/Hall/Android/" + empty, "");
  ASSERT_TRUE(Update().complete);
  EXPECT_EQ(ReadFile(HallData() / empty), "");
  Server().ClearReceived();
  ASSERT_TRUE(Update().complete);
  EXPECT_THAT(FetchedArchives(), IsEmpty());

  std::filesystem::remove(HallData() / empty);
  Server().Put("14/Hall/Android/" + empty, std::string(1 << 20, 'x'));
  AllowError(empty);
  const Run run = Update();
  EXPECT_THAT(run.errors, ElementsAre(AssetUpdater::kFailed));
  ASSERT_EQ(run.error_texts.size(), 1u);
  EXPECT_THAT(run.error_texts[0], testing::HasSubstr("too large")) << "refused before it came whole";
  EXPECT_FALSE(std::filesystem::exists(HallData() / empty));
}

// When the list cannot be kept after every archive was, the update fails as the disk's fault, and a retry compares
// the list afresh: what it fetches and deletes, and the total it offers, are those of that comparison alone, even when
// the server went back to the list before.
TEST_F(HallUpdate, AListThatCannotBeKeptIsComparedAfreshByTheRetry) {
  ASSERT_TRUE(Update().complete);
  const std::string before = ServedList();
  RemoveSource("Art/Fish");
  PackContent();
  const std::string fish = FileOf(before, "art/fish");
  const std::string map = FileOf(before, "bundle_to_asset_map");
  ASSERT_NE(FileOf(ServedList(), "bundle_to_asset_map"), map);
  Server().ClearReceived();

  Run run;
  AssetUpdater& updater = NewUpdater(run);
  std::optional<FileSizeLimit> full_disk;
  bool filled = false;
  updater.on_progress = [&, report = updater.on_progress](ProgressType type, int64_t loaded, int64_t total) {
    report(type, loaded, total);
    // Every archive is kept by now: only the list is left to write.
    if (type == ProgressType::Download && loaded == total && !std::exchange(filled, true)) full_disk.emplace(16);
  };
  AllowError("cannot save the file list");
  AwaitSettled(run);
  full_disk.reset();
  EXPECT_THAT(run.errors, ElementsAre(AssetUpdater::kCannotSave));
  EXPECT_FALSE(run.complete);
  EXPECT_EQ(KeptList(), before);
  EXPECT_FALSE(Kept().contains(fish));

  Source("Art/Fish/Clownfish/body.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
  PackContent();
  ASSERT_EQ(ServedList(), before);
  Server().ClearReceived();
  run.total = -1;
  updater.StartHotUpdateDownload();
  AwaitSettled(run, 1);
  ASSERT_TRUE(run.complete);
  EXPECT_EQ(run.list_checks.size(), 2u);
  EXPECT_THAT(FetchedArchives(), UnorderedElementsAreArray({fish, map}));
  EXPECT_EQ(run.total, LengthOf(before, {fish, map}));
  EXPECT_THAT(Kept(), testing::IsSupersetOf(FilesOf(before)));
  EXPECT_EQ(KeptList(), before);
}

}  // namespace
}  // namespace coral::test
