// A script's download against the sandbox's content server: whole, or resumed from the bytes already on disk, and
// what an error status or an ignored range leaves of the file.
#include <gtest/gtest.h>

#include <string>

#include "base/format.h"
#include "content/lua/download_lua_behaviour.h"
#include "content/lua/lua_bundle_loader.h"
#include "content/lua/lua_env.h"
#include "content/lua/lua_types.h"
#include "content/lua/qel_main.h"
#include "framework/core/singleton.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "sandbox/sandbox.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/folders.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using Fault = sandbox::ContentServer::Fault;

constexpr std::string_view kServed = "14/Hall/Android/big.bin";
constexpr int kJobWaitMs = 100;
constexpr std::string_view kFileName = "big.bin";

// Every byte differs from its neighbours, so that a resume from the wrong place shows.
std::string Payload() {
  std::string bytes;
  for (int i = 0; i < 50'000; ++i) bytes.push_back(static_cast<char>(i * 7 % 251));
  return bytes;
}

class ScriptDownload : public test::EngineTest {
 public:
  ScriptDownload()
      : platform_(Settings(), data_.Path() / "data", data_.Path() / "packaged"),
        sandbox_({.content_folder = content_.Path(), .tables_folder = test::SourceFolder() / "assets/tables"}) {
    sandbox_.Content().Put(kServed, payload);
    host_ = &Node::Create("LuaHost").Add<QelMain>();
    host_->InitWithScripts(
        [](const std::string& path) -> std::optional<std::string> {
          if (path != "Assets/GameRes/Hall/LuaBytes/Main.lua.bytes") return std::nullopt;
          std::string source = R"(
            dones, last_ok, last_code = 0, nil, nil
            progress, fragments, longest, asked = {}, 0, 0, nil
            downloader = QelExtension.DownloadLuaBehaviour.Bind(Node.Create("Downloader", nil), {
              OnProgress = function(self, fraction) progress[#progress + 1] = fraction end,
              OnDone = function(self, ok, code, error)
                if code ~= 0 then dones, last_ok, last_code = dones + 1, ok, code return end
                fragments = fragments + 1
                longest = math.max(longest, downloader:GetDownloadLength())
                asked = downloader:GetRawRequest()
              end })
            -- Whether the fractions heard rise to 1 and never fall.
            function Rising()
              for i = 2, #progress do if progress[i] < progress[i - 1] then return false end end
              return #progress > 0 and progress[#progress] == 1
            end
          )";
          return LuaBundleLoader::Encrypt(source);
        },
        {}, "Hall");
  }
  ~ScriptDownload() override { ShutDownSingletons(); }

  void Step(float seconds) override {
    Platform::Get().GetJobs().WaitForWork(kJobWaitMs);
    Platform::Get().GetJobs().Pump();
    EngineTest::Step(seconds);
  }
  using EngineFixture::Step;

  // Runs one download to its end, and answers how it ended: ok and the code.
  std::pair<bool, int> Download(int first_byte, int fragment_bytes = 4096) {
    const double before = Number("dones");
    host_->DoString(Format("downloader:StartDownload('{0}/{1}', '{2}', {3}, {4}, {5})",
                           sandbox_.ClientSettings().geolocation_url, kServed, kFileName, first_byte, fragment_bytes,
                           payload.size()));
    Await("the download's end", [&] { return Number("dones") > before; });
    return {Number("last_ok ~= nil and last_ok and 1 or 0") == 1, static_cast<int>(Number("last_code"))};
  }

  double Number(const std::string& expression) {
    double value = 0;
    host_->DoString("__result = " + expression);
    host_->GetEnv()->SetGlobal("__ignored", [&](lua_State* state) {
      lua_getglobal(state, "__result");
      value = lua_tonumber(state, -1);
    });
    return value;
  }

  std::filesystem::path File() const { return data_.Path() / "data" / kFileName; }
  void Run(const std::string& text) { host_->DoString(text); }
  std::string Url() const { return Format("{0}/{1}", sandbox_.ClientSettings().geolocation_url, kServed); }
  sandbox::ContentServer& Server() { return sandbox_.Content(); }

  const std::string payload = Payload();

 private:
  test::TempFolder data_;
  test::TempFolder content_;
  Platform platform_;
  sandbox::Sandbox sandbox_;
  QelMain* host_ = nullptr;
};

TEST_F(ScriptDownload, AStreamResumesFromTheBytesOnDiskAndAWholeOneIsWrittenAtTheEnd) {
  WriteFileAtomically(File(), payload.substr(0, 10'000));
  EXPECT_EQ(Download(10'000), (std::pair{true, 1}));
  EXPECT_EQ(ReadFile(File()), payload);

  std::filesystem::remove(File());
  EXPECT_EQ(Download(-1), (std::pair{true, 200}));
  EXPECT_EQ(ReadFile(File()), payload);
}

// A download, like a script's other files, is written within the data folder and nowhere else; a name outside it is
// a script error, and leaves the download that runs to go on.
TEST_F(ScriptDownload, ADownloadIsWrittenOnlyWithinTheDataFolder) {
  const std::filesystem::path outside = File().parent_path().parent_path() / "outside.bin";
  Run(Format("downloader:StartDownload('{0}', 'big.bin', -1, 0, 0)", Url()));
  for (const std::string& name :
       {outside.generic_string(), std::string("../outside.bin"), std::string("a/../../outside.bin")}) {
    try {
      Run(Format("downloader:StartDownload('{0}', '{1}', -1, 0, 0)", Url(), name));
      ADD_FAILURE() << name << " was taken";
    } catch (const ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find("not a name within the data folder"), std::string::npos) << error.what();
    }
  }
  Await("the download's end", [&] { return Number("dones") == 1; });
  EXPECT_EQ(Number("last_ok and last_code or 0"), 200);
  EXPECT_EQ(ReadFile(File()), payload);
  EXPECT_FALSE(std::filesystem::exists(outside));
}

// What a script sees of a download as it runs: the fractions rising to 1, from the bytes on disk on for a stream,
// each fragment no longer than it asked, and the request's address; and once it is stopped, nothing more.
TEST_F(ScriptDownload, AScriptSeesTheDownloadsProgressUntilItEndsOrIsStopped) {
  WriteFileAtomically(File(), payload.substr(0, 10'000));
  EXPECT_EQ(Download(10'000), (std::pair{true, 1}));
  EXPECT_EQ(Number("Rising() and 1 or 0"), 1);
  EXPECT_GE(Number("progress[1]"), 10'000.0 / payload.size());
  EXPECT_LE(Number("progress[1]"), 14'096.0 / payload.size());
  EXPECT_GE(Number("fragments"), 40'000 / 4096);
  EXPECT_EQ(Number("longest"), 4096);
  EXPECT_EQ(Number("asked == '" + Url() + "' and 1 or 0"), 1);
  EXPECT_EQ(Number("(downloader:GetRawRequest() == nil and downloader:GetDownloadLength() == -1) and 1 or 0"), 1);

  std::filesystem::remove(File());
  Run("progress = {}");
  EXPECT_EQ(Download(-1), (std::pair{true, 200}));
  EXPECT_EQ(Number("Rising() and 1 or 0"), 1);

  Run(Format("downloader:StartDownload('{0}', 'stopped.bin', -1, 0, 0) downloader:StopDownload()", Url()));
  Run(Format("downloader:StartDownload('{0}', 'cleared.bin', 0, 0, 0) downloader:Clear()", Url()));
  EXPECT_EQ(Number("downloader:GetRawRequest() == nil and 1 or 0"), 1);
  const double dones = Number("dones");
  for (int frame = 0; frame < 10; ++frame) Step();
  EXPECT_EQ(Number("dones"), dones);
  EXPECT_FALSE(std::filesystem::exists(File().parent_path() / "stopped.bin"));
  EXPECT_FALSE(std::filesystem::exists(File().parent_path() / "cleared.bin"));
}

// A stream may start at the first byte, in fragments of the default size when the script names none; a file that
// cannot be written is a failure, whether whole or streamed.
TEST_F(ScriptDownload, AStreamFromTheFirstByteStreamsAndAnUnwritableFileFails) {
  EXPECT_EQ(Download(0, 0), (std::pair{true, 1}));
  EXPECT_TRUE(ReadFile(File()) == payload);
  EXPECT_EQ(Number("longest"), static_cast<double>(qel_extension::DownloadLuaBehaviour::kDefaultFragmentBytes));
  std::filesystem::remove(File());
  std::filesystem::create_directories(File() / "in the way");
  EXPECT_EQ(Download(-1), (std::pair{false, 200}));
  EXPECT_EQ(Download(0), (std::pair{false, 1}));
}

// Neither a failure's body nor the whole file in answer to a resume may be appended to what is on disk.
TEST_F(ScriptDownload, AnErrorStatusOrAnIgnoredRangeAppendsNothingAndFails) {
  const std::string head = payload.substr(0, 10'000);
  for (const Fault fault : {Fault::ErrorStatus, Fault::IgnoredRange, Fault::CutConnection}) {
    SCOPED_TRACE(static_cast<int>(fault));
    WriteFileAtomically(File(), head);
    Server().Fail("big.bin", fault, 1);
    EXPECT_FALSE(Download(10'000).first);
    const std::string kept = *ReadFile(File());
    EXPECT_EQ(kept, payload.substr(0, kept.size())) << "only the served rest, in order";
    EXPECT_LT(kept.size(), payload.size() + (fault == Fault::CutConnection ? 0 : 1));
    if (fault != Fault::CutConnection) {
      EXPECT_EQ(kept, head);
    }
  }
  std::filesystem::remove(File());
  Server().Fail("big.bin", Fault::ErrorStatus, 1);
  EXPECT_EQ(Download(-1), (std::pair{false, 500}));
  EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
}  // namespace coral
