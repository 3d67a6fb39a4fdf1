#include <gtest/gtest.h>

#include <algorithm>

#include "account/events/welfare_events.h"
#include "content/assets/audio_manager.h"
#include "engine/screen.h"
#include "engine/trigger.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/change_gun_ui.h"
#include "framework/ui/profile_events.h"
#include "net/protocol/room/room_records.h"
#include "room/model/fish_events.h"
#include "room/model/room_events.h"
#include "room/model/room_player_events.h"
#include "room/scene/fish_collider_binder.h"
#include "room/scene/fish_world_boss.h"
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
  // The seat goes with its player, so that the next one sits down afresh.
  void Leave(FishingSiteSelf& seat) {
    seat.GetNode().Destroy();
    module_->RemovePlayerBySeat(0);
    Step();
  }
  void SetRoom(EnumFishingRoomType type, int64_t min_gun, int64_t max_gun) {
    TFishRoomHelper::LoadData({TFishRoom{.Id = 1, .Type = type, .MinGun = min_gun, .MaxGun = max_gun, .ViewAngle = 1}});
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
  // Nothing is asked when what the player unlocked is not on the ladder, nor in a free match, whose gun is given.
  requests_->gun_values.clear();
  outside_->profile->un_lock_gun = 300;
  Tap("btnAdd");
  outside_->profile->un_lock_gun = 200;
  seat.room = std::make_shared<TFishRoom>(TFishRoom{.Id = 1, .Type = EnumFishingRoomType::FreeMatch, .MaxGun = 500});
  Tap("btnAdd");
  Tap("btnSub");
  EXPECT_TRUE(requests_->gun_values.empty());
}

// As the player sits down the seat asks for the gun value to start at: the most the player has unlocked within the
// room's highest, and in an energy room the room's least.
TEST_F(SeatDuties, TheSeatAsksForItsFirstGunValueAsThePlayerSitsDown) {
  using Type = EnumFishingRoomType;
  struct Case {
    Type type;
    int64_t unlocked;
    int64_t asked;
  };
  const Case cases[] = {
      {Type::Common, 50, 50}, {Type::Common, 500, 100}, {Type::RewardMatch, 50, 50}, {Type::Energy, 500, 20}};
  TFishEnergyGunValueHelper::LoadData({TFishEnergyGunValue{.Id = 1, .EnergyGunValue = 20}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlocked);
    SetRoom(c.type, 20, 100);
    outside_->profile->un_lock_gun = c.unlocked;
    requests_->gun_values.clear();
    FishingSiteSelf& seat = OwnSeat();
    EXPECT_EQ(requests_->gun_values, std::vector<int64_t>{c.asked});
    Leave(seat);
  }
}

// An energy room has a ladder of its own: its buttons step along it from the room's least value up to what the player
// has unlocked and wrap round; a shot that the energy does not pay for lowers the gun value to the highest rung that
// pays, or to the room's least, and one that nothing pays for says so instead of offering relief.
TEST_F(SeatDuties, AnEnergyRoomStepsAndLowersAlongItsOwnLadder) {
  TFishEnergyGunValueHelper::LoadData(
      {TFishEnergyGunValue{.Id = 1, .EnergyGunValue = 100}, TFishEnergyGunValue{.Id = 2, .EnergyGunValue = 200},
       TFishEnergyGunValue{.Id = 3, .EnergyGunValue = 500}, TFishEnergyGunValue{.Id = 4, .EnergyGunValue = 1000}});
  SetRoom(EnumFishingRoomType::Energy, 200, 1000);
  outside_->profile->un_lock_gun = 500;
  FishingSiteSelf& seat = OwnSeat();
  EXPECT_EQ(seat.IdxMin(), 2);
  struct Step {
    int64_t gun_value;
    const char* button;
    int64_t asked;
  };
  const Step steps[] = {
      {200, "btnAdd", 500}, {500, "btnAdd", 200}, {200, "btnSub", 500}, {500, "btnSub", 200}, {77, "btnAdd", 200}};
  for (const Step& step : steps) {
    seat.room_player->gun_value = step.gun_value;
    requests_->gun_values.clear();
    Tap(step.button);
    EXPECT_EQ(requests_->gun_values, std::vector<int64_t>{step.asked}) << step.gun_value << " " << step.button;
  }
  // Nothing is asked when what the player unlocked is not on the ladder.
  outside_->profile->un_lock_gun = 300;
  requests_->gun_values.clear();
  Tap("btnAdd");
  EXPECT_TRUE(requests_->gun_values.empty());
  struct Shot {
    int64_t energy;
    int64_t gun_value;
    bool fires;
    std::vector<int64_t> asked;
  };
  const Shot shots[] = {{1000, 1000, true, {}},   {999, 1000, true, {500}}, {500, 1000, true, {500}},
                        {450, 1000, true, {200}}, {150, 500, true, {100}},  {50, 500, true, {200}},
                        {0, 500, false, {}}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.energy);
    seat.room_player->currency = shot.energy;
    seat.room_player->gun_value = shot.gun_value;
    requests_->gun_values.clear();
    int32_t count = 0;
    EXPECT_EQ(seat.OnAutoReduceMult(1, count), shot.fires);
    EXPECT_EQ(requests_->gun_values, shot.asked);
  }
  seat.room_player->currency = 0;
  outside_->profile->currency = 0;
  Press({960, 700});
  StepFrames(3);
  Release();
  Step();
  EXPECT_TRUE(requests_->shots.empty());
  ASSERT_FALSE(outside_->toasts.empty());
  EXPECT_TRUE(
      std::ranges::all_of(outside_->toasts, [](const std::string& toast) { return toast == "能量不足，请转换能量"; }));
  EXPECT_FALSE(Shown("relief"));
}

// The gun change opens from the cannon's middle, except in an energy room, and not while an item that works on the
// barrel runs, which says why.
TEST_F(SeatDuties, TheGunChangeOpensOnlyWhenNoItemHoldsTheBarrel) {
  struct Case {
    const char* name;
    EnumFishingRoomType type;
    EnumItemEffectType running;
    bool opens;
    bool toast;
  };
  const Case cases[] = {
      {"a common room", EnumFishingRoomType::Common, EnumItemEffectType::None, true, false},
      {"an energy room", EnumFishingRoomType::Energy, EnumItemEffectType::None, false, false},
      {"a clone runs", EnumFishingRoomType::Common, EnumItemEffectType::Cloned, false, true},
      {"a lock runs", EnumFishingRoomType::Common, EnumItemEffectType::Lock, false, true},
      {"the rage runs", EnumFishingRoomType::Common, EnumItemEffectType::Rage, false, true},
  };
  FishingSiteSelf& seat = OwnSeat();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seat.room = std::make_shared<TFishRoom>(TFishRoom{.Id = 1, .Type = c.type, .MinGun = 10, .MaxGun = 100});
    seat.is_clone = c.running == EnumItemEffectType::Cloned;
    seat.is_lock = c.running == EnumItemEffectType::Lock;
    seat.is_rage = c.running == EnumItemEffectType::Rage;
    outside_->opened.clear();
    outside_->toasts.clear();
    Tap("btnShowGunSelect");
    EXPECT_EQ(outside_->opened, c.opens ? std::vector<UIType>{enum_ui_type::ChangeGunUI} : std::vector<UIType>{});
    EXPECT_EQ(outside_->toasts,
              c.toast ? std::vector<std::string>{"道具持续期间不能更换炮台"} : std::vector<std::string>{});
  }
}

// The room screen's toggles: the automatic fire shoots without a touch until it is turned off, and the penetrating
// fire sends its bullets through and at its own, slower, pace.
TEST_F(SeatDuties, TheTogglesTurnTheAutomaticAndThePenetratingFireOnAndOff) {
  OwnSeat();
  int acts = 0;
  Object listener;
  Bus().AddListener(msg_type::ROOM_PLAYER_ACT, listener, [&](const Message&) { ++acts; });
  // Five shots a second, each unlocked, of no multiple, and each telling the room that the player acts.
  Bus().Send(AutoFireChanged{.Auto = true});
  Pass(1);
  EXPECT_GE(requests_->shots.size(), 5u);
  EXPECT_LE(requests_->shots.size(), 6u);
  EXPECT_EQ(acts, static_cast<int>(requests_->shots.size()));
  EXPECT_EQ(requests_->multiples, std::vector<uint8_t>(requests_->shots.size(), 0));
  ASSERT_FALSE(requests_->bullets.empty());
  EXPECT_FALSE(requests_->bullets.back()->IsPenetrate());
  EXPECT_EQ(requests_->bullets.back()->LockFishId(), 0);
  // Two and a half a second, cut to two, while they penetrate.
  Bus().Send(PenetrateFireChanged{.Penetrate = true});
  Pass(0.6);
  requests_->bullets.clear();
  Pass(1);
  EXPECT_EQ(requests_->bullets.size(), 2u);
  ASSERT_FALSE(requests_->bullets.empty());
  EXPECT_TRUE(requests_->bullets.back()->IsPenetrate());
  Bus().Send(PenetrateFireChanged{.Penetrate = false});
  Pass(0.6);
  requests_->bullets.clear();
  Pass(1);
  EXPECT_GE(requests_->bullets.size(), 5u);
  Bus().Send(AutoFireChanged{.Auto = false});
  Pass(0.3);
  requests_->shots.clear();
  Pass(1);
  EXPECT_TRUE(requests_->shots.empty());
}

// A press on the water hides the cannon's tip, and in a match that is not yet matched asks for the match's ranks.
TEST_F(SeatDuties, APressHidesTheTipAndAsksForTheRanksOfAMatchNotYetMatched) {
  using Type = EnumFishingRoomType;
  struct Case {
    Type type;
    int8_t matching;
    int ranks;
  };
  const Case cases[] = {{Type::Common, -1, 0},   {Type::Energy, -1, 0},     {Type::FreeMatch, -1, 1},
                        {Type::FreeMatch, 1, 0}, {Type::RewardMatch, 0, 1}, {Type::RewardMatch, 1, 0}};
  FishingSiteSelf& seat = OwnSeat();
  ASSERT_TRUE(Shown("Canno_Tips"));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.matching);
    seat.room = std::make_shared<TFishRoom>(TFishRoom{.Id = 1, .Type = c.type, .MinGun = 10, .MaxGun = 100});
    seat.room_player->bullets_left = 10;
    module_->SetIsMatching(c.matching);
    requests_->match_ranks = 0;
    TapAt({960, 700});
    EXPECT_EQ(requests_->match_ranks, c.ranks);
    EXPECT_FALSE(Shown("Canno_Tips"));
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
  // Money that arrives closes it with the gun value back at the room's least.
  struct Closer {
    const char* name;
    std::string_view event;
    ValueMap keys;
    std::vector<int64_t> asked;
  };
  const Closer closers[] = {
      {"closed", msg_type::ROOM_TRYGET_RELIEF, {{"isOpen", 0}}, {}},
      {"gold arrived", msg_type::CLIENT_PLAYER_CURRENCY_CHANGED, {{"Delta", 0}, {"Reason", 1}}, {10}},
      {"magic arrived", msg_type::CLIENT_PLAYER_MAGIC_CHANGED, {{"Delta", 0}, {"Reason", 1}}, {10}},
  };
  for (const Closer& closer : closers) {
    if (!Shown("relief")) {
      refuse();
      // Opened again, it counts from the start.
      EXPECT_TRUE(Shown("reliefTimeCount")) << closer.name;
      EXPECT_FALSE(Shown("reliefReady")) << closer.name;
    }
    ASSERT_TRUE(Shown("relief")) << closer.name;
    requests_->gun_values.clear();
    Bus().SendMessage(closer.event, {}, {}, closer.keys);
    EXPECT_EQ(requests_->gun_values, closer.asked) << closer.name;
    // Once it is shut, more money asks for nothing.
    Bus().SendMessage(closer.event, {}, {}, closer.keys);
    EXPECT_EQ(requests_->gun_values, closer.asked) << closer.name;
    EXPECT_FALSE(Shown("relief")) << closer.name;
    EXPECT_EQ(seat.ReliefState(), 0) << closer.name;
    Pass(12);
    EXPECT_EQ(seat.ReliefState(), 0) << closer.name;
  }
  // A refresh of the relief from the server closes it as well.
  refuse();
  ASSERT_EQ(seat.ReliefState(), 1);
  Bus().SendMessage(msg_type::CLIENT_RELIEF_REFRESH);
  EXPECT_FALSE(Shown("relief"));
  EXPECT_EQ(seat.ReliefState(), 0);
  Pass(12);
  EXPECT_EQ(seat.ReliefState(), 0);
  refuse();
  EXPECT_TRUE(Shown("relief"));
  Tap("btnGetRelief");
  EXPECT_EQ(requests_->relief_fetches, 1);
  // With one fetch left it opens; with none left today the panel stays shut.
  Bus().SendMessage(msg_type::ROOM_TRYGET_RELIEF, {}, {}, {{"isOpen", 0}});
  requests_->relief_left = 1;
  Bus().SendMessage(msg_type::ROOM_TRYGET_RELIEF, {}, {}, {{"isOpen", 1}});
  EXPECT_TRUE(Shown("relief"));
  EXPECT_EQ(seat.ReliefState(), 1);
  Bus().SendMessage(msg_type::ROOM_TRYGET_RELIEF, {}, {}, {{"isOpen", 0}});
  requests_->relief_left = 0;
  Bus().SendMessage(msg_type::ROOM_TRYGET_RELIEF, {}, {}, {{"isOpen", 1}});
  EXPECT_FALSE(Shown("relief"));
  EXPECT_EQ(seat.ReliefState(), 2);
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
  // Above the cannon, where the beam goes, a little to either side of its middle, and two fish beyond its edges.
  const Vec2 cannon = screen::FromWorld(Vec2(seat.GetCannoCtrl(0)->Model()->Position()));
  const auto beside = [&](int32_t id, int32_t by) {
    return TPathWayPoints{
        .Id = id, .key = "Stand" + std::to_string(id), .points = {{static_cast<int32_t>(cannon.x - 960) + by, 200, 0}}};
  };
  TPathNameHelper::LoadData({TPathName{.Id = 5, .name = "Stand5"}, TPathName{.Id = 6, .name = "Stand6"},
                             TPathName{.Id = 7, .name = "Stand7"}, TPathName{.Id = 8, .name = "Stand8"}});
  TPathWayPointsHelper::LoadData({beside(5, 60), beside(6, -60), beside(7, 170), beside(8, -170)});
  AddFish(9, kClown, 5);
  AddFish(1, kClown, 6);
  AddFish(7, kClown, 7);
  AddFish(8, kClown, 8);
  // A shot to the left first: the beam that times out still goes, and is reported, straight up.
  Press({200, 700});
  StepFrames(3);
  Release();
  ASSERT_FALSE(requests_->shots.empty());
  EXPECT_GT(requests_->shots.back(), 100);
  // The automatic fire is on; the laser ends it as it opens.
  Bus().Send(AutoFireChanged{.Auto = true});
  Step();
  Bus().SendMessage(msg_type::ROOM_TRY_USE_LASER);
  EXPECT_EQ(requests_->energy_stores, 1);
  // The sea darkens while the beam aims and lights again once it has fired; the room screen plays the laser's opening.
  std::vector<bool> darkened;
  int openings = 0;
  Object listener;
  Bus().AddListener<BackgroundDarkened>(listener,
                                        [&](const BackgroundDarkened& event) { darkened.push_back(event.Dark); });
  Bus().AddListener(msg_type::ROOM_PLAY_LASER_UI, listener, [&](const Message&) { ++openings; });
  Bus().SendMessage(msg_type::ROOM_TRY_USE_LASER_SUCCESS);
  requests_->shots.clear();
  EXPECT_EQ(openings, 1);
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
  EXPECT_EQ(darkened, std::vector<bool>{true});
  EXPECT_TRUE(Audio().IsPlaySoundEff("laserCast"));
  Screenshot("room_scene_laser_aiming");
  // Nobody touches: it fires by itself when the ten seconds are over, straight up.
  Pass(9);
  EXPECT_EQ(seat.LaserState(), 2);
  EXPECT_TRUE(Audio().IsPlaySoundEff("laserCast")) << "the charge sounds as long as the beam aims";
  Pass(1);
  EXPECT_EQ(seat.LaserState(), 3);
  EXPECT_FALSE(Audio().IsPlaySoundEff("laserCast"));
  EXPECT_TRUE(Audio().IsPlaySoundEff("laserFire"));
  Pass(1);
  ASSERT_EQ(requests_->energy_shots.size(), 1u);
  EXPECT_EQ(requests_->energy_shots[0].first, 90);
  std::vector<int32_t> touched = requests_->energy_shots[0].second;
  std::ranges::sort(touched);
  EXPECT_EQ(touched, (std::vector<int32_t>{1, 9})) << "the beam's width, and fish 1, the lowest number, as any other";
  EXPECT_TRUE(SeenAnywhere("LaserCollider").empty()) << "the beam's sweep is over";
  Pass(1.5);
  EXPECT_EQ(seat.LaserState(), 0);
  EXPECT_FALSE(Shown("Eff_LaserGun"));
  EXPECT_EQ(darkened, (std::vector<bool>{true, false}));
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

// While the world boss swims, its parts come before any fish: the lock takes the first part on the screen, chosen
// again each frame, and the clone barrels take the parts in turn and keep them while they are on the screen; a tap on
// a part gives that part to the clone barrel whose turn it is. Once the boss has gone, the fish are taken again, the
// higher kinds first.
TEST_F(SeatDuties, TheWorldBossesPartsComeBeforeAnyFish) {
  TFishBossHelper::LoadData(TableOf<TFishBoss>("FishBoss.json"));
  FishingSiteSelf& seat = OwnSeat();
  AddFish(11, kClown, kStand);
  AddFish(12, kJelly, kLine);
  AddFish(13, kRay, kBack);
  kxproto::CLFRBossAppearInfo kraken{.config_id = 2, .left_blood = 100};
  kraken.start_time = time_helper::GetServerTimestamp();
  kraken.stop_time = kraken.start_time + 60'000;
  module_->AddBoss(kraken);
  Pass(1);
  const FishWorldBoss* boss = FishSpawn::WorldBoss();
  ASSERT_TRUE(boss);
  seat.UseItem(ItemOf(EnumItemEffectType::Lock), 30'000);
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    const std::vector<int32_t> parts = boss->GetVisibleParts();
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(seat.GetCannoCtrl(0)->lock_fish_id, -parts.front()) << frame;
  }
  seat.UseItem(ItemOf(EnumItemEffectType::Cloned), 30'000);
  Step();
  ASSERT_EQ(seat.CannonCount(), 3);
  const std::vector<int32_t> parts = boss->GetVisibleParts();
  ASSERT_GE(parts.size(), 2u);
  EXPECT_EQ(seat.GetCannoCtrl(1)->lock_fish_id, -parts[0]);
  EXPECT_EQ(seat.GetCannoCtrl(2)->lock_fish_id, -parts[1]);
  // A tap on a part that a tap there reaches.
  int32_t tapped = 0;
  Vec2 at{};
  for (const int32_t part : parts) {
    const Vec3 world = boss->GetPart(part)->Position();
    const Ref<Trigger> picked = Trigger::Pick({world.x, world.y}, Layer::Fish);
    const Ref<FishColliderBinder> binder =
        picked ? picked->GetNode().Get<FishColliderBinder>() : Ref<FishColliderBinder>();
    if (binder && binder->GetPartIndex() == part && part != parts[0]) {
      tapped = part;
      at = screen::FromWorld({world.x, world.y});
      break;
    }
  }
  ASSERT_NE(tapped, 0);
  TapAt(at);
  EXPECT_EQ(seat.GetCannoCtrl(1)->lock_fish_id, -tapped);
  StepFrames(3);
  EXPECT_EQ(seat.GetCannoCtrl(1)->lock_fish_id, -tapped) << "a part on the screen is kept";
  // The boss goes: the barrels turn to the fish, the big one first and then the middle one.
  module_->RemoveBoss({});
  StepFrames(2);
  EXPECT_EQ(seat.GetCannoCtrl(1)->lock_fish_id, 13);
  EXPECT_EQ(seat.GetCannoCtrl(2)->lock_fish_id, 12);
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
      {"a multiple of 0 and no money", Type::Common, 10, 0, 10, -1, 0, 1, false, 1, {}},
      {"exactly the rung below", Type::Common, 10, 50, 100, 0, 0, 1, true, 1, {50}},
      {"a gun value of 0 is never divided by", Type::Common, 10, 2, 0, 0, 0, 3, true, 2, {}},
      {"a gun value of 1", Type::Common, 10, 3, 1, 0, 0, 3, true, 3, {}},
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
      {"reward match, double hits halve the bullets", Type::RewardMatch, 50, 1000, 10, 2, 5, 3, true, 2, {}},
      {"reward match, a gun below its least, double hits", Type::RewardMatch, 50, 60, 10, 2, 5, 1, false, 1, {}},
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
  // A change that names no amount changes nothing.
  seat.room = std::make_shared<TFishRoom>(TFishRoom{.Id = 1, .Type = EnumFishingRoomType::Common, .MinGun = 10});
  seat.room_player->currency = 1000;
  seat.room_player->diamond = 0;
  Bus().Send(CurrencyChanged{{.Reason = 0}}, profile);
  Bus().Send(MagicChanged{{.Reason = 0}}, profile);
  Bus().Send(DiamondChanged{{.Reason = 0}}, profile);
  EXPECT_EQ(seat.room_player->currency, 1000);
  EXPECT_EQ(seat.room_player->diamond, 0);
}

// The room allows so many of the player's bullets in the water at once: a press fires while one is left, and a clone's
// volley fires as many of its barrels as are left, the first ones first.
TEST_F(SeatDuties, NoShotGoesPastTheBulletsAllowedInTheWater) {
  FishingSiteSelf& seat = OwnSeat();
  int acts = 0;
  Object listener;
  Bus().AddListener(msg_type::ROOM_PLAYER_ACT, listener, [&](const Message&) { ++acts; });
  for (const int32_t left : {0, 1}) {
    SCOPED_TRACE(left);
    requests_->shots.clear();
    module_->player_bullet_limit = module_->player_bullet_active_count + left;
    Press({960, 700});
    StepFrames(3);
    Release();
    Step();
    EXPECT_EQ(requests_->shots.size(), static_cast<size_t>(left));
  }
  seat.UseItem(ItemOf(EnumItemEffectType::Cloned), 30'000);
  Step();
  ASSERT_EQ(seat.CannonCount(), 3);
  for (const int32_t left : {0, 1, 2}) {
    SCOPED_TRACE(left);
    Pass(0.3);
    requests_->shots.clear();
    acts = 0;
    module_->player_bullet_limit = module_->player_bullet_active_count + left;
    for (int frame = 0; frame < 30 && requests_->shots.empty(); ++frame) Step();
    std::vector<int32_t> angles;
    for (int32_t i = 1; i <= left; ++i) angles.push_back(static_cast<int32_t>(seat.GetCannoCtrl(i)->shoot_angle));
    EXPECT_EQ(requests_->shots, angles);
    EXPECT_EQ(acts, left == 0 ? 0 : 1) << "no volley of no barrels";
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
    EXPECT_EQ(requests_->multiples, std::vector<uint8_t>(shots, 0));
    seat.GetNode().Destroy();
    module_->RemovePlayerBySeat(0);
    Step();
    requests_->shots.clear();
    requests_->multiples.clear();
  }
}

// The clone barrels fire together at the seat's pace, five volleys a second, each telling the room that the player
// acts; when the money runs out the items end with the refusal.
TEST_F(SeatDuties, TheCloneVolleysKeepTheSeatsPaceAndEndWithTheMoney) {
  FishingSiteSelf& seat = OwnSeat();
  int acts = 0;
  Object listener;
  Bus().AddListener(msg_type::ROOM_PLAYER_ACT, listener, [&](const Message&) { ++acts; });
  seat.UseItem(ItemOf(EnumItemEffectType::Cloned), 30'000);
  Pass(0.5);
  requests_->shots.clear();
  acts = 0;
  Pass(1);
  EXPECT_GE(requests_->shots.size(), 10u);
  EXPECT_LE(requests_->shots.size(), 12u);
  EXPECT_EQ(acts * 2, static_cast<int>(requests_->shots.size()));
  seat.room_player->currency = 0;
  Pass(0.5);
  EXPECT_FALSE(seat.is_clone);
  EXPECT_TRUE(seat.GetCannoCtrl(0)->Model()->ActiveSelf()) << "the main barrel is back";
}

// Under the lock a tap gives the main barrel the fish tapped, even a lesser one, and the next tap another; a tap on
// open water changes nothing. A tapped fish numbered 1, the lowest, is kept like any other.
TEST_F(SeatDuties, UnderTheLockATapChoosesTheFish) {
  FishingSiteSelf& seat = OwnSeat();
  AddFish(1, kClown, kStand);
  AddFish(12, kRay, kLine);
  AddFish(13, kJelly, kBack);
  Pass(2);
  seat.UseItem(ItemOf(EnumItemEffectType::Lock), 30'000);
  StepFrames(2);
  CannonCtrl& main = *seat.GetCannoCtrl(0);
  EXPECT_EQ(main.lock_fish_id, 12) << "the big one first";
  const auto tap_fish = [&](int32_t id) {
    TapAt(screen::FromWorld(Vec2(Spawner().FindFishById(id)->GetNode().Position())));
  };
  tap_fish(1);
  StepFrames(3);
  EXPECT_EQ(main.lock_fish_id, 1);
  tap_fish(13);
  StepFrames(3);
  EXPECT_EQ(main.lock_fish_id, 13);
  TapAt({960, 150});
  StepFrames(3);
  EXPECT_EQ(main.lock_fish_id, 13);
  // The locked shots say so.
  Pass(0.5);
  ASSERT_FALSE(requests_->bullets.empty());
  EXPECT_EQ(requests_->bullets.back()->LockFishId(), 13);
}

// While the player plays the treasure game the seat neither aims nor fires.
TEST_F(SeatDuties, TheSeatRestsWhileThePlayerIsInTheTreasureGame) {
  OwnSeat();
  ASSERT_TRUE(module_->EnterOwnTreasure());
  Press({960, 700});
  Pass(1);
  Release();
  Step();
  EXPECT_TRUE(requests_->shots.empty());
  module_->LeaveOwnTreasure();
  Press({960, 700});
  StepFrames(3);
  Release();
  EXPECT_EQ(requests_->shots.size(), 1u);
}

// A single shot in a match is paid in its bullets.
TEST_F(SeatDuties, APressInAMatchFiresWhileBulletsAreLeft) {
  for (const EnumFishingRoomType type : {EnumFishingRoomType::FreeMatch, EnumFishingRoomType::RewardMatch}) {
    SCOPED_TRACE(static_cast<int>(type));
    SetRoom(type, 10, 100);
    FishingSiteSelf& seat = OwnSeat();
    seat.room_player->bullets_left = 3;
    requests_->shots.clear();
    Press({960, 700});
    StepFrames(3);
    Release();
    EXPECT_EQ(requests_->shots.size(), 1u);
    Leave(seat);
  }
}

// The relief panel that the room screen moved out of the seat goes with the seat, and a seat that has gone hears
// nothing more.
TEST_F(SeatDuties, TheSeatTakesItsMovedReliefPanelAlongWhenItGoes) {
  FishingSiteSelf& seat = OwnSeat();
  const Ref<Node> panel = seat.ReliefPanel();
  ASSERT_TRUE(panel);
  panel->SetParent(Engine::Get().Root());
  Leave(seat);
  EXPECT_FALSE(panel);
  Bus().Send(AutoFireChanged{.Auto = true});
  Bus().Send(PenetrateFireChanged{.Penetrate = true});
  Bus().SendMessage(msg_type::ROOM_TRY_USE_LASER_SUCCESS);
  Bus().SendMessage(msg_type::CLIENT_RELIEF_REFRESH);
  Bus().Send(ReliefWanted{.isOpen = 1});
  Pass(2);
  EXPECT_TRUE(requests_->shots.empty());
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
      {"a cost of one", 1, 1, 1, EnumItemEffectType::None, true, ""},
      {"no row in the table", -1, 100, 1000, EnumItemEffectType::None, false, ""},
      {"a clone runs", 10, 100, 1000, EnumItemEffectType::Cloned, false, "分身期间不能使用漩涡激光炮"},
      {"a lock runs", 10, 100, 1000, EnumItemEffectType::Lock, false, "锁定期间不能使用漩涡激光炮"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A cost of -1 stands for a table without the row.
    TFishGlobalHelper::LoadData({TFishGlobal{.Id = c.cost_degree < 0 ? 2 : 1,
                                             .EnergyCostDegreeForShoot = c.cost_degree < 0 ? 1 : c.cost_degree,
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
