#include <gtest/gtest.h>

#include <algorithm>

#include "engine/screen.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/ui/profile_events.h"
#include "net/protocol/room/room_records.h"
#include "room/model/room_events.h"
#include "room/model/room_player_events.h"
#include "room/scene/fishing_site_self.h"
#include "room/scene/laser_gun_effect.h"
#include "room/scene/seat_factory.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

class SeatDuties : public SceneTest {
 protected:
  FishingSiteSelf& OwnSeat(int64_t gold = 10'000) {
    FishingSiteCtrl* seat = seat_factory::CreateSeat(Seat(0, kOwnUser, gold));
    if (!seat) throw Stuck("no seat");
    Step();
    return static_cast<FishingSiteSelf&>(*seat);
  }
  static TItem ItemOf(EnumItemEffectType effect) {
    TItem item{};
    item.Effect = effect;
    return item;
  }
};

TEST_F(SeatDuties, TheGunValueButtonsStepAlongTheLadderAndWrapRound) {
  TFishGunForgeHelper::LoadData({TFishGunForge{.Id = 1, .GunValue = 10}, TFishGunForge{.Id = 2, .GunValue = 50},
                                 TFishGunForge{.Id = 3, .GunValue = 100}, TFishGunForge{.Id = 4, .GunValue = 200},
                                 TFishGunForge{.Id = 5, .GunValue = 500}, TFishGunForge{.Id = 6, .GunValue = 1000}});
  TFishRoomHelper::LoadData(
      {TFishRoom{.Id = 1, .Type = EnumFishingRoomType::Common, .MinGun = 50, .MaxGun = 500, .ViewAngle = 1}});
  outside_->profile->un_lock_gun = 200;
  FishingSiteSelf& seat = OwnSeat();
  EXPECT_EQ(seat.IdxMin(), 2);
  struct Case {
    int64_t gun_value;
    const char* button;
    int64_t asked;
  };
  const Case cases[] = {{200, "btnAdd", 50}, {50, "btnSub", 200}, {100, "btnAdd", 200}, {77, "btnAdd", 50}};
  for (const Case& c : cases) {
    seat.room_player->gun_value = c.gun_value;
    requests_->gun_values.clear();
    Tap(c.button);
    EXPECT_EQ(requests_->gun_values, std::vector<int64_t>{c.asked}) << c.gun_value << " " << c.button;
  }
}

TEST_F(SeatDuties, OutOfGoldTheSeatOffersReliefAndAClosedPanelCanOpenAgain) {
  outside_->profile->currency = 0;
  FishingSiteSelf& seat = OwnSeat(0);
  const auto refuse = [&] {
    Press({960, 700});
    StepFrames(3);
    Release();
  };
  refuse();
  EXPECT_TRUE(requests_->shots.empty());
  EXPECT_TRUE(Shown("relief"));
  EXPECT_EQ(seat.ReliefState(), 1);
  EXPECT_NE(Find("reliefTimeCount").Require<ui::Label>().Text().find("00：10"), std::string::npos);
  Pass(3);
  EXPECT_NE(Find("reliefTimeCount").Require<ui::Label>().Text().find("00：07"), std::string::npos);
  // The count shows its last second, 0, for a second of its own, and then the fetch is ready.
  Pass(7.5);
  EXPECT_NE(Find("reliefTimeCount").Require<ui::Label>().Text().find("00：00"), std::string::npos);
  EXPECT_EQ(seat.ReliefState(), 1);
  EXPECT_TRUE(Shown("reliefTimeCount"));
  EXPECT_FALSE(Shown("reliefReady"));
  Pass(1);
  EXPECT_EQ(seat.ReliefState(), 2);
  EXPECT_FALSE(Shown("reliefTimeCount"));
  EXPECT_TRUE(Shown("reliefReady"));
  // However the panel closes while it counts, the count-down ends with it, and the next refusal opens it again.
  struct Closer {
    const char* name;
    std::string_view event;
    ValueMap keys;
  };
  const Closer closers[] = {
      {"closed", msg_type::ROOM_TRYGET_RELIEF, {{"isOpen", 0}}},
      {"gold arrived", msg_type::CLIENT_PLAYER_CURRENCY_CHANGED, {{"Delta", 0}, {"Reason", 1}}},
      {"magic arrived", msg_type::CLIENT_PLAYER_MAGIC_CHANGED, {{"Delta", 0}, {"Reason", 1}}},
  };
  for (const Closer& closer : closers) {
    if (!Shown("relief")) refuse();
    ASSERT_TRUE(Shown("relief")) << closer.name;
    Bus().SendMessage(closer.event, {}, {}, closer.keys);
    EXPECT_FALSE(Shown("relief")) << closer.name;
    EXPECT_EQ(seat.ReliefState(), 0) << closer.name;
    Pass(12);
    EXPECT_EQ(seat.ReliefState(), 0) << closer.name;
  }
  refuse();
  EXPECT_TRUE(Shown("relief"));
  Tap("btnGetRelief");
  EXPECT_EQ(requests_->relief_fetches, 1);
  // With no fetch left today the panel stays shut.
  Bus().SendMessage(msg_type::ROOM_TRYGET_RELIEF, {}, {}, {{"isOpen", 0}});
  requests_->relief_left = 0;
  Bus().SendMessage(msg_type::ROOM_TRYGET_RELIEF, {}, {}, {{"isOpen", 1}});
  EXPECT_FALSE(Shown("relief"));
}

// An item that ran out before the player sat down starts no state: not from the table's snapshot, and not at the
// seat, where one frame of clone would fire a volley that costs gold. A running item of the same kind goes on.
TEST_F(SeatDuties, AnItemThatRanOutBeforeTheEntryStartsNothing) {
  FishingSiteSelf& seat = OwnSeat();
  int uses = 0;
  Object listener;
  Bus().AddListener(msg_type::ROOM_PLAYER_USEITEM, listener, [&](const Message&) { ++uses; });
  const uint64_t now = time_helper::GetServerTimestamp();
  for (const uint64_t end : {now - 1'000, now}) {
    module_->AddItemUsingInfo(
        kxproto::CLFRItemUsingInfo{.seat_id = 0, .item_id = 1, .item_sub_id = 5, .end_time = end});
  }
  StepFrames(3);
  EXPECT_EQ(uses, 0);
  seat.UseItem(ItemOf(EnumItemEffectType::Cloned), 0);
  StepFrames(3);
  EXPECT_FALSE(seat.is_clone);
  EXPECT_EQ(seat.CannonCount(), 1);
  EXPECT_TRUE(requests_->shots.empty()) << "no volley";
  seat.UseItem(ItemOf(EnumItemEffectType::Lock), 30'000);
  seat.UseItem(ItemOf(EnumItemEffectType::Lock), 0);
  StepFrames(3);
  EXPECT_TRUE(seat.is_lock) << "the running lock goes on";
}

TEST_F(SeatDuties, TheLaserOpensOnceAimsForTenSecondsAndSendsWhatItsBeamTouched) {
  TFishGlobalHelper::LoadData({TFishGlobal{
      .Id = 1, .EnergyCostDegreeForShoot = 10, .BulletLimit = 40, .BulletRate = {6, 4}, .BulletSpeed = {1, 1}}});
  outside_->profile->laser_gun_energy = 1000;
  FishingSiteSelf& seat = OwnSeat();
  // Straight above the cannon, where the beam goes.
  const Vec2 cannon = screen::FromWorld(Vec2(seat.GetCannoCtrl(0)->Model()->Position()));
  TPathWayPointsHelper::LoadData(
      {TPathWayPoints{.Id = 4, .key = "Stand", .points = {{static_cast<int32_t>(cannon.x - 960), 200, 0}}}});
  AddFish(9, kClown, kStand);
  AddFish(1, kClown, kStand);
  // A shot to the left first: the beam that times out still goes, and is reported, straight up.
  Press({200, 700});
  StepFrames(3);
  Release();
  ASSERT_FALSE(requests_->shots.empty());
  EXPECT_GT(requests_->shots.back(), 100);
  requests_->shots.clear();
  Bus().SendMessage(msg_type::ROOM_TRY_USE_LASER);
  EXPECT_EQ(requests_->energy_stores, 1);
  Bus().SendMessage(msg_type::ROOM_TRY_USE_LASER_SUCCESS);
  // The barrel turns straight up the screen, where the beam opens.
  const CannonCtrl& main = *seat.GetCannoCtrl(0);
  const Vec2 foot = screen::FromWorld(Vec2(main.Model()->Position()));
  const Vec2 muzzle = screen::FromWorld(Vec2(main.FireLocate()->Position()));
  EXPECT_NEAR(muzzle.x, foot.x, 0.01);
  EXPECT_GT(muzzle.y, foot.y);
  // A second tap while it opens stores nothing more.
  Bus().SendMessage(msg_type::ROOM_TRY_USE_LASER);
  Pass(0.5);
  Bus().SendMessage(msg_type::ROOM_TRY_USE_LASER);
  EXPECT_EQ(requests_->energy_stores, 1);
  Pass(1);
  EXPECT_EQ(seat.LaserState(), 2);
  EXPECT_TRUE(Shown("Eff_LaserGun"));
  EXPECT_EQ(Find("timeCount").Require<ui::Label>().Text(), "(9秒后将自动发射)");
  Screenshot("room_scene_laser_aiming");
  // Nobody touches: it fires by itself when the ten seconds are over, straight up.
  Pass(9);
  EXPECT_EQ(seat.LaserState(), 2);
  Pass(1);
  EXPECT_EQ(seat.LaserState(), 3);
  Pass(1);
  ASSERT_EQ(requests_->energy_shots.size(), 1u);
  EXPECT_EQ(requests_->energy_shots[0].first, 90);
  std::vector<int32_t> touched = requests_->energy_shots[0].second;
  std::ranges::sort(touched);
  EXPECT_EQ(touched, (std::vector<int32_t>{1, 9})) << "fish 1, the lowest number, as any other";
  EXPECT_TRUE(SeenAnywhere("LaserCollider").empty()) << "the beam's sweep is over";
  Pass(1.5);
  EXPECT_EQ(seat.LaserState(), 0);
  EXPECT_FALSE(Shown("Eff_LaserGun"));
  EXPECT_TRUE(requests_->shots.empty());
}

// However the player's finger meets the water while the laser aims, the beam goes where it touched: a tap quicker
// than a frame, a tap of a few frames, and a press held and dragged, which fires where it was let go.
TEST_F(SeatDuties, TheLaserFiresWhereTheWaterWasTouched) {
  TFishGlobalHelper::LoadData({TFishGlobal{
      .Id = 1, .EnergyCostDegreeForShoot = 10, .BulletLimit = 40, .BulletRate = {6, 4}, .BulletSpeed = {1, 1}}});
  outside_->profile->laser_gun_energy = 1000;
  FishingSiteSelf& seat = OwnSeat();
  CannonCtrl& cannon = *seat.GetCannoCtrl(0);
  struct Case {
    const char* name;
    Vec2 from;
    Vec2 to;
    int frames_held;
  };
  const Case cases[] = {
      {"a tap within one frame", {300, 800}, {300, 800}, 0},
      {"a tap of a few frames", {1600, 750}, {1600, 750}, 3},
      {"a press dragged and let go", {1500, 900}, {400, 600}, 10},
  };
  for (const Case& c : cases) {
    requests_->energy_shots.clear();
    Bus().SendMessage(msg_type::ROOM_TRY_USE_LASER_SUCCESS);
    Pass(1.5);
    ASSERT_EQ(seat.LaserState(), 2) << c.name;
    Press(c.from);
    for (int i = 1; i <= c.frames_held; ++i) {
      MovePointer(c.from + (c.to - c.from) * (static_cast<float>(i) / static_cast<float>(c.frames_held)));
      Step();
    }
    Release();
    Step();
    EXPECT_EQ(seat.LaserState(), 3) << c.name << ": it fires as the finger lifts";
    if (c.frames_held == 0) Screenshot("room_scene_laser_tapped");
    Pass(1);
    const int32_t aimed = static_cast<int32_t>(cannon.CalculateAngleDirection(c.to));
    ASSERT_EQ(requests_->energy_shots.size(), 1u) << c.name;
    EXPECT_EQ(requests_->energy_shots[0].first, aimed) << c.name;
    Pass(1.5);
    ASSERT_EQ(seat.LaserState(), 0) << c.name;
  }
}

TEST_F(SeatDuties, LockOnPicksTheHighestKindOnScreenAndATapGivesAFishToTheNextCloneBarrel) {
  TFishHelper::LoadData(
      {TFish{.Id = 1, .FishType = EnumFishType::Small, .Model = "Fry", .ViewFloor = 1, .Radius = 1},
       TFish{.Id = 2, .FishType = EnumFishType::Gold, .Model = "GoldCarp", .ViewFloor = 1, .Radius = 1},
       TFish{.Id = 3, .FishType = EnumFishType::Special, .Model = "FireFish", .ViewFloor = 1, .Radius = 1}});
  FishingSiteSelf& seat = OwnSeat();
  AddFish(11, 1, kStand);
  AddFish(12, 2, kLine);
  AddFish(13, 3, kBack);
  Pass(2);
  seat.UseItem(ItemOf(EnumItemEffectType::Lock), 30'000);
  StepFrames(2);
  EXPECT_EQ(seat.GetCannoCtrl(0)->lock_fish_id, 13);
  // Clone: two clone barrels; taps on fish give them out in turn.
  seat.UseItem(ItemOf(EnumItemEffectType::Cloned), 30'000);
  StepFrames(2);
  ASSERT_EQ(seat.CannonCount(), 3);
  const auto tap_fish = [&](int32_t id) {
    TapAt(screen::FromWorld(Vec2(Spawner().FindFishById(id)->GetNode().Position())));
  };
  tap_fish(11);
  tap_fish(12);
  EXPECT_EQ(seat.GetCannoCtrl(1)->lock_fish_id, 11);
  EXPECT_EQ(seat.GetCannoCtrl(2)->lock_fish_id, 12);
  // Past the last clone barrel the turn comes round to the first, never to the hidden main barrel.
  tap_fish(13);
  EXPECT_EQ(seat.GetCannoCtrl(1)->lock_fish_id, 13);
  EXPECT_EQ(seat.GetCannoCtrl(2)->lock_fish_id, 12);
  tap_fish(11);
  EXPECT_EQ(seat.GetCannoCtrl(2)->lock_fish_id, 11);
  EXPECT_EQ(seat.GetCannoCtrl(0)->lock_fish_id, 13) << "the main barrel keeps the lock it had";
  EXPECT_FALSE(seat.GetCannoCtrl(0)->Model()->ActiveSelf());
  // Each clone barrel's marker stands on its fish and shows the fish mark.
  StepFrames(2);
  const Ref<Node> marker = seat.GetCannoCtrl(1)->LockMarker();
  ASSERT_TRUE(marker && marker->ActiveInHierarchy());
  EXPECT_NEAR(glm::distance(Vec2(marker->Position()), Vec2(Spawner().FindFishById(13)->GetNode().Position())), 0, 0.05);
  EXPECT_TRUE(marker->Child("lockFish").ActiveSelf());
  EXPECT_FALSE(marker->Child("lockBoss").ActiveSelf());
  // The clone barrels fire at their targets without a touch.
  Pass(0.5);
  EXPECT_FALSE(requests_->shots.empty());
  Screenshot("room_scene_clone_lock");
}

// Whether a shot of some bullets may go, how many, and what gun value the seat asks for when the money does not
// cover the one it has: a ladder of 10, 50 and 100, and a reward match whose least gun value is 50 or 40.
TEST_F(SeatDuties, AShotGoesAsFarAsTheMoneyOrTheBulletsReachAndLowersTheGunValueToWhatPays) {
  FishingSiteSelf& seat = OwnSeat();
  using Type = EnumFishingRoomType;
  struct Case {
    const char* name;
    Type type;
    int64_t min_gun;
    int64_t money;
    int64_t gun_value;
    int32_t hit;  // the profile's multiple hit, 0 for no multiple item
    int32_t bullets;
    int32_t tried;
    bool fires;
    int32_t count;
    std::vector<int64_t> asked;
  };
  const Case cases[] = {
      {"no money", Type::Common, 10, 0, 10, 0, 0, 1, false, 1, {}},
      {"one coin, below every gun", Type::Common, 10, 1, 10, 0, 0, 1, true, 1, {1}},
      {"exactly three shots", Type::Common, 10, 30, 10, 0, 0, 3, true, 3, {}},
      {"two of three shots", Type::Common, 10, 29, 10, 0, 0, 3, true, 2, {}},
      {"exactly one shot", Type::Common, 10, 100, 100, 0, 0, 1, true, 1, {}},
      {"one short of a shot", Type::Common, 10, 99, 100, 0, 0, 1, true, 1, {50}},
      {"a double hit costs twice", Type::Common, 10, 199, 100, 2, 0, 1, true, 1, {50}},
      {"a double hit paid exactly", Type::Common, 10, 200, 100, 2, 0, 1, true, 1, {}},
      {"a double hit of two coins", Type::Common, 10, 1, 10, 2, 0, 1, false, 1, {}},
      {"a multiple of 0 hits once", Type::Common, 10, 100, 100, -1, 0, 1, true, 1, {}},
      {"free match, no bullets", Type::FreeMatch, 10, 0, 10, 0, 0, 1, false, 0, {}},
      {"free match, one bullet of three", Type::FreeMatch, 10, 0, 10, 0, 1, 3, true, 1, {}},
      {"free match, double hits", Type::FreeMatch, 10, 0, 10, 2, 5, 3, true, 2, {}},
      {"reward match, no bullets", Type::RewardMatch, 50, 1000, 10, 0, 0, 1, false, 0, {}},
      {"reward match, below its least gun", Type::RewardMatch, 50, 49, 10, 0, 3, 1, false, 1, {}},
      {"reward match, its least gun exactly", Type::RewardMatch, 50, 50, 100, 0, 3, 1, true, 1, {50}},
      {"reward match, as the bullets reach", Type::RewardMatch, 50, 1000, 100, 0, 2, 3, true, 2, {}},
      {"reward match, as the money reaches", Type::RewardMatch, 50, 250, 100, 0, 5, 3, true, 2, {}},
      {"reward match, exactly paid", Type::RewardMatch, 50, 300, 100, 0, 5, 3, true, 3, {}},
      {"reward match, no rung that pays", Type::RewardMatch, 40, 45, 100, 0, 3, 1, false, 1, {}},
      {"reward match, double hits below its least gun", Type::RewardMatch, 50, 99, 100, 2, 5, 1, false, 1, {}},
      {"reward match, double hits lowered", Type::RewardMatch, 50, 150, 100, 2, 5, 1, true, 1, {50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seat.room = std::make_shared<TFishRoom>(TFishRoom{.Id = 1, .Type = c.type, .MinGun = c.min_gun, .MaxGun = 100});
    seat.is_muiltiple = c.hit != 0;
    // The profile keeps its multiple hit while no multiple item runs: only the item makes it count.
    outside_->profile->multiple_hit = c.hit == 0 ? 2 : std::max(c.hit, 0);
    seat.room_player->currency = c.money;
    seat.room_player->gun_value = c.gun_value;
    seat.room_player->bullets_left = c.bullets;
    requests_->gun_values.clear();
    int32_t count = -7;
    EXPECT_EQ(seat.OnAutoReduceMult(c.tried, count), c.fires);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(requests_->gun_values, c.asked);
  }
}

// The profile's own changes of gold, magic and diamonds reach the seat's player when they are the room's own (reason
// 0); a change with a reason, or from anyone else, does not, nor gold in an energy room, whose gold is its energy.
TEST_F(SeatDuties, TheProfilesOwnBalanceChangesReachTheSeat) {
  FishingSiteSelf& seat = OwnSeat(1000);
  const Value profile(outside_->profile.get());
  struct Case {
    const char* name;
    bool from_profile;
    std::optional<int32_t> reason;
    bool energy;
    int64_t gold;      // after a gold change of 7 and a magic change of 5
    int64_t diamonds;  // after a change of 3
  };
  const Case cases[] = {
      {"the room's own", true, 0, false, 1012, 3},     {"without a reason", true, std::nullopt, false, 1012, 3},
      {"with a reason", true, 1, false, 1000, 0},      {"with a reason of -1", true, -1, false, 1000, 0},
      {"from someone else", false, 0, false, 1000, 0}, {"in an energy room", true, 0, true, 1005, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seat.room = std::make_shared<TFishRoom>(
        TFishRoom{.Id = 1,
                  .Type = c.energy ? EnumFishingRoomType::Energy : EnumFishingRoomType::Common,
                  .MinGun = 10,
                  .MaxGun = 100});
    seat.room_player->currency = 1000;
    seat.room_player->diamond = 0;
    const Value sender = c.from_profile ? profile : Value();
    Bus().Send(CurrencyChanged{{.Delta = 7, .Reason = c.reason}}, sender);
    Bus().Send(MagicChanged{{.Delta = 5, .Reason = c.reason}}, sender);
    Bus().Send(DiamondChanged{{.Delta = 3, .Reason = c.reason}}, sender);
    EXPECT_EQ(seat.room_player->currency, c.gold);
    EXPECT_EQ(seat.room_player->diamond, c.diamonds);
  }
}

// A clone's volley: a shot from each clone barrel as far as the money reaches, never one from the hidden main barrel.
TEST_F(SeatDuties, ACloneVolleyFiresEachCloneBarrelThatTheMoneyPaysFor) {
  for (const auto& [gold, shots] : {std::pair{int64_t{20}, size_t{2}}, std::pair{int64_t{15}, size_t{1}}}) {
    SCOPED_TRACE(gold);
    FishingSiteSelf& seat = OwnSeat(gold);
    seat.room_player->gun_value = 10;
    seat.UseItem(ItemOf(EnumItemEffectType::Cloned), 30'000);
    Step();
    ASSERT_EQ(seat.CannonCount(), 3);
    for (int frame = 0; frame < 10 && requests_->shots.empty(); ++frame) Step();
    EXPECT_EQ(requests_->shots.size(), shots);
    std::vector<int32_t> angles;
    for (size_t i = 1; i <= shots; ++i)
      angles.push_back(static_cast<int32_t>(seat.GetCannoCtrl(int32_t(i))->shoot_angle));
    EXPECT_EQ(requests_->shots, angles);
    seat.GetNode().Destroy();
    module_->RemovePlayerBySeat(0);
    Step();
    requests_->shots.clear();
  }
}

// The laser asks the server only when the stored energy pays for a shot of the gun value at the table's cost, and
// never while a clone or a lock runs, which say why instead.
TEST_F(SeatDuties, TheLaserIsAskedForOnlyWhenItsEnergyPaysAndNoOtherItemRuns) {
  FishingSiteSelf& seat = OwnSeat();
  struct Case {
    const char* name;
    int32_t cost_degree;
    int64_t gun_value;
    int64_t energy;
    EnumItemEffectType running;
    bool stores;
    const char* toast;
  };
  const Case cases[] = {
      {"paid exactly", 10, 100, 1000, EnumItemEffectType::None, true, ""},
      {"one short", 10, 100, 999, EnumItemEffectType::None, false, ""},
      {"no cost in the table", 0, 100, 1000, EnumItemEffectType::None, false, ""},
      {"a gun value of 0", 10, 0, 1000, EnumItemEffectType::None, false, ""},
      {"a clone runs", 10, 100, 1000, EnumItemEffectType::Cloned, false, "分身期间不能使用漩涡激光炮"},
      {"a lock runs", 10, 100, 1000, EnumItemEffectType::Lock, false, "锁定期间不能使用漩涡激光炮"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFishGlobalHelper::LoadData({TFishGlobal{.Id = 1,
                                             .EnergyCostDegreeForShoot = c.cost_degree,
                                             .BulletLimit = 40,
                                             .BulletRate = {6, 4},
                                             .BulletSpeed = {1, 1}}});
    seat.room_player->gun_value = c.gun_value;
    outside_->profile->laser_gun_energy = c.energy;
    seat.is_clone = c.running == EnumItemEffectType::Cloned;
    seat.is_lock = c.running == EnumItemEffectType::Lock;
    requests_->energy_stores = 0;
    outside_->toasts.clear();
    Bus().SendMessage(msg_type::ROOM_TRY_USE_LASER);
    EXPECT_EQ(requests_->energy_stores, c.stores ? 1 : 0);
    EXPECT_EQ(outside_->toasts, *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace coral::test
