// A room model with its surroundings faked: the requests and toasts are recorded, and the scene is a map of fish.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "account/game_player.h"
#include "base/clock.h"
#include "base/singleton.h"
#include "content/tables/fish_tables.h"
#include "content/tables/global_tables.h"
#include "content/tables/room_tables.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "net/protocol/frame.h"
#include "net/protocol/room/room_records.h"
#include "room/model/client_fishing_room_responser.h"
#include "room/model/fishing_room_controller.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_outside.h"
#include "room/model/room_scene.h"
#include "room/model/seat_helper.h"
#include "tests/support/room_settings.h"

namespace coral::test {

class FakeOutside final : public RoomOutside {
 public:
  void SendHitReq(int32_t bullet, int32_t fish, const std::vector<int32_t>& related) override {
    sent.push_back("hit " + std::to_string(bullet) + " " + std::to_string(fish) + Listed(related));
  }
  void SendBossHitReq(int32_t bullet) override { sent.push_back("boss " + std::to_string(bullet)); }
  void SendAcrossHitReq(int32_t bullet, int32_t fish, const std::vector<int32_t>& related, int64_t cache) override {
    sent.push_back("across " + std::to_string(bullet) + " " + std::to_string(fish) + " " + std::to_string(cache) +
                   Listed(related));
  }
  void SendAcrossBossHitReq(int32_t bullet, int64_t cache) override {
    sent.push_back("across boss " + std::to_string(bullet) + " " + std::to_string(cache));
  }
  void SendRobotHitRpt(int32_t bullet, int32_t fish) override {
    sent.push_back("robot " + std::to_string(bullet) + " " + std::to_string(fish));
  }
  void SendEnterFishingGameReq(int32_t config, int32_t room, int32_t seat, int32_t password) override {
    sent.push_back("enter " + std::to_string(config) + " " + std::to_string(room) + " " + std::to_string(seat) + " " +
                   std::to_string(password));
  }
  void SendExitSiteReq(int32_t site, int32_t reason) override {
    sent.push_back("exit site " + std::to_string(site) + " " + std::to_string(reason));
  }
  void SendWarheadLockReq(const ItemInfo&, int32_t) override { sent.push_back("warhead lock"); }
  void SendWarheadBoomReq() override { sent.push_back("warhead boom"); }
  void SendBossNextAppearTimeReq() override { sent.emplace_back("next boss"); }
  void SendBossRankReq() override { sent.emplace_back("boss rank"); }
  void SendTreasureGameBalanceReq(const std::vector<int8_t>& results) override {
    sent.push_back("treasure balance" + Listed({results.begin(), results.end()}));
  }
  void SendMatchRankReq(int32_t type) override { sent.push_back("match rank " + std::to_string(type)); }
  void SendGunForgeReq(int8_t crystal) override { sent.push_back("forge " + std::to_string(crystal)); }
  void SendRoomUserCountSummaryReq() override { sent.emplace_back("room counts"); }
  void SendRoomUserCountDetailReq(int32_t config, int32_t start, int32_t count) override {
    sent.push_back("room page " + std::to_string(config) + " " + std::to_string(start) + " " + std::to_string(count));
  }
  void QuitScene() override { sent.push_back("quit"); }
  void ReturnToHall() override { sent.push_back("hall"); }
  void QuitGameGroup(int32_t group) override { sent.push_back("quit group " + std::to_string(group)); }
  void Toast(std::string_view text) override { toasts.emplace_back(text); }
  void ErrorToast(const INetProtocol&) override { toasts.emplace_back("error"); }
  void OpenUI(UIType type, const ValueList& params) override {
    opened.push_back(type);
    opened_with.push_back(params);
  }
  GamePlayer* Profile() override { return profile.get(); }

  std::vector<std::string> sent;
  std::vector<std::string> toasts;
  std::vector<UIType> opened;
  // The parameters of each screen opened, in the same order.
  std::vector<ValueList> opened_with;
  std::shared_ptr<GamePlayer> profile;

 private:
  // The fish reported along with a hit, after it: " [7,8]"; nothing when there are none.
  static std::string Listed(const std::vector<int32_t>& ids) {
    if (ids.empty()) return "";
    std::string text = " [";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    return text + "]";
  }
};

class FakeScene final : public RoomScene {
 public:
  std::optional<FishObject> FindFishById(int32_t id) override {
    const auto found = fish.find(id);
    return found == fish.end() ? std::nullopt : std::optional(found->second);
  }
  std::optional<FishObject> FindBossPart(int32_t index) override {
    const auto found = boss_parts.find(index);
    return found == boss_parts.end() ? std::nullopt : std::optional(found->second);
  }
  std::vector<int32_t> VisibleBossParts() override { return visible_boss_parts; }
  std::vector<int32_t> FindFishByRadius(int32_t id, float radius) override {
    searched.emplace_back(id, radius);
    return nearby;
  }
  std::vector<int32_t> BonusFishOnScreen() override { return bonus_fish; }
  std::optional<Vec2> FirePoint(int32_t, int32_t cannon) override {
    fired_from.push_back(cannon);
    return fire_point;
  }
  bool IsBulletOnScreen(int32_t bullet_id) override { return !off_screen.contains(bullet_id); }
  Vec2 CanvasSize() override { return canvas; }

  std::map<int32_t, FishObject> fish;
  // The world boss's parts by their index, from 1.
  std::map<int32_t, FishObject> boss_parts;
  // The indexes of the boss's parts on the screen, in the order the scene lists them.
  std::vector<int32_t> visible_boss_parts;
  // What a search round a fish finds, and the searches asked: the fish and the radius.
  std::vector<int32_t> nearby;
  std::vector<std::pair<int32_t, float>> searched;
  // The bonus fish on the screen, which a warhead may aim at.
  std::vector<int32_t> bonus_fish;
  Vec2 canvas{1920, 1080};
  // The bullets whose objects have left the screen.
  std::set<int32_t> off_screen;
  // None where a seat has no cannon to fire from.
  std::optional<Vec2> fire_point = Vec2{960, 0};
  // The cannons that bullets were asked to leave from, in order.
  std::vector<int32_t> fired_from;
};

inline constexpr int32_t kOwnUser = 1'000'001;
inline constexpr int64_t kStartMs = 1'750'000'000'000;

// A player sat down at a server seat of the room with cannon value 10, as a join notice brings one.
inline RoomPlayerPtr SeatPlayer(FishingRoomModule& room, int32_t server_seat, int32_t user_id, int64_t gold,
                                int32_t gun_id = 0) {
  kxproto::CLFRRoomPlayerInfo info{};
  info.user_id = user_id;
  info.seat_id = server_seat;
  info.currency = gold;
  info.gun_value = 10;
  info.gun_id = gun_id;
  auto player = std::make_shared<RoomPlayer>(info);
  room.AddPlayer(player);
  return player;
}

class RoomTest : public ::testing::Test {
 protected:
  ManualClock clock_{kStartMs};
  // Ends what the fixture sets in the client's singletons, once the room's model is gone.
  RoomSingletons singletons_;
  std::shared_ptr<FakeOutside> outside_ = std::make_shared<FakeOutside>();
  std::shared_ptr<FakeScene> scene_ = std::make_shared<FakeScene>();

  RoomTest() {
    SitInTheFirstRoom();
    outside_->profile = SignedInProfile(kOwnUser, 10'000);
    time_helper::SetServerTimestamp(kStartMs);
  }
  void LoadTables() {
    Clock::Install(&clock_);
    time_helper::SetServerTimestamp(kStartMs);
    Service<RoomOutside>::Connect(outside_);
    Service<RoomScene>::Connect(scene_);
    TFishGlobalHelper::LoadData({TFishGlobal{.Id = 1, .BulletLimit = 40, .BulletRate = {6, 4}, .BulletSpeed = {1, 1}}});
    TFishHelper::LoadData({TFish{.Id = 1, .Name = "小丑鱼", .Multiple = 2, .ViewFloor = 1, .Radius = 10},
                           TFish{.Id = 3, .Name = "大白鲨", .Multiple = 70, .ViewFloor = 3, .Radius = 20}});
    TFishBossHelper::LoadData(
        {TFishBoss{.Id = 1,
                   .Name = "赤焰龙王",
                   .PathType = 1,
                   .Behaviour = {1, 2, 1, 2},
                   .BehaviourTime = {5000, 3000, 5000, 3000},
                   .Xstart = -400,
                   .Xend = 400},
         TFishBoss{.Id = 2, .Name = "空转", .PathType = 2, .Behaviour = {}, .BehaviourTime = {}}});
    TPathNameHelper::LoadData({TPathName{.Id = 1, .name = "Line"}, TPathName{.Id = 2, .name = "Stay"}});
    TPathWayPointsHelper::LoadData({TPathWayPoints{.Id = 1, .key = "Line", .points = {{-1000, 0, 0}, {1000, 0, 0}}},
                                    TPathWayPoints{.Id = 2, .key = "Stay", .points = {{100, 50, 0}}}});
    TFishRoomHelper::LoadData({TFishRoom{.Id = 1, .Type = EnumFishingRoomType::Common, .ViewAngle = 1}});
  }

  void Seat(int32_t seat, int32_t user_id, int64_t gold = 10'000) { SeatPlayer(*module_, seat, user_id, gold); }
  static kxproto::CLFRFishAppearInfo Fish(int32_t id, int32_t path, uint64_t start, uint64_t stop, int32_t config = 1) {
    kxproto::CLFRFishAppearInfo info{};
    info.fish_id = id;
    info.config_id = config;
    info.path_id = path;
    info.start_time = start;
    info.stop_time = stop;
    return info;
  }
  // A fish of `config` on `path`, born at once at `id` and swimming for 100 s.
  void BornFish(int32_t id, int32_t config = 1, int32_t path = 1) {
    module_->AddFish(Fish(id, path, Now(), Now() + 100'000, config));
    Step(0.001);
  }
  // The red dragon, with its whole blood, for 100 s.
  void BossAppears() {
    module_->AddBoss({.config_id = 1, .start_time = Now(), .stop_time = Now() + 100'000, .left_blood = 100});
    ASSERT_TRUE(module_->GetBoss());
  }
  void Step(double seconds) {
    clock_.Advance(seconds);
    module_->Update(static_cast<float>(seconds));
  }
  uint64_t Now() const { return time_helper::GetServerTimestamp(); }
  // A notice as the server sends it: written into a frame and read by the room's dispatcher, which hands it to the
  // controller.
  template <class Notice>
  void Hear(const Notice& notice) {
    const std::vector<uint8_t> frame = EncodeFrame(notice);
    BinaryReader reader = FrameReader(frame);
    SharedMessage read;
    ASSERT_TRUE(responser_->ProcessPackage(reader, nullptr, read)) << MessageType::Of<Notice>().Name();
    ASSERT_TRUE(read) << MessageType::Of<Notice>().Name();
  }

  // Made once the tables are there.
  std::shared_ptr<FishingRoomModule> module_;
  std::shared_ptr<FishingRoomController> owned_controller_;
  FishingRoomController& controller_ = Controller();
  std::shared_ptr<ClientFishingRoomResponser> responser_ =
      std::make_shared<ClientFishingRoomResponser>(owned_controller_);

 private:
  FishingRoomController& Controller() {
    LoadTables();
    module_ = std::make_shared<FishingRoomModule>();
    owned_controller_ = std::make_shared<FishingRoomController>(module_);
    return *owned_controller_;
  }
};

}  // namespace coral::test
