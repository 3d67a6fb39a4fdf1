// The fishing scene on the bare engine, over a room model whose outside is faked: requests are recorded, and a shot
// makes its provisional bullet as the request facade does.
#pragma once

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/game_player.h"
#include "base/json.h"
#include "base/record_reader.h"
#include "content/assets/res_manager.h"
#include "content/tables/fish_tables.h"
#include "content/tables/global_tables.h"
#include "content/tables/progress_tables.h"
#include "content/tables/room_tables.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "framework/core/singleton.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "net/protocol/room/room_records.h"
#include "platform/files.h"
#include "room/model/fishing_room_controller.h"
#include "room/model/fishing_room_module.h"
#include "room/model/seat_helper.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/register.h"
#include "room/scene/scene_requests.h"
#include "room/scene/seat_factory.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/room/model/room_fixture.h"
#include "tests/support/folders.h"
#include "tests/support/hall_archive.h"
#include "tests/support/room_settings.h"

namespace coral::test {

// Where a node stands on the screen.
inline Vec2 ScreenOf(const Node& node) {
  const Vec3 world = node.Position();
  return screen::FromWorld({world.x, world.y});
}

// The direction from one screen point to another, in degrees from the right.
inline double DirectionOf(Vec2 from, Vec2 to) {
  return glm::degrees(std::atan2(double(to.y) - from.y, double(to.x) - from.x));
}

class FakeRequests final : public SceneRequests {
 public:
  void SendShootReq(int32_t angle, int32_t lock, bool is_penetrate, uint8_t multiple) override {
    shots.push_back(angle);
    multiples.push_back(multiple);
    if (auto bullet = RoomHandlers().CreateVirtualBulletForPlayerSelf(angle, lock, is_penetrate, 0)) {
      bullets.push_back(bullet);
    }
  }
  void SendCloneShootReq(const std::vector<int32_t>& angles, const std::vector<int32_t>& locks, bool is_penetrate,
                         uint8_t multiple) override {
    for (size_t i = 0; i < angles.size(); ++i) {
      shots.push_back(angles[i]);
      multiples.push_back(multiple);
      if (auto bullet = RoomHandlers().CreateVirtualBulletForPlayerSelf(angles[i], locks.at(i), is_penetrate,
                                                                        static_cast<int32_t>(i + 1))) {
        bullets.push_back(bullet);
      }
    }
  }
  void SendGunValueChangeReq(int64_t value) override { gun_values.push_back(value); }
  void SendGetReadyReq() override { ++ready; }
  void SendMatchRank() override { ++match_ranks; }
  void SendEnergyStoreReq() override { ++energy_stores; }
  void SendEnergyShootReq(int32_t angle, const std::vector<int32_t>& fish) override {
    energy_shots.emplace_back(angle, fish);
  }
  void SendReliefGoldFetchReq() override { ++relief_fetches; }
  int32_t ReliefLeftCount() override { return relief_left; }

  std::vector<int32_t> shots;
  // The last field of each shot, as sent.
  std::vector<uint8_t> multiples;
  std::vector<RoomBulletPtr> bullets;
  std::vector<int64_t> gun_values;
  int ready = 0;
  int match_ranks = 0;
  int energy_stores = 0;
  std::vector<std::pair<int32_t, std::vector<int32_t>>> energy_shots;
  int relief_fetches = 0;
  int32_t relief_left = 2;
};

// The rows of one of the shipped tables.
template <class Row>
std::vector<Row> TableOf(const char* file) {
  std::vector<Row> rows;
  const Value table = ParseJson(ReadFile(SourceFolder() / "assets/tables" / file).value()).value();
  for (const Value& row : table.AsList()) rows.push_back(FromValue<Row>(row));
  return rows;
}

class SceneTest : public EngineTest {
 protected:
  static constexpr int32_t kLine = 1;       // left to right across the middle
  static constexpr int32_t kBack = 2;       // right to left
  static constexpr int32_t kRise = 3;       // bottom to top
  static constexpr int32_t kStand = 4;      // one point, low on the right
  static constexpr int32_t kClown = 3;      // side view
  static constexpr int32_t kRay = 15;       // top view
  static constexpr int32_t kJelly = 8;      // upright
  static constexpr int32_t kLate = 50;      // its object comes 500 ms after its birth
  static constexpr int32_t kOneDelay = 51;  // a delay list of one element

  SceneTest() {
    SitInTheFirstRoom();
    Sys().room_view_angle = 1;
    Sys().normal_bullet_shoot_rate = 5;
    Sys().penetrate_bullet_shoot_rate = 2.5;
    time_helper::SetServerTimestamp(kStartMs);
    outside_->profile = SignedInProfile(kOwnUser, 10'000);
    outside_->profile->un_lock_gun = 100;
    // The profile takes the server's time from its login reply.
    time_helper::SetServerTimestamp(kStartMs);
    LoadTables();
    Service<RoomOutside>::Connect(outside_);
    Service<SceneRequests>::Connect(requests_);
    module_ = std::make_shared<FishingRoomModule>();
    controller_ = std::make_shared<FishingRoomController>(module_);
    Service<RoomReplyHandler>::Connect(controller_);
    Service<FishingRoomController>::Connect(controller_);
    Resources().SetBuiltIn(HallArchive("/scene"));
    RegisterRoomScene();
    scenes::Load("FishScene");
    Step();
  }

  // The resource cache and the pools hold templates of this test's engine.
  ~SceneTest() override { ShutDownSingletons(); }

  static void LoadTables() {
    TFishGlobalHelper::LoadData({TFishGlobal{.Id = 1, .BulletLimit = 40, .BulletRate = {6, 4}, .BulletSpeed = {1, 1}}});
    TFishHelper::LoadData({
        TFish{.Id = kClown,
              .Name = "小丑鱼",
              .FishType = EnumFishType::Small,
              .Model = "Clownfish",
              .Multiple = 2,
              .ViewFloor = 1,
              .Radius = 1},
        TFish{.Id = kJelly,
              .Name = "水母",
              .FishType = EnumFishType::Midle,
              .Model = "Jellyfish",
              .Rotate = 2,
              .ViewFloor = 1,
              .Radius = 1},
        TFish{.Id = kRay, .Name = "魔鬼鱼", .FishType = EnumFishType::Big, .Model = "Ray", .ViewFloor = 2, .Radius = 1},
        TFish{.Id = kLate, .Name = "迟到", .Model = "Fry", .BirthDelay = {0, 500}, .ViewFloor = 1, .Radius = 1},
        TFish{.Id = kOneDelay, .Name = "一个", .Model = "Fry", .BirthDelay = {300}, .ViewFloor = 1, .Radius = 1},
    });
    TFishBossHelper::LoadData({});
    TPathNameHelper::LoadData({TPathName{.Id = kLine, .name = "Line"}, TPathName{.Id = kBack, .name = "Back"},
                               TPathName{.Id = kRise, .name = "Rise"}, TPathName{.Id = kStand, .name = "Stand"}});
    TPathWayPointsHelper::LoadData({TPathWayPoints{.Id = 1, .key = "Line", .points = {{-1000, 0, 0}, {1000, 0, 0}}},
                                    TPathWayPoints{.Id = 2, .key = "Back", .points = {{1000, 100, 0}, {-1000, 100, 0}}},
                                    TPathWayPoints{.Id = 3, .key = "Rise", .points = {{0, -600, 0}, {0, 600, 0}}},
                                    TPathWayPoints{.Id = 4, .key = "Stand", .points = {{600, -100, 0}}}});
    TFishRoomHelper::LoadData(
        {TFishRoom{.Id = 1, .Type = EnumFishingRoomType::Common, .MinGun = 10, .MaxGun = 100, .ViewAngle = 1}});
    TFishGunForgeHelper::LoadData({TFishGunForge{.Id = 1, .GunValue = 10}, TFishGunForge{.Id = 2, .GunValue = 50},
                                   TFishGunForge{.Id = 3, .GunValue = 100}});
    TVIPHelper::LoadData({TVIP{.Level = 0, .VIPDivide = 2, .VIPRage = 0}});
  }

  FishSpawn& Spawner() {
    FishSpawn* spawner = FishSpawn::Instance();
    if (!spawner) throw Stuck("no fish spawner");
    return *spawner;
  }

  // The children of `parent` shown by themselves whose names begin with `name`: the nets, effects and the like that a
  // spawner or a pool stands up under it.
  static std::vector<Ref<Node>> ShownUnder(const Node& parent, std::string_view name) {
    std::vector<Ref<Node>> shown;
    for (const Ref<Node>& child : parent.Children()) {
      if (child->ActiveSelf() && child->Name().starts_with(name)) shown.push_back(child);
    }
    return shown;
  }

  // Every node of the engine's tree whose name begins with `name` and that the player sees: shown with all that holds
  // it, wherever it stands. What a pool has taken back waits below its hidden parking and is not seen.
  static std::vector<Ref<Node>> SeenAnywhere(std::string_view name) {
    std::vector<Ref<Node>> seen;
    std::vector<Ref<Node>> open{&Engine::Get().Root()};
    while (!open.empty()) {
      const Ref<Node> node = open.back();
      open.pop_back();
      if (node->ActiveInHierarchy() && node->Name().starts_with(name)) seen.push_back(node);
      for (const Ref<Node>& child : node->Children()) open.push_back(child);
    }
    return seen;
  }

  // A fish announced now, that lives `seconds`, without a frame after it.
  RoomFishPtr Announce(int32_t id, int32_t config, int32_t path, double seconds = 20) {
    const uint64_t now = time_helper::GetServerTimestamp();
    kxproto::CLFRFishAppearInfo info{};
    info.fish_id = id;
    info.config_id = config;
    info.path_id = path;
    info.start_time = now;
    info.stop_time = now + static_cast<uint64_t>(seconds * 1000);
    module_->AddFish(info);
    return module_->GetFishById(id);
  }
  // A fish announced now, born at once, that lives `seconds`.
  RoomFishPtr AddFish(int32_t id, int32_t config, int32_t path, double seconds = 20) {
    Announce(id, config, path, seconds);
    Step();
    return module_->GetFishById(id);
  }

  RoomPlayerPtr Seat(int32_t server_seat, int32_t user_id, int64_t gold = 10'000) {
    return SeatPlayer(*module_, server_seat, user_id, gold, 1);
  }
  // The player's seat in the scene, after its first frame.
  FishingSiteCtrl& SeatFor(const RoomPlayerPtr& player) {
    FishingSiteCtrl* seat = seat_factory::CreateSeat(player);
    if (!seat) throw Stuck("no seat");
    Step();
    return *seat;
  }

  std::shared_ptr<FakeOutside> outside_ = std::make_shared<FakeOutside>();
  std::shared_ptr<FakeRequests> requests_ = std::make_shared<FakeRequests>();
  std::shared_ptr<FishingRoomModule> module_;
  std::shared_ptr<FishingRoomController> controller_;
};

}  // namespace coral::test
