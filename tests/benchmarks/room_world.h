// A fishing room as a player sees it, for the frame benchmarks: the real tables, templates, paths and sounds, four
// seated players whose bullets fly and rebound, and a sea kept at a given number of fish of every kind. The requests
// go nowhere. The frame is the engine's whole frame: the room's step, the fish and bullet objects, the seats and the
// contacts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/game_player.h"
#include "base/clock.h"
#include "base/json.h"
#include "base/random.h"
#include "content/assets/res_manager.h"
#include "content/tables/fish_tables.h"
#include "content/tables/table_helper.h"
#include "engine/archive.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "framework/core/singleton.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/shooting.h"
#include "platform/files.h"
#include "room/model/fishing_room_controller.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_outside.h"
#include "room/model/seat_helper.h"
#include "room/scene/bullet_spawn.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/register.h"
#include "room/scene/scene_requests.h"
#include "room/scene/seat_factory.h"
#include "tests/benchmarks/quiet_outside.h"
#include "tests/support/folders.h"
#include "tests/support/hall_archive.h"
#include "tests/support/room_settings.h"

namespace coral::bench {

inline const std::filesystem::path kSource = CORAL_SOURCE_DIR;
inline constexpr int64_t kStartMs = 1'767'225'600'000;
inline constexpr uint64_t kSeed = 20'260'101;
inline constexpr float kFrame = 1.0f / 60;
// More memory than the processor caches hold, twice the last level of the development machine.
inline constexpr size_t kSweepBytes = size_t{64} << 20;

// Reads and writes every cache line of kSweepBytes of other memory, so that what runs next finds its own data gone
// from the caches, as a frame after a drawn one does.
inline void SweepCaches() {
  static std::vector<unsigned char> memory(kSweepBytes, 1);
  for (size_t at = 0; at < memory.size(); at += 64) memory[at] = static_cast<unsigned char>(memory[at] + 1);
}
inline constexpr int32_t kSeats = 4;
inline constexpr int32_t kOwnUser = 1'000'001;
inline constexpr int32_t kSwimPaths = 38;
// Long enough that a fish crosses the sea, short enough that the sea renews itself while it is timed.
inline constexpr uint64_t kLifeMs = 30'000;
inline constexpr int32_t kShotsPerSecondEach = 5;

class QuietRequests final : public SceneRequests {
 public:
  void SendShootReq(int32_t, int32_t, bool, uint8_t) override {}
  void SendCloneShootReq(const std::vector<int32_t>&, const std::vector<int32_t>&, bool, uint8_t) override {}
  void SendGunValueChangeReq(int64_t) override {}
  void SendGetReadyReq() override {}
  void SendMatchRank() override {}
  void SendEnergyStoreReq() override {}
  void SendEnergyShootReq(int32_t, const std::vector<int32_t>&) override {}
  void SendReliefGoldFetchReq() override {}
  int32_t ReliefLeftCount() override { return 0; }
};

inline Engine::Options EngineOptions(bool headless) {
  Engine::Options options;
  options.headless = headless;
  options.title = "Coral Gunner";
  options.kit_folder = (kSource / "assets/kit").string();
  return options;
}

// Pictures and the kit as loose files, the room's pictures with the outlines that the build cut beside them;
// templates through the built-in archive.
inline void LocateLooseFiles(Engine& engine) {
  engine.SetLocator([](std::string_view resource_path) -> std::optional<std::string> {
    static const char* const kExtensions[] = {".qml", ".svg", ".png", ".jpg"};
    const std::filesystem::path roots[] = {test::BuildFolder() / "test-content/loose/hall", kSource / "assets/builtin",
                                           kSource / "assets/hall"};
    for (const auto& root : roots) {
      for (const char* extension : kExtensions) {
        const std::filesystem::path file = root / (std::string(resource_path) + extension);
        if (std::filesystem::exists(file)) return file.string();
      }
    }
    return std::nullopt;
  });
}

class RoomWorld {
 public:
  // The engine must be running.
  RoomWorld(int32_t fish, int32_t bullets) : fish_target_(fish), bullet_target_(bullets) {
    Clock::Install(&clock_);
    Random::Get().Seed(kSeed);
    ClientTables() = TableSet::FromFolder((kSource / "assets/tables").string());
    test::SitInTheFirstRoom();
    Sys().room_view_angle = 1;
    Sys().normal_bullet_shoot_rate = kShotsPerSecondEach;
    Sys().penetrate_bullet_shoot_rate = 2.5;
    outside_->profile = test::SignedInProfile(kOwnUser, 100'000'000);
    time_helper::SetServerTimestamp(kStartMs);
    Service<RoomOutside>::Connect(outside_);
    Service<SceneRequests>::Connect(requests_);
    module_ = std::make_shared<FishingRoomModule>();
    controller_ = std::make_shared<FishingRoomController>(module_);
    Service<RoomReplyHandler>::Connect(controller_);
    Service<FishingRoomController>::Connect(controller_);
    Resources().SetBuiltIn(test::HallArchive("/bench"));
    RegisterRoomScene();
    scenes::Load("FishScene");
    Frame();
    for (const auto& row : TFishHelper::Rows()) kinds_.push_back(row->Id);
    for (int32_t seat = 0; seat < kSeats; ++seat) {
      kxproto::CLFRRoomPlayerInfo info{};
      info.user_id = seat == 0 ? kOwnUser : kOwnUser + seat;
      info.seat_id = seat;
      info.currency = 100'000'000;
      info.gun_value = 10;
      info.gun_id = 1 + seat * 3;
      auto player = std::make_shared<RoomPlayer>(info);
      module_->AddPlayer(player);
      seat_factory::CreateSeat(player);
    }
    // The templates are preloaded one a frame.
    for (size_t frame = 0; frame < kinds_.size() + 60; ++frame) Frame();
  }
  RoomWorld(const RoomWorld&) = delete;
  RoomWorld& operator=(const RoomWorld&) = delete;

  // Tops the sea and the bullets up, and runs one frame of the engine without drawing it.
  void Frame() {
    TopUp();
    clock_.Advance(kFrame);
    Engine::Get().Step(kFrame);
  }

  size_t FishObjects() const { return FishSpawn::Instance() ? FishSpawn::Instance()->FishList().size() : 0; }
  // Those on show: the pool keeps the others hidden under the same parent.
  size_t BulletObjects() const {
    if (!BulletSpawn::Instance()) return 0;
    size_t shown = 0;
    for (const Ref<Node>& child : BulletSpawn::Instance()->GetNode().Children()) shown += child->ActiveSelf() ? 1 : 0;
    return shown;
  }
  size_t RoomFish() const { return module_ ? module_->RoomFishMap().Values().size() : 0; }
  size_t RoomBullets() const { return module_ ? module_->RoomBulletMap().Values().size() : 0; }

 private:
  // New fish are born a little apart in time, so that the sea is spread along the paths.
  void TopUp() {
    if (!module_ || kinds_.empty()) return;
    const uint64_t now = time_helper::GetServerTimestamp();
    const int32_t missing_fish = fish_target_ - static_cast<int32_t>(module_->RoomFishMap().Values().size());
    if (missing_fish > 0) {
      kxproto::CLFRFishAppearNtf notice;
      for (int32_t i = 0; i < missing_fish; ++i) {
        const int32_t id = next_fish_id_++;
        // A fish born earlier is already on its way.
        const uint64_t age = static_cast<uint64_t>(Random::Get().Between(0.0f, 0.9f) * kLifeMs);
        notice.fishes.push_back({.fish_id = id,
                                 .config_id = kinds_[static_cast<size_t>(id) % kinds_.size()],
                                 .start_time = now - (first_fill_ ? age : 0),
                                 .stop_time = now - (first_fill_ ? age : 0) + kLifeMs,
                                 .path_id = 1 + id % kSwimPaths});
      }
      controller_->ProcessFishAppearNtf(notice);
      first_fill_ = false;
    }
    // The other three players shoot, every seat in its turn, each bullet locked on a fish of the sea: it flies
    // through the others, whose contacts its lock turns down, and nets the one it is locked on.
    const int32_t missing_bullets = bullet_target_ - static_cast<int32_t>(module_->RoomBulletMap().Values().size());
    if (missing_bullets <= 0 || module_->RoomFishMap().Values().empty()) return;
    std::vector<int32_t> targets;
    for (const RoomFishPtr& fish : module_->RoomFishMap().Values()) targets.push_back(fish->fish_id);
    for (int32_t i = 0; i < missing_bullets; ++i) {
      const int32_t id = next_bullet_id_++;
      const size_t pick = static_cast<size_t>(Random::Get().Between(0.0f, 1.0f) * static_cast<float>(targets.size()));
      controller_->ProcessShootNtf(kxproto::CLFRShootNtf{.seat_id = 1 + id % (kSeats - 1),
                                                         .bullet_id = id,
                                                         .angle = 20 + (id * 7) % 140,
                                                         .lock_fish = targets[std::min(pick, targets.size() - 1)]});
    }
    fired_ += missing_bullets;
  }

 public:
  // The bullets fired since the world was made.
  int64_t Fired() const { return fired_; }

 private:
  ManualClock clock_{kStartMs};
  test::RoomSingletons singletons_;
  int32_t fish_target_;
  int32_t bullet_target_;
  std::shared_ptr<QuietOutside> outside_ = std::make_shared<QuietOutside>();
  std::shared_ptr<QuietRequests> requests_ = std::make_shared<QuietRequests>();
  std::shared_ptr<FishingRoomModule> module_;
  std::shared_ptr<FishingRoomController> controller_;
  std::vector<int32_t> kinds_;
  int32_t next_fish_id_ = 1;
  int32_t next_bullet_id_ = 1;
  bool first_fill_ = true;
  int64_t fired_ = 0;
};

}  // namespace coral::bench
