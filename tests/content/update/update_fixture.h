// The hall's update against the sandbox's content server: a small asset tree, packed by the packer into the tree that
// the server serves, and a client's data folder to update.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/update/asset_updater.h"
#include "platform/platform.h"
#include "sandbox/sandbox.h"
#include "tests/harness/engine/engine_test.h"

namespace coral::test {

class UpdateTest : public EngineTest {
 public:
  // What one run of the updater reported.
  struct Run {
    bool complete = false;
    int completions = 0;
    std::vector<int> errors;
    std::vector<std::string> error_texts;
    int64_t total = -1;
    // The downloads' progress, and the list's check's.
    std::vector<std::pair<int64_t, int64_t>> progress;
    std::vector<std::pair<int64_t, int64_t>> list_checks;
  };

  UpdateTest();
  ~UpdateTest() override;

  // Also delivers the results of the downloads.
  void Step(float seconds) override;
  using EngineFixture::Step;

  // The hall's sources, below assets/hall.
  void Source(const std::string& path, const std::string& bytes);
  void RemoveSource(const std::string& path);
  // Packs the sources into the tree the server serves.
  void PackContent();

  // A new updater on a node of its own, reporting into `run`; it starts the downloads as soon as it may. Without
  // `config`, over the hall's settings.
  AssetUpdater& NewUpdater(Run& run, bool start_downloads = true, std::shared_ptr<const AssetConfig> config = nullptr);
  // Runs a whole update with a new updater, until it completes or stops.
  Run Update();
  void AwaitSettled(const Run& run, size_t errors_before = 0);

  // The hall's settings over the served tree and the data folder.
  std::shared_ptr<AssetConfig> HallConfig() const;
  // Archive files requested since the last ClearReceived, list excluded.
  std::vector<std::string> FetchedArchives() const;
  // Everything in the hall's data folder, by relative path.
  std::set<std::string> Kept() const;
  std::string ServedList() const;
  std::string KeptList() const;
  std::filesystem::path HallData() const { return data_.Path() / "Hall"; }
  sandbox::ContentServer& Server() { return sandbox_.Content(); }
  std::string ServedUrl() const;

 private:
  TempFolder sources_;
  TempFolder out_;
  TempFolder data_;
  TempFolder packaged_;
  Platform platform_;
  sandbox::Sandbox sandbox_;
  std::vector<std::unique_ptr<Run>> runs_;
};

}  // namespace coral::test
