// The room model and the request facade against the sandbox's room, over the loopback: whatever the shots, misses,
// catches and fish that swim off before their reply, the profile ends with the gold that the server holds.
#include <gtest/gtest.h>

#include <set>

#include "account/game_player.h"
#include "account/net_controller.h"
#include "content/tables/table_helper.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/ui/game_controller.h"
#include "net/net_connect_state.h"
#include "net/net_events.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/login_reply.h"
#include "net/protocol/room/shooting.h"
#include "net/protocol/room/weapons.h"
#include "platform/scrambler.h"
#include "room/model/fishing_main_module.h"
#include "room/model/fishing_room_controller.h"
#include "room/model/register.h"
#include "room/model/room_scene.h"
#include "room/model/room_services.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using namespace kxproto;

constexpr int32_t kFishingSite = 1;
constexpr int32_t kShallows = 1;
constexpr int32_t kGuest = 1;
constexpr int kShots = 2'000;
constexpr float kFrameSeconds = 1.0f / 60;
// The cannon's rate: faster, and the table's sea runs dry.
constexpr int kFramesAShot = 10;
// A fish this close to the end of its path is likely gone before the reply.
constexpr uint64_t kLateMs = 100;

// The client's own outside, but that the loading screen is only noted: the room here has no scene to load.
class Outside final : public RoomOutside {
 public:
  void SendHitReq(int32_t bullet, int32_t fish, const std::vector<int32_t>& related) override {
    ++hits;
    real.SendHitReq(bullet, fish, related);
  }
  void SendBossHitReq(int32_t bullet) override { real.SendBossHitReq(bullet); }
  void SendAcrossHitReq(int32_t bullet, int32_t fish, const std::vector<int32_t>& related, int64_t cache) override {
    real.SendAcrossHitReq(bullet, fish, related, cache);
  }
  void SendAcrossBossHitReq(int32_t bullet, int64_t cache) override { real.SendAcrossBossHitReq(bullet, cache); }
  void SendRobotHitRpt(int32_t bullet, int32_t fish) override { real.SendRobotHitRpt(bullet, fish); }
  void SendEnterFishingGameReq(int32_t config, int32_t room, int32_t seat, int32_t password) override {
    real.SendEnterFishingGameReq(config, room, seat, password);
  }
  void SendExitSiteReq(int32_t site, int32_t reason) override { real.SendExitSiteReq(site, reason); }
  void SendWarheadLockReq(const ItemInfo& bomb, int32_t fish) override { real.SendWarheadLockReq(bomb, fish); }
  void SendWarheadBoomReq() override { real.SendWarheadBoomReq(); }
  void SendBossNextAppearTimeReq() override {}
  void SendBossRankReq() override {}
  void SendTreasureGameBalanceReq(const std::vector<int8_t>&) override {}
  void SendMatchRankReq(int32_t type) override { real.SendMatchRankReq(type); }
  void SendGunForgeReq(int8_t crystal) override { real.SendGunForgeReq(crystal); }
  void SendRoomUserCountSummaryReq() override { real.SendRoomUserCountSummaryReq(); }
  void SendRoomUserCountDetailReq(int32_t config, int32_t start, int32_t count) override {
    real.SendRoomUserCountDetailReq(config, start, count);
  }
  void QuitScene() override {}
  void ReturnToHall() override {}
  void QuitGameGroup(int32_t) override {}
  void Toast(std::string_view text) override { toasts.emplace_back(text); }
  void ErrorToast(const INetProtocol& reply) override { toasts.emplace_back(reply.Type().Name()); }
  void OpenUI(UIType type, const ValueList&) override { opened.push_back(type); }
  GamePlayer* Profile() override { return real.Profile(); }

  RoomServices real;
  int hits = 0;
  std::vector<std::string> toasts;
  std::vector<UIType> opened;
};

// Every fish of the model is on screen, and so is every bullet.
class WholeSea final : public RoomScene {
 public:
  std::optional<FishObject> FindFishById(int32_t id) override {
    if (!FindRoomController() || !FindRoomController()->GetRoomModule().GetFishById(id)) return std::nullopt;
    return FishObject{.on_screen = true, .valid = true};
  }
  std::optional<FishObject> FindBossPart(int32_t) override { return std::nullopt; }
  std::vector<int32_t> VisibleBossParts() override { return {}; }
  std::vector<int32_t> FindFishByRadius(int32_t, float) override { return {}; }
  std::vector<int32_t> BonusFishOnScreen() override { return {}; }
  std::optional<Vec2> FirePoint(int32_t, int32_t) override { return Vec2{960, 0}; }
  bool IsBulletOnScreen(int32_t) override { return true; }
  Vec2 CanvasSize() override { return {1920, 1080}; }
};

class RoomAgainstTheSandbox : public test::FlowTest {
 protected:
  RoomAgainstTheSandbox() {
    // The controller holds the profile; without the launch's canvas it has no parent for screens, which none opens.
    test::AllowError("UIParent");
    ClientTables() = TableSet::FromFolder(test::SourceFolder() / "assets/tables");
    Service<RoomOutside>::Connect(outside_);
    Service<RoomScene>::Connect(std::make_shared<WholeSea>());
    for (const auto load : FishingModules()) load();
  }
  // Here and not in the destructor, which could not say so if this threw.
  void TearDown() override {
    Sys().is_in_fishing_game = false;
    Sys().scene_type = EnumSceneType::None;
  }

  void SignIn() {
    Object listener;
    bool connected = false;
    Bus().AddListener(msg_type::NET_CONNECT, listener, [&](const Message& event) {
      connected = event.content.AsEnum<EnumNetConnectState>() == EnumNetConnectState::Established;
    });
    Net().Connection().ConnectWithTimeout("127.0.0.1", Server().GetGate().Listen(), 5'000);
    Await("the connection", [&] { return connected; });
    int32_t key = 0;
    Net().Connection().AsyncRequest<CLGTHandAck>(CLGTHandReq{}, [&](const CLGTHandAck* ack) { key = ack->random_key; });
    Await("the handshake", [&] { return key != 0; });
    const Settings& settings = Server().ClientSettings();
    const CLGTLoginReq login{
        .login_type = kGuest,
        .token = CA3Encode("gold,", key, settings.scrambler_multiplier, settings.scrambler_addend)};
    Net().Connection().AsyncRequest<CLGTLoginAck>(
        login, [](const CLGTLoginAck* ack) { Controller().player = std::make_shared<GamePlayer>(*ack); });
    Await("the login", [] { return Controller().player != nullptr; });
  }

  // Into the shallows as the room screens go: the group, the site and the room, then the get-ready request.
  void EnterRoom() {
    Net().SendAccessServiceReq(sandbox::kFishingGroup, EnumAccessServiceType::JoinGame);
    Await("the entry notice", [] { return Controller().player->un_lock_gun > 0; });
    Sys().site_id = kFishingSite;
    Sys().room_config_id = kShallows;
    Net().SendEnterSiteReq(kFishingSite, -1, -1, -1);
    Await("the room entry", [&] { return !outside_->opened.empty(); });
    Sys().scene_type = EnumSceneType::FishScene;
    Net().SendGetReadyReq();
    Await("the table", [&] { return Room().Playerself() != nullptr; });
  }

  // A frame of the game: the sandbox and the client, then the room's step as the fish spawner takes it.
  void Frame() {
    Step(kFrameSeconds);
    FindRoomController()->Update(kFrameSeconds);
  }

  FishingRoomModule& Room() { return FindRoomController()->GetRoomModule(); }

  std::shared_ptr<Outside> outside_ = std::make_shared<Outside>();
};

// The room's own requests reach the server as the room sends them, and the own user is the profile's, or none before
// the sign-in.
TEST_F(RoomAgainstTheSandbox, TheRoomsRequestsReachTheServer) {
  EXPECT_EQ(outside_->OwnUserId(), 0) << "no one has signed in";
  SignIn();
  EXPECT_EQ(outside_->OwnUserId(), Player().user_id);
  EnterRoom();
  RoomServices& services = outside_->real;
  services.SendWarheadBoomReq();
  services.SendBossNextAppearTimeReq();
  services.SendBossRankReq();
  services.SendRoomUserCountSummaryReq();
  Await("the warhead's blast", [&] { return !Server().Received<CLFRWarheadBoomReq>().empty(); });
  Await("the boss's next time", [&] { return !Server().Received<CLFRBossNextAppearTimeReq>().empty(); });
  Await("the boss's ranking", [&] { return !Server().Received<CLFRBossRankReq>().empty(); });
  Await("the rooms' counts", [&] { return !Server().Received<CLFMRoomUserCountSummaryReq>().empty(); });
}

TEST_F(RoomAgainstTheSandbox, AfterTwoThousandShotsTheProfileHoldsTheServersGold) {
  SignIn();
  EnterRoom();
  const int64_t start_gold = Server().Player().gold;
  ASSERT_EQ(Player().currency, start_gold);
  const int32_t own = Player().user_id;

  Random& chance = Server().GetRandom();
  int shots = 0;
  int early_hits = 0;
  int late_fish = 0;
  std::set<int32_t> hit_bullets;
  int frames = 0;
  const auto answered = [&] { return Server().Received<CLFRHitReq>().size() == static_cast<size_t>(kShots); };
  for (; shots < kShots || !answered(); ++frames) {
    ASSERT_LT(frames, 100'000) << "the room stopped answering";
    Frame();
    const uint64_t now = time_helper::GetServerTimestamp();
    std::vector<RoomFishPtr> born;
    for (const RoomFishPtr& fish : Room().RoomFishMap().Values()) born.push_back(fish);
    if (born.empty()) continue;
    if (shots < kShots && frames % kFramesAShot == 0 && Room().GetBulletPermit() > 0) {
      Net().SendShootReq(90, 0, false, 0);
      ++shots;
    }
    // Every own bullet hits a fish, some before their shot is answered; a few aim at fish about to swim off.
    std::vector<int32_t> ids;
    for (const RoomBulletPtr& bullet : Room().RoomBulletMap().Values()) {
      if (bullet->UserId() == own && !hit_bullets.contains(bullet->BulletId())) ids.push_back(bullet->BulletId());
    }
    for (const int32_t id : ids) {
      if (chance.Chance(0.5)) continue;
      RoomFishPtr target = chance.Pick(born);
      for (const RoomFishPtr& fish : born) {
        if (fish->GetRealTimeForDead() > now && fish->GetRealTimeForDead() - now < kLateMs) target = fish;
      }
      late_fish += target->GetRealTimeForDead() - now < kLateMs ? 1 : 0;
      early_hits += id < 0 ? 1 : 0;
      hit_bullets.insert(id);
      FindRoomController()->ProcessHitLogic(id, target->fish_id);
    }
  }
  for (int settle = 0; settle < 20; ++settle) Frame();

  EXPECT_EQ(shots, kShots);
  EXPECT_EQ(outside_->hits, kShots);
  EXPECT_GT(early_hits, 100);
  EXPECT_GT(late_fish, 0);
  EXPECT_TRUE(outside_->toasts.empty()) << outside_->toasts.front();
  EXPECT_EQ(Player().currency, Server().Player().gold);
  const double returned = 1.0 + static_cast<double>(Server().Player().gold - start_gold) /
                                    (kShots * static_cast<double>(Room().Playerself()->gun_value));
  std::printf(
      "after %d shots (%d hit before their reply) the gold is %lld on both sides; %.3f of the stake came back\n", shots,
      early_hits, static_cast<long long>(Player().currency), returned);
}

}  // namespace
}  // namespace coral
