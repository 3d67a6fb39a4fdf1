// The configuration package: its format, and how the client fetches, stores and reloads it against the sandbox's
// content server.
#include "content/tables/config_package.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "base/service.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "content/tables/language_tables.h"
#include "content/tables/table_load_helper.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/gzip.h"
#include "platform/platform.h"
#include "sandbox/sandbox.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folders.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

namespace fs = std::filesystem;

// Tests the package at two levels. The first tests hand bytes straight to the writer and reader;
// those on PackageDownload run the whole path over a temporary data folder and a sandbox server.
// There Serve publishes a package and returns its MD5, Fetch asks for that MD5 and pumps the job
// queue until the callback comes, and the checks then compare rows, table maps and the stored
// file. The loaded tables outlive a single call, so each such test ends by shutting the singletons
// down.
constexpr std::string_view kItems = R"([{"Id": 0, "SubId": 2, "Name": "金币", "UnitPrice": 1}])";
// Differs from kItems in the price alone, 2 instead of 1, so one number tells which package is
// loaded.
constexpr std::string_view kDearerItems = R"([{"Id": 0, "SubId": 2, "Name": "金币", "UnitPrice": 2}])";
constexpr std::string_view kGlobal = R"([{"Id": 1, "NicknameCost": 300}])";
constexpr std::string_view kLanguage = R"([{"Id": 1, "key": "Tips_1", "CN": "网络连接失败"}])";

TEST(ConfigPackage, PairsAfterTheVersionByteReadBackAsWritten) {
  const TableTexts texts = {{"Item", std::string(kItems)}, {"Global", std::string(kGlobal)}, {"Empty", ""}};
  const std::string package = WriteConfigPackage(texts);
  EXPECT_EQ(ReadConfigPackage(package), texts);
  // The same tables must give the same bytes, because a package is identified by its MD5.
  EXPECT_EQ(WriteConfigPackage(texts), package);
  EXPECT_EQ(Gunzip(package, kMaxConfigPackageBytes)->front(), 1);
  EXPECT_TRUE(ReadConfigPackage(WriteConfigPackage({})).empty());
  // The explicit length keeps the NUL inside the text; without it the string would end after "[".
  // A NUL marks the end of a name or a text, so the writer must refuse one within a text.
  EXPECT_THROW(WriteConfigPackage({{"Item", std::string("[\0]", 3)}}), TableError);
}

TEST(ConfigPackage, AnotherVersionLoadsNothingAndSaysNothing) {
  // Eight bytes: "Item" is 4, its NUL 1, "[]" 2 and the closing NUL 1. The length is given because
  // a plain literal would stop at the first NUL.
  const std::string pairs("Item\0[]\0", 8);
  // Whole pairs, which the package's own version loads.
  EXPECT_EQ(ReadConfigPackage(Gzip(std::string(1, '\1') + pairs)), (TableTexts{{"Item", "[]"}}));
  for (const char version : {'\0', '\2', '{'}) {
    // The version is printed as a number, since '\0' and '\2' have no visible form.
    EXPECT_TRUE(ReadConfigPackage(Gzip(std::string(1, version) + pairs)).empty()) << int{version};
  }
}

TEST(ConfigPackage, ADamagedPackageIsLoggedAndKeepsTheWholePairsBeforeTheFault) {
  ExpectError("加载config.pkg失败");
  EXPECT_TRUE(ReadConfigPackage("").empty());
  EXPECT_TRUE(ReadConfigPackage("not a package").empty());
  EXPECT_TRUE(ReadConfigPackage(Gzip("")).empty());
  const std::string package = WriteConfigPackage({{"Global", std::string(kGlobal)}, {"Item", std::string(kItems)}});
  // A gzip stream that is cut short yields no tables at all, not even those in its first half.
  // Whole pairs are kept only when the stream itself unpacks, as below.
  EXPECT_TRUE(ReadConfigPackage(package.substr(0, package.size() / 2)).empty());

  // The first NUL of the last piece closes Global's text. Nothing closes "[{", so Item is
  // unfinished and dropped while Global is kept.
  const std::string content = std::string("\1Global\0", 8) + std::string(kGlobal) + std::string("\0Item\0[{", 8);
  EXPECT_EQ(ReadConfigPackage(Gzip(content)), (TableTexts{{"Global", std::string(kGlobal)}}));
  // Each fault says which it is.
  for (const std::string_view fault : {"damaged, cut short or too large", "it is empty", "in the middle of a table"}) {
    EXPECT_NE(LoggedText().find(fault), std::string::npos) << fault;
  }
}

TEST(ConfigPackage, OneThatUnpacksBeyondTheCapIsRefused) {
  ExpectError("加载config.pkg失败");
  // Unpacked, this is 6 + cap + 1 bytes, 7 over the cap. The spaces compress to very little, so it
  // is the unpacked size that must be checked, not the size of the package.
  const std::string huge = std::string("\1Item\0", 6) + std::string(kMaxConfigPackageBytes, ' ') + std::string(1, '\0');
  EXPECT_TRUE(ReadConfigPackage(Gzip(huge)).empty());
  EXPECT_THROW(WriteConfigPackage({{"Item", std::string(kMaxConfigPackageBytes, ' ')}}), TableError);
  // The largest package that may be written reads back whole: its version byte, "Item", two NULs and the text.
  const std::string largest(kMaxConfigPackageBytes - 7, ' ');
  EXPECT_EQ(ReadConfigPackage(WriteConfigPackage({{"Item", largest}})).at("Item").size(), largest.size());
}

// Lists the names directly in the folder, without descending. A set makes two listings comparable
// whatever order the file system returns.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::path& file : fs::directory_iterator(folder)) names.insert(file.filename().string());
  return names;
}

// The fixed seed gives the same text on each run. Whole numbers are appended, so the result can
// run up to 9 characters past the length. Random digits carry a little over 3 bits each, so
// 100,000 of them still take roughly 40 KB when gzipped, where a run of spaces would all but
// vanish.
std::string Incompressible(size_t length) {
  std::mt19937 random(1);
  std::string text;
  while (text.size() < length) text += std::to_string(random());
  return text;
}

class BuiltInTables final : public IBuiltInTexts {
 public:
  std::optional<std::string> ReadText(std::string_view resource_path) const override {
    // Drops the six characters of "Table/", so "Table/Item" reads assets/tables/Item.json. A path
    // with another prefix gets no text.
    const fs::path file = SourceFolder() / "assets/tables" / (std::string(resource_path.substr(6)) + ".json");
    return resource_path.starts_with("Table/") ? ReadFile(file) : std::nullopt;
  }
};

// A client's data folder and a content server that serves the package a test puts there.
class PackageDownload : public testing::Test {
 public:
  PackageDownload()
      : platform_(Settings(), data_.Path(), data_.Path() / "packaged"),
        sandbox_({.content_folder = content_.Path(), .tables_folder = SourceFolder() / "assets/tables"}) {}
  // The body runs before the members are destroyed, so the singletons go while the platform, the
  // server and both folders still exist.
  ~PackageDownload() override { ShutDownSingletons(); }

  // Serves a package of these tables, and answers its MD5.
  std::string Serve(const TableTexts& texts) {
    const std::string package = WriteConfigPackage(texts);
    // Every package goes to the same location, so only the MD5 tells one from the next.
    sandbox_.Content().Put(kConfigPackageLocation, package);
    return Md5Hex(package);
  }

  // Fetches the package with that MD5, and answers whether it is the one now loaded.
  bool Fetch(const std::string& md5) {
    bool called = false;
    TableLoadHelper::LoadFromNet(Url(), md5, [&] { called = true; });
    // A callback made within LoadFromNet itself skips the loop. Otherwise it waits at most 100
    // rounds of 100 ms, about 10 seconds, so a lost callback fails the test instead of hanging it.
    for (int round = 0; !called && round < kRounds; ++round) {
      Platform::Get().GetJobs().WaitForWork(kWaitMs);
      Platform::Get().GetJobs().Pump();
    }
    EXPECT_TRUE(called);
    // The callback also comes after a failed download, so it proves only that the attempt ended.
    // Whether the package was taken is asked separately.
    return TableLoadHelper::HasLoaded(md5);
  }

  std::string Url() const { return sandbox_.ClientSettings().geolocation_url; }
  fs::path StoredPackage() const { return data_.Path() / TableLoadHelper::kLocalPackageFileName; }
  sandbox::Sandbox& Server() { return sandbox_; }

 private:
  static constexpr int kRounds = 100;
  static constexpr int kWaitMs = 100;

  // The folders are declared before the platform and the sandbox, which take their paths on
  // construction. Members are destroyed in reverse, so the folders also outlast both.
  TempFolder data_;
  TempFolder content_;
  Platform platform_;
  sandbox::Sandbox sandbox_;
};

TEST_F(PackageDownload, ReloadsOnlyTheTablesWhoseTextChangedAndStoresThePackage) {
  const std::string first = Serve({{"Item", std::string(kItems)}, {"Global", std::string(kGlobal)}});
  ASSERT_TRUE(Fetch(first));
  EXPECT_EQ(Md5Hex(*ReadFile(StoredPackage())), first);
  const auto items = TItemHelper::DataMap();
  const auto global = TGlobalHelper::DataMap();
  // Kept across the second fetch. A reload must build new rows instead of changing old ones, so
  // this one still costs 1 when a fresh lookup gives 2.
  const auto held_gold = ItemRow(kGoldItem);
  EXPECT_EQ(held_gold->UnitPrice, 1);
  EXPECT_EQ(GlobalRow()->NicknameCost, 300);

  const std::string second = Serve({{"Item", std::string(kDearerItems)}, {"Global", std::string(kGlobal)}});
  ASSERT_TRUE(Fetch(second));
  EXPECT_NE(TItemHelper::DataMap(), items);
  EXPECT_EQ(TGlobalHelper::DataMap(), global);
  EXPECT_EQ(ItemRow(kGoldItem)->UnitPrice, 2);
  EXPECT_EQ(held_gold->UnitPrice, 1);
  EXPECT_EQ(TableLoadHelper::LoadConfigByTableName("Item"), kDearerItems);
  // Shop is not in the package and this test connects no built-in texts, so its text is empty.
  EXPECT_EQ(TableLoadHelper::LoadConfigByTableName("Shop"), "");

  // The package already loaded is not fetched again.
  Server().Content().ClearReceived();
  // The requests received so far were cleared first, so any entry for the package would come from
  // this call.
  EXPECT_TRUE(Fetch(second));
  EXPECT_TRUE(Server().Content().Received("config.pkg").empty());
}

TEST_F(PackageDownload, TheNextLaunchLoadsTheStoredPackageAndTheBuiltInCopiesOfWhatItLacks) {
  Service<IBuiltInTexts>::Connect(std::make_shared<BuiltInTables>());
  ASSERT_TRUE(Fetch(Serve({{"Item", std::string(kDearerItems)}, {"Language", std::string(kLanguage)}})));
  // Stands for the end of the first run: the tables in memory go, while the data folder keeps the
  // stored package. The built-in texts are then connected anew for the second run.
  ShutDownSingletons();
  Service<IBuiltInTexts>::Connect(std::make_shared<BuiltInTables>());

  TableLoadHelper::LoadFromLocalPackage();
  EXPECT_EQ(ItemRow(kGoldItem)->UnitPrice, 2);
  EXPECT_EQ(LanguageText("Tips_1"), "网络连接失败");
  // The stored package holds only Item and Language, so this row and the hot-update row below come
  // from the built-in copies.
  EXPECT_EQ(GlobalRow()->Id, 1);
  EXPECT_NE(HotUpdateOfGame(1001), nullptr);
  // Loading from disk must record the MD5 as well, or the client would download a package it
  // already has.
  EXPECT_TRUE(TableLoadHelper::HasLoaded(Md5Hex(*ReadFile(StoredPackage()))));
}

TEST_F(PackageDownload, LoadsAskedForWhileOneRunsRunInTurnAndAFolderInThePackagesPlaceGivesWay) {
  const std::string md5 = Serve({{"Item", std::string(kItems)}});
  // Puts a folder where the package file belongs, with another folder inside it, so it is not
  // empty and a file cannot simply be renamed over it.
  fs::create_directories(StoredPackage() / "left behind");
  int called = 0;
  TableLoadHelper::LoadFromNet(Url(), md5, [&] { ++called; });
  // Asked before any job is pumped, so the first load is still under way. Both callbacks must
  // come, hence the count of 2 below.
  TableLoadHelper::LoadFromNet(Url(), md5, [&] { ++called; });
  for (int round = 0; called < 2 && round < 100; ++round) {
    Platform::Get().GetJobs().WaitForWork(100);
    Platform::Get().GetJobs().Pump();
  }
  EXPECT_EQ(called, 2);
  EXPECT_TRUE(TableLoadHelper::HasLoaded(md5));
  // If the path still cannot be read as a file, the empty text makes the comparison fail instead
  // of dereferencing an empty optional.
  EXPECT_EQ(Md5Hex(ReadFile(StoredPackage()).value_or("")), md5);
}

TEST_F(PackageDownload, AFailedDownloadOrWrongPackageIsLoggedAndChangesNothing) {
  ExpectError("下载配置文件失败");
  ExpectError("md5与远程不一致");
  const std::string first = Serve({{"Item", std::string(kItems)}});
  ASSERT_TRUE(Fetch(first));
  const auto items = TItemHelper::DataMap();

  const std::string second = Serve({{"Item", std::string(kDearerItems)}});
  // The count of 1 limits the fault to one request. That is why the last Fetch succeeds with
  // nothing reset in between.
  Server().Content().Fail("config.pkg", sandbox::ContentServer::Fault::ErrorStatus, 1);
  EXPECT_FALSE(Fetch(second));
  EXPECT_FALSE(TableLoadHelper::LastDownloadNotStored()) << "nothing came to be stored";
  Server().Content().Fail("config.pkg", sandbox::ContentServer::Fault::WrongBody, 1);
  // Here a body does arrive, but its MD5 is not the one asked for, so it must replace neither the
  // tables nor the stored file.
  EXPECT_FALSE(Fetch(second));
  EXPECT_EQ(TItemHelper::DataMap(), items);
  EXPECT_EQ(Md5Hex(*ReadFile(StoredPackage())), first);
  EXPECT_TRUE(Fetch(second));
}

TEST_F(PackageDownload, AWriteThatFailsIsAnErrorAndKeepsTheStoredPackageWhole) {
  ExpectError("下载配置文件失败");
  EXPECT_FALSE(TableLoadHelper::LastDownloadNotStored());
  const std::string first = Serve({{"Item", std::string(kItems)}});
  ASSERT_TRUE(Fetch(first));
  EXPECT_FALSE(TableLoadHelper::LastDownloadNotStored());
  const auto items = TItemHelper::DataMap();

  // Taken after the first package is stored, so a partial file left by the failed write would show
  // up as an extra name.
  const std::set<std::string> files_before = FilesIn(StoredPackage().parent_path());
  // Larger than the limit, so the write stops half way.
  const std::string second = Serve({{"Item", std::string(kDearerItems)}, {"Padding", Incompressible(100'000)}});
  const std::string padded = *Server().Content().Read(kConfigPackageLocation);
  // Guards the set-up: with 100 bytes stored the limit is 132 and the new package must exceed 164,
  // so the write is sure to cross it.
  ASSERT_GT(padded.size(), ReadFile(StoredPackage())->size() + 64);
  {
    // Holds only within this block. It has to end before the last Fetch, which writes the same
    // large package in full.
    const FileSizeLimit limit(ReadFile(StoredPackage())->size() + 32);
    EXPECT_FALSE(Fetch(second));
    // Unlike after a server error, the download itself succeeded and only the storing failed. The
    // tables must stay as they were all the same.
    EXPECT_TRUE(TableLoadHelper::LastDownloadNotStored());
  }
  EXPECT_EQ(Md5Hex(*ReadFile(StoredPackage())), first);
  EXPECT_EQ(TItemHelper::DataMap(), items);
  EXPECT_EQ(FilesIn(StoredPackage().parent_path()), files_before);
  EXPECT_TRUE(Fetch(second));
  EXPECT_FALSE(TableLoadHelper::LastDownloadNotStored());
  EXPECT_EQ(ItemRow(kGoldItem)->UnitPrice, 2);
}

}  // namespace
}  // namespace coral::test
