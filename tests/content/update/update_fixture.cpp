/*
 * Packs a small hall into a temporary folder, serves it from a sandbox and runs updaters that
 * download it into a client's data folder. A test edits the sources, packs them again and starts
 * an updater, whose callbacks fill a Run while frames are stepped; the served list, the kept files
 * and the requested archives then show what happened. Edited sources reach the server only through
 * PackContent.
 */
#include "tests/content/update/update_fixture.h"

#include "base/text.h"
#include "content/assets/asset_config.h"
#include "framework/core/singleton.h"
#include "platform/files.h"
#include "tools/pack/packer.h"

namespace coral::test {
namespace {

constexpr int kJobWaitMs = 300;
constexpr std::string_view kHallFolder = "content/14/Hall/Android";

}  // namespace

// Members are initialised in the order the header declares them, so the folders must stay ahead of
// the platform and the sandbox, which take their paths.
UpdateTest::UpdateTest()
    : platform_(Settings(), data_.Path(), packaged_.Path()),
      sandbox_({.content_folder = out_.Path() / "content", .tables_folder = SourceFolder() / "assets/tables"}) {
  WriteFileAtomically(sources_.Path() / "tables/HotUpdate.json",
                      *ReadFile(SourceFolder() / "assets/tables/HotUpdate.json"));
  Source("UIPrefab/Welcome.qml", "import QtQuick\nItem {}\n");
  Source("Art/Fish/Clownfish/body.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
  Source("Art/Sea/floor.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>");
  Source("Lua/Main.lua", "function Update() end\n");
  PackContent();
}

// Runs before the members are destroyed, so the singletons go while the platform and the sandbox
// still exist.
UpdateTest::~UpdateTest() { ShutDownSingletons(); }

// Pumps before the engine's step, so that finished jobs are delivered ahead of the frame.
void UpdateTest::Step(float seconds) {
  Platform::Get().GetJobs().WaitForWork(kJobWaitMs);
  Platform::Get().GetJobs().Pump();
  EngineTest::Step(seconds);
}

void UpdateTest::Source(const std::string& path, const std::string& bytes) {
  WriteFileAtomically(sources_.Path() / "hall" / path, bytes);
}

void UpdateTest::RemoveSource(const std::string& path) { std::filesystem::remove_all(sources_.Path() / "hall" / path); }

void UpdateTest::PackContent() {
  Pack({.assets = sources_.Path(), .out = out_.Path(), .rcc = CORAL_RCC, .settings = Settings()});
}

std::string UpdateTest::ServedUrl() const { return sandbox_.ClientSettings().geolocation_url + "/14/Hall/"; }

std::shared_ptr<AssetConfig> UpdateTest::HallConfig() const {
  auto config = std::make_shared<AssetConfig>();
  config->SetAssetType(UpdateType::Android, AssetSourceType::UpdateAssetBundle);
  config->SetPathParam(ServedUrl(), "Hall", true);
  return config;
}

// The callbacks keep a reference to `run`, which must outlive their last call. They are set before
// StartUpdate because a packaged hall completes within that call.
AssetUpdater& UpdateTest::NewUpdater(Run& run, bool start_downloads, std::shared_ptr<const AssetConfig> config) {
  AssetUpdater& updater = Make("Item {}").Add<AssetUpdater>();
  updater.on_check_done = [&run, &updater, start_downloads](int64_t total) {
    run.total = total;
    if (start_downloads) updater.StartHotUpdateDownload();
  };
  updater.update_complete = [&run] {
    run.complete = true;
    ++run.completions;
  };
  updater.on_progress = [&run](ProgressType type, int64_t loaded, int64_t total) {
    (type == ProgressType::Download ? run.progress : run.list_checks).emplace_back(loaded, total);
  };
  updater.on_error = [&run](int code, const std::string& text) {
    run.errors.push_back(code);
    run.error_texts.push_back(text);
  };
  updater.StartUpdate(config ? std::move(config) : HallConfig(), "1.0.0");
  return updater;
}

// Errors pile up in a Run, so a retry passes the number already there: with 1, only a second error
// or completion ends the wait.
void UpdateTest::AwaitSettled(const Run& run, size_t errors_before) {
  Await("the update to complete or fail", [&] { return run.complete || run.errors.size() > errors_before; });
}

UpdateTest::Run UpdateTest::Update() {
  // The updater outlives this call and still refers to its Run, so the Run stays on the heap; the
  // caller gets a copy.
  runs_.push_back(std::make_unique<Run>());
  Run& run = *runs_.back();
  NewUpdater(run);
  AwaitSettled(run);
  return run;
}

std::vector<std::string> UpdateTest::FetchedArchives() const {
  std::vector<std::string> fetched = const_cast<sandbox::Sandbox&>(sandbox_).Content().Received(".bundle");
  // Cuts "14/Hall/Android/x.bundle" down to "x.bundle", the form in which Kept names files.
  for (std::string& path : fetched) path = path.substr(path.find("Android/") + std::string_view("Android/").size());
  return fetched;
}

std::set<std::string> UpdateTest::Kept() const {
  std::set<std::string> files;
  if (!std::filesystem::exists(HallData())) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HallData())) {
    // Folders are left out, so an empty one goes unnoticed.
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(HallData()).generic_string());
  }
  return files;
}

std::string UpdateTest::ServedList() const { return *ReadFile(out_.Path() / kHallFolder / "ab_file_list.ftxt"); }

// A list that was not saved reads as empty.
std::string UpdateTest::KeptList() const { return ReadFile(HallData() / "ab_file_list.ftxt").value_or(""); }

}  // namespace coral::test
