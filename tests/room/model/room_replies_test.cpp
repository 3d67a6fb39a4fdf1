// The room's replies to the own seat (entry, readiness, exit, the match, shots and hits) and the hits of other seats:
// what each changes in the room, the own profile and the requests that go out.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "account/events/site_events.h"
#include "base/format.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/fishing_match_room_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/ui/profile_events.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/shooting.h"
#include "room/model/bullet_events.h"
#include "room/model/fish_events.h"
#include "room/model/room_player_events.h"
#include "tests/room/model/room_fixture.h"
#include "tests/room/model/room_watchers.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

class RoomReplies : public RoomTest {
 protected:
  RoomReplies() {
    TFishRoomHelper::LoadData({TFishRoom{.Id = 1, .Type = EnumFishingRoomType::Common, .ViewAngle = 1},
                               TFishRoom{.Id = 2, .Type = EnumFishingRoomType::Energy, .ViewAngle = 0},
                               TFishRoom{.Id = 3, .Type = EnumFishingRoomType::FreeMatch, .ViewAngle = 1},
                               TFishRoom{.Id = 4, .Type = EnumFishingRoomType::RewardMatch, .ViewAngle = 0}});
  }

  // An own shot that the server has taken under `id`.
  RoomBulletPtr OwnShot(int32_t id, bool piercing = false) {
    auto bullet = controller_.CreateVirtualBulletForPlayerSelf(90, 0, piercing, 0);
    EXPECT_TRUE(bullet);
    if (!bullet) return nullptr;
    if (piercing) {
      kxproto::CLFRAcrossShootAck reply{};
      reply.bullet_id = id;
      controller_.ProcessAcrossShootAck(reply, 90, bullet);
    } else {
      kxproto::CLFRShootAck reply{};
      reply.bullet_id = id;
      controller_.ProcessShootAck(reply, 90, bullet);
    }
    return bullet;
  }

  ProfileLedger ledger_;
  RoomLog log_;
};

// Each refusal of an entry that says why shows it; from inside the fishing scene the site's exit leads back to the
// hall, and from the hall the room's two known refusals leave the site that was entered for it.
TEST_F(RoomReplies, ARefusedEntryShowsWhyAndLeavesTheSiteTheWayItCame) {
  Sys().site_id = 7;
  const struct {
    int32_t error;
    EnumSceneType scene;
    std::vector<std::string> toasts;
    std::vector<std::string> sent;
  } cases[] = {
      {2, EnumSceneType::FishScene, {"房间未开放"}, {"exit site 7 0"}},
      {2, EnumSceneType::MainScene, {"房间未开放"}, {"exit site 7 1"}},
      {1, EnumSceneType::FishScene, {"最大炮倍不足尚未解锁"}, {"exit site 7 0"}},
      {1, EnumSceneType::MainScene, {"最大炮倍不足尚未解锁"}, {"exit site 7 1"}},
      {3, EnumSceneType::FishScene, {}, {"exit site 7 0"}},
      {3, EnumSceneType::MainScene, {}, {}},
      {-1, EnumSceneType::MainScene, {}, {}},
  };
  for (const auto& c : cases) {
    outside_->toasts.clear();
    outside_->sent.clear();
    Sys().scene_type = c.scene;
    kxproto::CLFREnterGameWithPasswordAck refused{};
    refused.errcode = static_cast<int8_t>(c.error);
    refused.room_id = 12;
    controller_.ProcessEnterFishingRoomAck(refused, 1, true);
    EXPECT_EQ(outside_->toasts, c.toasts) << c.error;
    EXPECT_EQ(outside_->sent, c.sent) << c.error;
    EXPECT_TRUE(outside_->opened.empty()) << c.error;
    EXPECT_EQ(module_->room_id, 0) << c.error;
    EXPECT_FALSE(controller_.IsSpecifiedRoom()) << c.error;
  }
}

// An entry taken: the last room is forgotten, the server's clock and the room's counters are set, and the loading
// screen opens for the fishing scene with the screen of the room's kind, seen from the room's angle.
TEST_F(RoomReplies, AnAcceptedEntryForgetsTheLastRoomAndLoadsTheScreenOfItsKind) {
  const struct {
    int32_t config;
    UIType screen;
    int angle;
    int8_t matching;
    bool specified;
  } cases[] = {
      {1, enum_ui_type::FishingCommonUI, 1, 1, true},
      {2, enum_ui_type::FishingCommonUI, 0, 0, false},
      {3, enum_ui_type::FishingFreeMatchUI, 1, 1, false},
      {4, enum_ui_type::FishingRewardMatchUI, 0, 0, true},
  };
  for (const auto& c : cases) {
    // What the last room left: a seat, a fish, a shot and a piercing hit still waiting for its reply.
    controller_.InitRoomModule();
    Seat(0, kOwnUser, 100);
    BornFish(4);
    ASSERT_TRUE(controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0));
    ASSERT_NE(module_->CheckPenetrateHit(10), -1);
    outside_->opened.clear();
    outside_->opened_with.clear();
    Sys().room_view_angle = 5;

    kxproto::CLFREnterGameWithPasswordAck taken{};
    taken.time_stamp = kStartMs + 60'000;
    taken.room_id = 12 + c.config;
    taken.match_finish_count = 3 + c.config;
    taken.is_matching = c.matching;
    controller_.ProcessEnterFishingRoomAck(taken, c.config, c.specified);

    EXPECT_EQ(Now(), kStartMs + 60'000) << c.config;
    EXPECT_TRUE(module_->RoomPlayerList().empty()) << c.config;
    EXPECT_FALSE(module_->Playerself()) << c.config;
    EXPECT_TRUE(module_->RoomFishMap().Values().empty()) << c.config;
    EXPECT_TRUE(module_->RoomBulletMap().Values().empty()) << c.config;
    EXPECT_EQ(module_->room_id, 12 + c.config);
    EXPECT_EQ(module_->match_finish_count, 3 + c.config);
    EXPECT_EQ(module_->IsMatching(), c.matching) << c.config;
    EXPECT_EQ(controller_.IsSpecifiedRoom(), c.specified) << c.config;
    EXPECT_EQ(Sys().room_view_angle, c.angle) << c.config;
    EXPECT_EQ(module_->ui_type, c.screen) << c.config;
    ASSERT_EQ(outside_->opened, std::vector<UIType>{enum_ui_type::LoadingUI}) << c.config;
    const ValueList& params = outside_->opened_with.front();
    ASSERT_EQ(params.size(), 3u) << c.config;
    EXPECT_TRUE(params[0].AsBool()) << c.config;
    EXPECT_EQ(params[1].AsEnum<UIType>(), c.screen) << c.config;
    EXPECT_EQ(params[2].AsEnum<EnumSceneType>(), EnumSceneType::FishScene) << c.config;
    // The hit that the last room waited for holds none of the new room's gold: 10 covers a first hit of 10 again.
    Seat(0, kOwnUser, 10);
    EXPECT_EQ(module_->CheckPenetrateHit(10), 1) << c.config;
    time_helper::SetServerTimestamp(kStartMs);
  }
}

// The ready reply seats the own player first, whatever the order of the seats, then the others; it brings the room's
// fish, the items in use, the sea, the boss when it says there is one, and the shots' pace from the room's settings.
TEST_F(RoomReplies, TheReadyReplySeatsTheOwnPlayerFirstAndSetsUpTheRoom) {
  EventCount ready(msg_type::ROOM_ALL_PLAYER_SET_READY);
  kxproto::CLFRGetReadyAck ack{};
  const auto player = [](int32_t user, int32_t seat) {
    kxproto::CLFRRoomPlayerInfo info{};
    info.user_id = user;
    info.seat_id = seat;
    info.gun_value = 10;
    return info;
  };
  ack.players = {player(kOtherUser, 0), player(kRobotUser, 3), player(kOwnUser, 2)};
  ack.fishes = {Fish(4, 1, Now(), Now() + 100'000), Fish(5, 1, Now() + 1000, Now() + 100'000)};
  ack.item_using_array = {{.seat_id = 3, .item_id = 1, .item_sub_id = 2, .end_time = Now() + 5000}};
  ack.background_id = 6;
  ack.energy = 77;
  Sys().is_in_fishing_game = false;
  controller_.ProcessGetReadyAck(ack);

  std::vector<int32_t> users;
  for (const RoomPlayerPtr& seated : module_->RoomPlayerList()) users.push_back(seated->user_id);
  EXPECT_EQ(users, (std::vector<int32_t>{kOwnUser, kOtherUser, kRobotUser}));
  ASSERT_TRUE(module_->Playerself());
  EXPECT_EQ(module_->Playerself()->server_seat, 2);
  EXPECT_EQ(module_->AppearFishList().size(), 2u);
  EXPECT_EQ(module_->GetPlayerBySeatId(3)->item_using_queue.size(), 1u);
  EXPECT_EQ(module_->FishBackgroudId(), 6);
  EXPECT_FALSE(module_->GetBoss());
  EXPECT_TRUE(Sys().is_in_fishing_game);
  EXPECT_EQ(outside_->profile->laser_gun_energy, 77);
  EXPECT_EQ(ready.count, 1);

  // The boss stands only where the reply says 1.
  for (const int8_t has_boss : std::initializer_list<int8_t>{0, 1, 2}) {
    controller_.InitRoomModule();
    kxproto::CLFRGetReadyAck with_boss{};
    with_boss.has_boss = has_boss;
    with_boss.boss_info = {.config_id = 1, .start_time = Now(), .stop_time = Now() + 100'000, .left_blood = 100};
    controller_.ProcessGetReadyAck(with_boss);
    EXPECT_EQ(module_->GetBoss() != nullptr, has_boss == 1) << int{has_boss};
  }

  // A refusal shows why and sets up nothing.
  controller_.InitRoomModule();
  Sys().is_in_fishing_game = false;
  ack.errcode = 4;
  controller_.ProcessGetReadyAck(ack);
  EXPECT_EQ(outside_->toasts, std::vector<std::string>{"error"});
  EXPECT_TRUE(module_->RoomPlayerList().empty());
  EXPECT_FALSE(Sys().is_in_fishing_game);
  EXPECT_EQ(ready.count, 4);
}

// The shots' pace: the plain bullets' rate and speed are the first of their settings, the piercing ones' the second,
// and a setting that is missing, or a missing row of the room's settings, counts 1.
TEST_F(RoomReplies, TheShotsPaceIsReadFromTheRoomsFirstSettingsRow) {
  const struct {
    const char* name;
    std::vector<TFishGlobal> rows;
    std::vector<double> pace;  // plain rate, piercing rate, plain speed, piercing speed
  } cases[] = {
      {"both", {TFishGlobal{.Id = 1, .BulletRate = {6, 4}, .BulletSpeed = {2, 3}}}, {6, 4, 2, 3}},
      {"the first alone", {TFishGlobal{.Id = 1, .BulletRate = {5}, .BulletSpeed = {7}}}, {5, 1, 7, 1}},
      {"none", {TFishGlobal{.Id = 1}}, {1, 1, 1, 1}},
      {"another row's",
       {TFishGlobal{.Id = 0, .BulletRate = {8, 8}, .BulletSpeed = {8, 8}},
        TFishGlobal{.Id = 2, .BulletRate = {9, 9}, .BulletSpeed = {9, 9}}},
       {1, 1, 1, 1}},
  };
  AllowError("缺少捕鱼全局配置");
  for (const auto& c : cases) {
    TFishGlobalHelper::LoadData(c.rows);
    Sys().normal_bullet_shoot_rate = Sys().penetrate_bullet_shoot_rate = 0;
    Sys().normal_bullet_speed_rate = Sys().penetrate_bullet_speed_rate = 0;
    controller_.ProcessGetReadyAck({});
    EXPECT_EQ((std::vector<double>{Sys().normal_bullet_shoot_rate, Sys().penetrate_bullet_shoot_rate,
                                   Sys().normal_bullet_speed_rate, Sys().penetrate_bullet_speed_rate}),
              c.pace)
        << c.name;
  }
}

// A refused exit says why when the player was in no room, and lets a seated player fire again; an exit taken forgets
// the room and then does what the leaving asked.
TEST_F(RoomReplies, AnExitIsRefusedOrForgetsTheRoomBeforeItsAction) {
  const struct {
    int32_t error;
    bool seated;
    std::vector<std::string> toasts;
  } refusals[] = {
      {1, true, {"不在房间中"}},
      {1, false, {"不在房间中"}},
      {5, true, {}},
      {-1, false, {}},
  };
  for (const auto& c : refusals) {
    controller_.InitRoomModule();
    outside_->toasts.clear();
    if (c.seated) Seat(0, kOwnUser);
    Sys().is_in_fishing_game = false;
    kxproto::CLFRExitGameAck refused{};
    refused.errcode = static_cast<int8_t>(c.error);
    int actions = 0;
    controller_.ProcessExitGameAck(refused, [&] { ++actions; });
    EXPECT_EQ(actions, 0) << c.error;
    EXPECT_EQ(outside_->toasts, c.toasts) << c.error;
    EXPECT_EQ(Sys().is_in_fishing_game, c.seated) << c.error;
    EXPECT_EQ(module_->RoomPlayerList().size(), c.seated ? 1u : 0u) << c.error;
  }

  Seat(2, kOtherUser);
  size_t seated_then = 0;
  controller_.ProcessExitGameAck({}, [&] { seated_then = module_->RoomPlayerList().size() + 1; });
  EXPECT_EQ(seated_then, 1u);
  EXPECT_FALSE(module_->Playerself());
  controller_.ProcessExitGameAck({}, nullptr);
  EXPECT_TRUE(outside_->toasts.empty());
}

// Joining a match: the room is matching, and the own seat holds the match's shots and starts from no points.
TEST_F(RoomReplies, AJoinedMatchGivesTheOwnSeatItsShotsFromNoPoints) {
  Seat(0, kOwnUser);
  Seat(2, kOtherUser);
  const RoomPlayerPtr self = module_->Playerself();
  const RoomPlayerPtr other = module_->GetPlayerBySeatId(2);
  self->DeltaBulletsLeft(4);
  self->DeltaGameIntegral(90);
  other->DeltaGameIntegral(70);
  EventCount matching(msg_type::CLIENT_ISMATCHING_CHANGE);

  controller_.ProcessJoinMatchAck({.errcode = 6, .left_gun_num = 300});
  EXPECT_EQ(outside_->toasts, std::vector<std::string>{"error"});
  EXPECT_EQ(module_->IsMatching(), -1);
  EXPECT_EQ(self->bullets_left, 4);

  controller_.ProcessJoinMatchAck({.left_gun_num = 300});
  EXPECT_EQ(module_->IsMatching(), 1);
  EXPECT_EQ(matching.count, 1);
  EXPECT_EQ(self->bullets_left, 304);
  EXPECT_EQ(self->game_integral, 0);
  EXPECT_EQ(other->game_integral, 70);
  EXPECT_EQ(other->bullets_left, 0);
}

// An own shot taken: the shot is charged to the profile (its magic in an energy room), the laser fills, the seat's
// shots left go down by every bullet's multiple, and each bullet the reply names takes the server's id.
TEST_F(RoomReplies, AnOwnShotTakenIsChargedAndItsBulletsTakeTheServersIds) {
  for (const int32_t room : {1, 2}) {
    Sys().room_config_id = room;
    const char* charged = room == 2 ? "magic" : "gold";
    controller_.InitRoomModule();
    Seat(0, kOwnUser);
    const RoomPlayerPtr self = module_->Playerself();
    self->DeltaBulletsLeft(100);
    outside_->profile->SetLaserEnergy(0);
    outside_->profile->SetMagicValue(10'000);
    ledger_.Take();

    const auto plain = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
    kxproto::CLFRShootAck one{};
    one.currency_delta = -30;
    one.bullet_id = 501;
    one.multiple = 3;
    one.energy_delta = 4;
    controller_.ProcessShootAck(one, 90, plain);
    EXPECT_EQ(ledger_.Take(), std::vector<std::string>{Format("{0} -30 plain", charged)}) << room;
    EXPECT_EQ(outside_->profile->laser_gun_energy, 4) << room;
    EXPECT_EQ(self->bullets_left, 97) << room;
    EXPECT_EQ(module_->GetBulletById(501), plain) << room;

    // A burst whose reply names two of its three bullets: the third keeps its own id.
    std::vector<RoomBulletPtr> burst;
    for (int32_t i = 1; i <= 3; ++i) burst.push_back(controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, i));
    const int32_t third = burst[2]->BulletId();
    kxproto::CLFRMultiShootAck clones{};
    clones.currency_delta = -60;
    clones.bullet_len = 3;
    clones.bullet_array = {{601, 80, 0}, {602, 90, 0}};
    clones.multiple = 2;
    clones.energy_delta = 5;
    controller_.ProcessCloneShootAck(clones, burst);
    EXPECT_EQ(ledger_.Take(), std::vector<std::string>{Format("{0} -60 plain", charged)}) << room;
    EXPECT_EQ(outside_->profile->laser_gun_energy, 9) << room;
    EXPECT_EQ(self->bullets_left, 91) << room;
    EXPECT_EQ(module_->GetBulletById(601), burst[0]) << room;
    EXPECT_EQ(module_->GetBulletById(602), burst[1]) << room;
    EXPECT_EQ(module_->GetBulletById(third), burst[2]) << room;

    // A reply longer than its burst renumbers the bullets there are.
    const std::vector<RoomBulletPtr> pair = {controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 1),
                                             controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 2)};
    clones.bullet_array = {{611, 80, 0}, {612, 90, 0}, {613, 100, 0}};
    controller_.ProcessCloneShootAck(clones, pair);
    EXPECT_EQ(module_->GetBulletById(611), pair[0]) << room;
    EXPECT_EQ(module_->GetBulletById(612), pair[1]) << room;
    EXPECT_FALSE(module_->GetBulletById(613)) << room;
    EXPECT_EQ(self->bullets_left, 85) << room;
    ledger_.Take();

    // Piercing shots cost nothing here and lock on nothing, whatever lock they flew with.
    const auto piercing = controller_.CreateVirtualBulletForPlayerSelf(90, 4, true, 0);
    controller_.ProcessAcrossShootAck({.bullet_id = 701}, 90, piercing);
    EXPECT_EQ(module_->GetBulletById(701), piercing) << room;
    EXPECT_EQ(piercing->LockFishId(), 0) << room;
    const std::vector<RoomBulletPtr> pierced = {controller_.CreateVirtualBulletForPlayerSelf(90, 4, true, 1),
                                                controller_.CreateVirtualBulletForPlayerSelf(90, 4, true, 2),
                                                controller_.CreateVirtualBulletForPlayerSelf(90, 4, true, 3)};
    const int32_t last = pierced[2]->BulletId();
    controller_.ProcessAcrossMultiShootAck({.bullet_len = 2, .bullet_array = {{711, 80}, {712, 90}}}, pierced);
    EXPECT_EQ(module_->GetBulletById(711), pierced[0]) << room;
    EXPECT_EQ(module_->GetBulletById(712), pierced[1]) << room;
    EXPECT_EQ(module_->GetBulletById(last), pierced[2]) << room;
    for (const RoomBulletPtr& bullet : pierced) EXPECT_EQ(bullet->LockFishId(), 0) << room;
    const std::vector<RoomBulletPtr> pierced_pair = {controller_.CreateVirtualBulletForPlayerSelf(90, 0, true, 1),
                                                     controller_.CreateVirtualBulletForPlayerSelf(90, 0, true, 2)};
    controller_.ProcessAcrossMultiShootAck({.bullet_len = 3, .bullet_array = {{721, 80}, {722, 90}, {723, 100}}},
                                           pierced_pair);
    EXPECT_EQ(module_->GetBulletById(721), pierced_pair[0]) << room;
    EXPECT_EQ(module_->GetBulletById(722), pierced_pair[1]) << room;
    EXPECT_FALSE(module_->GetBulletById(723)) << room;
    EXPECT_TRUE(ledger_.Take().empty()) << room;
    EXPECT_EQ(self->bullets_left, 85) << room;
  }
}

// A reply that comes when the own seat has gone, or for a shot without its bullet, changes nothing.
TEST_F(RoomReplies, AShotsReplyWithoutTheOwnSeatOrItsBulletChangesNothing) {
  Seat(0, kOwnUser);
  const auto plain = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
  const auto piercing = controller_.CreateVirtualBulletForPlayerSelf(90, 0, true, 0);
  const int32_t plain_id = plain->BulletId();
  const int32_t piercing_id = piercing->BulletId();
  controller_.ProcessShootAck({.currency_delta = -10, .bullet_id = 501}, 90, nullptr);
  controller_.ProcessAcrossShootAck({.bullet_id = 502}, 90, nullptr);
  EXPECT_EQ(ledger_.Take(), std::vector<std::string>{"gold -10 plain"});

  module_->RemovePlayerBySeat(0);
  controller_.ProcessShootAck({.currency_delta = -10, .bullet_id = 501}, 90, plain);
  controller_.ProcessCloneShootAck(
      {.currency_delta = -10, .bullet_len = 1, .bullet_array = {{601, 80, 0}}, .multiple = 1}, {plain});
  controller_.ProcessAcrossShootAck({.bullet_id = 701}, 90, piercing);
  controller_.ProcessAcrossMultiShootAck({.bullet_len = 1, .bullet_array = {{711, 80}}}, {piercing});
  EXPECT_TRUE(ledger_.Take().empty());
  EXPECT_EQ(plain->BulletId(), plain_id);
  EXPECT_EQ(piercing->BulletId(), piercing_id);
}

// A bullet that the facade takes back before it is sent, or that the server refuses, goes without a net, out of the
// waiting list, and with the hits it made on the way dropped.
TEST_F(RoomReplies, ABulletTakenBackGoesWithoutANetAndWithoutItsHits) {
  Seat(0, kOwnUser);
  BornFish(4);
  const auto taken_back = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
  const auto refused = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
  controller_.ProcessHitLogic(refused->BulletId(), 4);
  ASSERT_EQ(module_->RoomBulletWaitingList(), std::vector<RoomBulletPtr>{refused});
  log_.Take();

  controller_.RemoveVirtualBullet(taken_back);
  EXPECT_EQ(log_.Take(), std::vector<std::string>{Format("bullet {0} gone", taken_back->BulletId())});
  EXPECT_FALSE(module_->GetBulletById(taken_back->BulletId()));
  controller_.ProcessShootAck({.errcode = 3}, 90, refused);
  EXPECT_TRUE(module_->RoomBulletWaitingList().empty());
  EXPECT_TRUE(refused->waiting_hit_fish_list.empty());
  EXPECT_EQ(outside_->toasts, std::vector<std::string>{"error"});
}

// A robot's lock is kept only on what the robot can see: a fish on the screen and alive, or while the world boss is
// in the sea, the first of its parts on the screen. A human's lock and a robot's without a fish stay as they came.
TEST_F(RoomReplies, ARobotsLockIsKeptOnlyOnWhatItCanSee) {
  Seat(0, kOwnUser);
  Seat(1, kRobotUser);
  Seat(2, kOtherUser);
  scene_->fish[1] = {.on_screen = false, .valid = true};
  scene_->fish[5] = {.on_screen = true, .valid = true};
  scene_->fish[6] = {.on_screen = false, .valid = true};
  scene_->fish[7] = {.on_screen = true, .valid = false};
  std::vector<int32_t> locks;
  Object listener;
  Bus().AddListener<GunRotated>(listener, [&](const GunRotated& event) { locks = *event.FishIdArray; });
  const struct {
    const char* name;
    int32_t seat;
    int32_t lock;
    bool boss;
    std::vector<int32_t> parts;
    int32_t aimed;
  } cases[] = {
      {"a fish in sight", 1, 5, false, {}, 5},
      {"a fish off the screen", 1, 6, false, {}, 0},
      {"fish 1 off the screen", 1, 1, false, {}, 0},
      {"a dead fish", 1, 7, false, {}, 0},
      {"a fish not there", 1, 8, false, {}, 0},
      {"no lock", 1, 0, false, {}, 0},
      {"a part", 1, -2, false, {}, -2},
      {"a human's", 2, 6, false, {}, 6},
      {"the boss's first part in sight", 1, 5, true, {3, 4}, -3},
      {"the boss out of sight", 1, 5, true, {}, 0},
      {"no lock with the boss there", 1, 0, true, {3}, 0},
  };
  for (const auto& c : cases) {
    if (c.boss) {
      scene_->fish[-1] = {.on_screen = true, .valid = true};
    } else {
      scene_->fish.erase(-1);
    }
    scene_->visible_boss_parts = c.parts;
    locks.clear();
    Hear<kxproto::CLFRShootNtf>({.seat_id = c.seat, .bullet_id = 100, .angle = 60, .lock_fish = c.lock});
    EXPECT_EQ(locks, std::vector<int32_t>{c.aimed}) << c.name;
    module_->RemoveBullet(100, false);
  }
  // Without the scene a robot sees nothing.
  Service<RoomScene>::Connect(nullptr);
  Hear<kxproto::CLFRShootNtf>({.seat_id = 1, .bullet_id = 101, .angle = 60, .lock_fish = 5});
  EXPECT_EQ(locks, std::vector<int32_t>{0});
  Bus().RemoveListeners(listener);
}

// Another seat's shots are charged to that seat as they fly.
TEST_F(RoomReplies, AnotherSeatsShotsAreChargedToItsSeat) {
  Seat(0, kOwnUser);
  Seat(2, kOtherUser, 1000);
  const RoomPlayerPtr other = module_->GetPlayerBySeatId(2);
  Hear<kxproto::CLFRShootNtf>({.seat_id = 2, .currency_delta = -30, .bullet_id = 11, .angle = 60});
  EXPECT_EQ(other->currency, 970);
  Hear<kxproto::CLFRMultiShootNtf>(
      {.seat_id = 2, .currency_delta = -60, .bullet_len = 2, .bullet_array = {{21, 70, 0}, {22, 80, 0}}});
  EXPECT_EQ(other->currency, 910);
  EXPECT_EQ(module_->RoomBulletMap().Values().size(), 3u);
  EXPECT_TRUE(ledger_.Take().empty());
}

// What a bullet's touch sends: an own bullet under the server's id asks for its hit, a fish's, the boss's or a
// piercing one's with the hit's place in the cache; a fish that reports its neighbours names those the scene finds
// round it; a robot's bullet is reported by the client that speaks for the robots. A plain bullet goes with its net,
// a piercing one leaves its web and flies on.
TEST_F(RoomReplies, ABulletsTouchSendsItsHitAsItsOwnerAndKindSay) {
  TFishHelper::LoadData({TFish{.Id = 1, .Name = "小丑鱼", .Multiple = 2, .ViewFloor = 1, .Radius = 10},
                         TFish{.Id = 2, .Name = "闪电鱼", .FishTypeServer = 4, .Multiple = 2, .ViewFloor = 1},
                         TFish{.Id = 3, .Name = "炸弹鱼", .FishTypeServer = 3, .Multiple = 2, .ViewFloor = 1},
                         TFish{.Id = 5, .Name = "冰冻鱼", .FishTypeServer = 5, .Multiple = 2, .ViewFloor = 1}});
  Seat(0, kOwnUser, 25);
  Seat(1, kRobotUser);
  Seat(2, kOtherUser);
  for (const auto& [id, config] : {std::pair{1, 1}, {4, 1}, {9, 2}, {13, 3}, {15, 5}}) BornFish(id, config);
  scene_->nearby = {11, 12};
  int32_t next_id = 500;
  const auto own = [&](bool piercing) {
    OwnShot(++next_id, piercing);
    return next_id;
  };
  const auto theirs = [&](int32_t seat) {
    Hear<kxproto::CLFRShootNtf>({.seat_id = seat, .bullet_id = ++next_id, .angle = 60});
    return next_id;
  };
  const struct {
    const char* name;
    std::function<int32_t()> fire;
    int32_t fish;
    bool boss;
    std::string sent;  // with {0} for the bullet's id
    std::string seen;
  } cases[] = {
      {"a fish", [&] { return own(false); }, 4, false, "hit {0} 4", "bullet {0} gone with its net"},
      {"the fish of id 1", [&] { return own(false); }, 1, false, "hit {0} 1", "bullet {0} gone with its net"},
      {"a reporting fish", [&] { return own(false); }, 9, false, "hit {0} 9 [11,12]", "bullet {0} gone with its net"},
      {"fish of other kinds", [&] { return own(false); }, 13, false, "hit {0} 13", "bullet {0} gone with its net"},
      {"a fish of a kind after it", [&] { return own(false); }, 15, false, "hit {0} 15",
       "bullet {0} gone with its net"},
      {"a boss part", [&] { return own(false); }, -2, true, "boss {0}", "bullet {0} gone with its net"},
      {"the boss as a whole", [&] { return own(false); }, 0, true, "boss {0}", "bullet {0} gone with its net"},
      {"a piercing hit", [&] { return own(true); }, 4, false, "across {0} 4 1", "web of {0} shown"},
      {"a piercing hit on the boss", [&] { return own(true); }, -3, true, "across boss {0} 2", "web of {0} shown"},
      // 25 covers two hits of 10 that wait for their replies, not a third.
      {"a piercing hit beyond the gold", [&] { return own(true); }, 4, false, "", "web of {0} shown"},
      {"a robot's", [&] { return theirs(1); }, 4, false, "robot {0} 4", "bullet {0} gone with its net"},
      {"a robot's on the boss", [&] { return theirs(1); }, -2, true, "robot {0} -2", "bullet {0} gone with its net"},
      {"a human's", [&] { return theirs(2); }, 4, false, "", "bullet {0} gone with its net"},
      {"the boss not there", [&] { return own(false); }, -2, false, "", ""},
      {"a fish not there", [&] { return own(false); }, 8, false, "", ""},
  };
  for (const auto& c : cases) {
    if (c.boss && !module_->GetBoss()) BossAppears();
    if (!c.boss && module_->GetBoss()) module_->RemoveBoss({});
    const int32_t bullet = c.fire();
    outside_->sent.clear();
    scene_->searched.clear();
    log_.Take();
    controller_.ProcessHitLogic(bullet, c.fish);
    const auto expected = [&](const std::string& line) {
      return line.empty() ? std::vector<std::string>{} : std::vector<std::string>{Format(line, bullet)};
    };
    EXPECT_EQ(outside_->sent, expected(c.sent)) << c.name;
    EXPECT_EQ(log_.Take(), expected(c.seen)) << c.name;
    using Searches = std::vector<std::pair<int32_t, float>>;
    EXPECT_EQ(scene_->searched, (c.fish == 9 ? Searches{{9, 10.0f}} : Searches{})) << c.name;
    const bool stays = c.seen.empty() || c.seen.starts_with("web");
    EXPECT_EQ(module_->GetBulletById(bullet) != nullptr, stays) << c.name;
  }
}

// The client that speaks for the robots is the one of the lowest seat that a human holds: behind another human it
// reports nothing.
TEST_F(RoomReplies, BehindAnotherHumanTheRobotsHitsAreNotReported) {
  Seat(0, kOtherUser);
  Seat(1, kRobotUser);
  Seat(2, kOwnUser);
  BornFish(4);
  Hear<kxproto::CLFRShootNtf>({.seat_id = 1, .bullet_id = 100, .angle = 60});
  controller_.ProcessHitLogic(100, 4);
  EXPECT_TRUE(outside_->sent.empty());
  EXPECT_FALSE(module_->GetBulletById(100));
}

// Hits before the shot's reply wait on their bullet, a fish's under its id and the boss's under -1; a plain bullet
// waits in the list of those that wait for their ids, a piercing one flies on outside it.
TEST_F(RoomReplies, EarlyHitsWaitOnTheirBulletAndOnlyAPlainOneWaitsInTheList) {
  Seat(0, kOwnUser);
  BornFish(4);
  BossAppears();
  const auto plain = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
  const auto piercing = controller_.CreateVirtualBulletForPlayerSelf(90, 0, true, 0);
  controller_.ProcessHitLogic(plain->BulletId(), -3);
  controller_.ProcessHitLogic(piercing->BulletId(), 4);
  controller_.ProcessHitLogic(piercing->BulletId(), -2);
  EXPECT_TRUE(outside_->sent.empty());
  EXPECT_EQ(module_->RoomBulletWaitingList(), std::vector<RoomBulletPtr>{plain});
  EXPECT_EQ(module_->GetBulletById(piercing->BulletId()), piercing);
  controller_.ProcessAcrossShootAck({.bullet_id = 701}, 90, piercing);
  controller_.ProcessShootAck({.bullet_id = 501}, 90, plain);
  EXPECT_EQ(outside_->sent, (std::vector<std::string>{"across 701 4 1", "across boss 701 2", "boss 501"}));
}

// A hit's reply: the own profile is charged the hit and credited its win as the room shows it, the diamonds and the
// laser; a catch takes its fish at once, or as a functional catch when the reply names a reason for the fish taken
// with it. Only a catch of 1 takes the fish.
TEST_F(RoomReplies, AHitsReplyChargesTheProfileAndACatchTakesItsFish) {
  Seat(0, kOwnUser);
  Seat(2, kOtherUser);
  const struct {
    const char* name;
    int8_t boom;
    int8_t related_reason;
    std::vector<std::string> seen;
  } cases[] = {
      {"no catch", 0, 0, {}},
      {"a catch", 1, 0, {"fish {0} taken by 1000001 for 200"}},
      {"a functional catch", 1, 1, {"functional catch"}},
      {"a functional catch of another reason", 1, -1, {"functional catch"}},
      {"another answer", 2, 0, {}},
  };
  int32_t fish = 10;
  for (const auto& c : cases) {
    BornFish(++fish);
    log_.Take();
    outside_->profile->SetLaserEnergy(0);
    kxproto::CLFRHitAck reply{};
    reply.is_boom = c.boom;
    reply.currency_delta = 200;
    reply.diamond_delta = 3;
    reply.related_remove_reason = c.related_reason;
    reply.energy_delta = 6;
    controller_.ProcessHitAck(reply, 501, fish);
    EXPECT_EQ(ledger_.Take(), (std::vector<std::string>{"gold 200 shown", "diamonds 3 plain"})) << c.name;
    EXPECT_EQ(outside_->profile->laser_gun_energy, 6) << c.name;
    std::vector<std::string> seen;
    for (const std::string& line : c.seen) seen.push_back(Format(line, fish));
    EXPECT_EQ(log_.Take(), seen) << c.name;
  }
  controller_.ProcessHitAck({.errcode = 2, .is_boom = 1, .currency_delta = 200}, 501, fish);
  EXPECT_EQ(outside_->toasts, std::vector<std::string>{"error"});
  EXPECT_TRUE(ledger_.Take().empty());
  EXPECT_TRUE(log_.Take().empty());

  // Without the own seat nothing is charged.
  module_->RemovePlayerBySeat(0);
  controller_.ProcessHitAck({.is_boom = 1, .currency_delta = 200}, 501, fish);
  controller_.ProcessBossHitAck({.is_boom = 1, .currency_delta = 200}, 501);
  EXPECT_TRUE(ledger_.Take().empty());
}

// A hit on the boss: its gold flies to the seat while the boss is there and the reply says it paid, whatever it says
// beside 0; the own profile is credited as the room shows it.
TEST_F(RoomReplies, ABossHitPaysItsSeatWhileTheBossIsThere) {
  Seat(0, kOwnUser);
  Seat(2, kOtherUser);
  const struct {
    const char* name;
    int8_t boom;
    bool boss;
    bool paid;
  } cases[] = {
      {"no pay", 0, true, false},        {"pay", 1, true, true},       {"another pay", 2, true, true},
      {"a pay below 0", -1, true, true}, {"no boss", 1, false, false},
  };
  for (const auto& c : cases) {
    if (c.boss && !module_->GetBoss()) BossAppears();
    if (!c.boss && module_->GetBoss()) module_->RemoveBoss({});
    log_.Take();
    outside_->profile->SetLaserEnergy(0);
    const auto pays = [&](int32_t user) {
      return c.paid ? std::vector<std::string>{Format("boss gold 300 to {0}", user)} : std::vector<std::string>{};
    };
    controller_.ProcessBossHitAck({.is_boom = c.boom, .currency_delta = 300, .energy_delta = 2}, 501);
    EXPECT_EQ(ledger_.Take(), std::vector<std::string>{"gold 300 shown"}) << c.name;
    EXPECT_EQ(outside_->profile->laser_gun_energy, 2) << c.name;
    EXPECT_EQ(log_.Take(), pays(kOwnUser)) << c.name;

    controller_.ProcessAcrossBossHitAck({.currency_delta = -10, .is_boom = c.boom, .win_currency = 300}, 701, 0);
    EXPECT_EQ(ledger_.Take(), (std::vector<std::string>{"gold -10 plain", "gold 300 shown"})) << c.name;
    EXPECT_EQ(log_.Take(), pays(kOwnUser)) << c.name;

    Hear<kxproto::CLFRBossHitNtf>({.seat_id = 2, .is_boom = c.boom, .currency_delta = 300});
    EXPECT_EQ(log_.Take(), pays(kOtherUser)) << c.name;
    Hear<kxproto::CLFRAcrossBossHitNtf>({.seat_id = 2, .is_boom = c.boom, .win_currency = 300});
    EXPECT_EQ(log_.Take(), pays(kOtherUser)) << c.name;
  }
  BossAppears();
  controller_.ProcessBossHitAck({.errcode = 1, .is_boom = 1, .currency_delta = 300}, 501);
  Hear<kxproto::CLFRBossHitNtf>({.seat_id = 3, .is_boom = 1, .currency_delta = 300});
  Hear<kxproto::CLFRAcrossBossHitNtf>({.seat_id = 3, .is_boom = 1, .win_currency = 300});
  EXPECT_TRUE(ledger_.Take().empty());
  EXPECT_TRUE(log_.Take().empty());
  EXPECT_EQ(outside_->toasts, std::vector<std::string>{"error"});
}

// A piercing hit's reply frees its place in the hit cache, refused or not, with the own seat or without; taken, it
// charges the hit, credits the win as the room shows it, the diamonds and the laser, and a catch of 1 takes the fish.
TEST_F(RoomReplies, APiercingHitsReplyFreesItsPlaceInTheCache) {
  Seat(0, kOwnUser, 20);
  BornFish(4);
  BornFish(5);
  // 20 covers two hits of 10 at a time.
  const int64_t first = module_->CheckPenetrateHit(10);
  const int64_t second = module_->CheckPenetrateHit(10);
  ASSERT_EQ(module_->CheckPenetrateHit(10), -1);

  controller_.ProcessAcrossHitAck({.errcode = 4}, 701, 4, first);
  EXPECT_EQ(outside_->toasts, std::vector<std::string>{"error"});
  EXPECT_TRUE(ledger_.Take().empty());
  const int64_t third = module_->CheckPenetrateHit(10);
  ASSERT_NE(third, -1);

  log_.Take();
  kxproto::CLFRAcrossHitAck taken{};
  taken.currency_delta = -10;
  taken.is_boom = 1;
  taken.win_currency = 400;
  taken.win_diamond = 2;
  taken.energy_delta = 3;
  controller_.ProcessAcrossHitAck(taken, 701, 4, second);
  EXPECT_EQ(ledger_.Take(), (std::vector<std::string>{"gold -10 plain", "gold 400 shown", "diamonds 2 plain"}));
  EXPECT_EQ(outside_->profile->laser_gun_energy, 3);
  EXPECT_EQ(log_.Take(), std::vector<std::string>{"fish 4 taken by 1000001 for 400"});
  const int64_t fourth = module_->CheckPenetrateHit(10);
  EXPECT_NE(fourth, -1);

  for (const int8_t boom : std::initializer_list<int8_t>{0, 2}) {
    taken.is_boom = boom;
    controller_.ProcessAcrossHitAck(taken, 701, 5, 0);
    EXPECT_TRUE(log_.Take().empty()) << int{boom};
  }

  // Without the own seat nothing is charged, and the hits still waiting wait no more: 10 covers a hit of 10 again.
  module_->RemovePlayerBySeat(0);
  ledger_.Take();
  controller_.ProcessAcrossHitAck(taken, 701, 5, third);
  controller_.ProcessAcrossBossHitAck({.is_boom = 1, .win_currency = 300}, 701, fourth);
  EXPECT_TRUE(ledger_.Take().empty());
  Seat(0, kOwnUser, 10);
  EXPECT_NE(module_->CheckPenetrateHit(10), -1);
}

// Another seat's hits: its diamonds count at once, its piercing hit's charge too, and a catch of 1 takes the fish for
// the seat; no win of the seat reaches the own profile.
TEST_F(RoomReplies, AnotherSeatsHitsCountForThatSeat) {
  Seat(0, kOwnUser);
  Seat(2, kOtherUser, 1000);
  const RoomPlayerPtr other = module_->GetPlayerBySeatId(2);
  for (const int8_t boom : std::initializer_list<int8_t>{0, 1, 2}) {
    BornFish(4);
    BornFish(5);
    log_.Take();
    const int64_t diamonds = other->diamond;
    const int64_t gold = other->currency;
    kxproto::CLFRHitNtf hit{};
    hit.seat_id = 2;
    hit.fish_id = 4;
    hit.is_boom = boom;
    hit.currency_delta = 50;
    hit.diamond_delta = 2;
    Hear<kxproto::CLFRHitNtf>(hit);
    kxproto::CLFRAcrossHitNtf across{};
    across.seat_id = 2;
    across.fish_id = 5;
    across.currency_delta = -10;
    across.is_boom = boom;
    across.win_currency = 60;
    across.win_diamond = 3;
    Hear<kxproto::CLFRAcrossHitNtf>(across);
    EXPECT_EQ(other->diamond, diamonds + 5) << int{boom};
    EXPECT_EQ(other->currency, gold - 10) << int{boom};
    using Lines = std::vector<std::string>;
    EXPECT_EQ(log_.Take(),
              (boom == 1 ? Lines{"fish 4 taken by 2000000 for 50", "fish 5 taken by 2000000 for 60"} : Lines{}))
        << int{boom};
    module_->SettlePayouts();
  }
  // A catch on a fish that has left is the seat's at once.
  const int64_t gold = other->currency;
  Hear<kxproto::CLFRHitNtf>({.seat_id = 2, .fish_id = 40, .is_boom = 1, .currency_delta = 50});
  Hear<kxproto::CLFRAcrossHitNtf>({.seat_id = 2, .fish_id = 41, .is_boom = 1, .win_currency = 60});
  EXPECT_EQ(other->currency, gold + 110);
  // An empty seat's hits are nobody's.
  Hear<kxproto::CLFRHitNtf>({.seat_id = 3, .fish_id = 4, .is_boom = 1, .currency_delta = 50, .diamond_delta = 2});
  Hear<kxproto::CLFRAcrossHitNtf>({.seat_id = 3, .fish_id = 4, .currency_delta = -10, .is_boom = 1});
  EXPECT_TRUE(log_.Take().empty());
  EXPECT_TRUE(ledger_.Take().empty());
}

}  // namespace
}  // namespace coral::test
