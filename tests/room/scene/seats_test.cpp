// What every seat does, the own one and the others alike: the items' glows, flags and barrels for their time, the
// barrel and the gun value that follow the seat's player only, where a seat is found, another player's laser, and the
// forced end of the items that a seat runs.
#include <gtest/gtest.h>

#include <cmath>

#include "content/assets/audio_manager.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/profile_events.h"
#include "room/model/room_events.h"
#include "room/model/room_player_events.h"
#include "room/scene/fishing_site_self.h"
#include "room/scene/laser_gun_effect.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

constexpr int32_t kBesideUser = 1'000'002;
constexpr int32_t kFarUser = 1'000'003;

class Seats : public SceneTest {
 protected:
  Seats() { TVIPHelper::LoadData({TVIP{.Level = 0, .VIPDivide = 2, .VIPRage = 2}}); }

  static TItem ItemOf(EnumItemEffectType effect) {
    TItem item{};
    item.Effect = effect;
    return item;
  }
  // Another player's seat beside the own one.
  FishingSiteCtrl& OtherSeat() {
    Seat(0, kOwnUser);
    return SeatFor(Seat(1, kBesideUser));
  }
  bool Glows(const FishingSiteCtrl& seat, std::string_view glow) const {
    return seat.GetNode().FindDeep(glow)->ActiveSelf();
  }
  static std::string GunValueShown(const FishingSiteCtrl& seat) {
    return seat.GetNode().Find("txtGunMultiple")->Require<ui::Label>().Text();
  }
};

// Each item lights its glow on the seat and sets the seat and its barrel for the item's time, then ends there. The
// rage shortens the shots' interval by the player's VIP rage, and its end brings back the plain one.
TEST_F(Seats, AnItemShowsOnTheSeatForItsTimeAndEndsThere) {
  struct Case {
    EnumItemEffectType effect;
    const char* glow;  // or "" for none
    bool FishingSiteCtrl::*flag;
    bool CannonCtrl::*barrel_flag;  // or null where the barrel takes no part
    const char* sound;              // or ""
  };
  const Case cases[] = {
      {EnumItemEffectType::Lock, "eff_locking", &FishingSiteCtrl::is_lock, &CannonCtrl::is_lock, ""},
      {EnumItemEffectType::Rage, "eff_rage", &FishingSiteCtrl::is_rage, &CannonCtrl::is_rage, "Item_kuangbao"},
      {EnumItemEffectType::Muiltiple, "eff_Double", &FishingSiteCtrl::is_muiltiple, nullptr, ""},
  };
  FishingSiteCtrl& seat = OtherSeat();
  CannonCtrl& main = *seat.GetCannoCtrl(0);
  const char* glows[] = {"eff_locking", "eff_rage", "eff_Double"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.glow);
    Audio().StopAllSoudEff();
    seat.UseItem(ItemOf(c.effect), 1'000);
    Step();
    for (const char* glow : glows) EXPECT_EQ(Glows(seat, glow), std::string_view(glow) == c.glow) << glow;
    EXPECT_TRUE(seat.*c.flag);
    if (c.barrel_flag) {
      EXPECT_TRUE(main.*c.barrel_flag);
    }
    if (*c.sound) {
      EXPECT_TRUE(Audio().IsPlaySoundEff(c.sound));
    }
    // 5 shots a second, twice as many under the rage.
    EXPECT_EQ(seat.bullet_shoot_cd, c.effect == EnumItemEffectType::Rage ? 100u : 1'000u);
    Pass(0.9);
    EXPECT_TRUE(seat.*c.flag);
    Pass(0.2);
    for (const char* glow : glows) EXPECT_FALSE(Glows(seat, glow)) << glow;
    EXPECT_FALSE(seat.*c.flag);
    if (c.barrel_flag) {
      EXPECT_FALSE(main.*c.barrel_flag);
    }
    if (c.effect == EnumItemEffectType::Rage) {
      EXPECT_EQ(seat.bullet_shoot_cd, 200u);
      seat.bullet_shoot_cd = 1'000;
    }
  }
  // A rage puts out the lock's glow while both run; the lock's end leaves the rage's.
  seat.UseItem(ItemOf(EnumItemEffectType::Lock), 1'000);
  Step();
  seat.UseItem(ItemOf(EnumItemEffectType::Rage), 2'000);
  Step();
  EXPECT_FALSE(Glows(seat, "eff_locking"));
  EXPECT_TRUE(Glows(seat, "eff_rage"));
  Pass(1.1);
  EXPECT_FALSE(seat.is_lock);
  EXPECT_TRUE(Glows(seat, "eff_rage"));
  // A second double hit while one runs starts its time again: it ends with the second.
  seat.UseItem(ItemOf(EnumItemEffectType::Muiltiple), 1'000);
  Pass(0.6);
  seat.UseItem(ItemOf(EnumItemEffectType::Muiltiple), 1'000);
  Pass(0.6);
  EXPECT_TRUE(seat.is_muiltiple);
  EXPECT_TRUE(Glows(seat, "eff_Double"));
  Pass(0.5);
  EXPECT_FALSE(seat.is_muiltiple);
}

// The clone barrels stand in a row above the base, evenly about its middle, the main barrel hidden where it was; the
// clone's end shows the main barrel again and turns a tap's fish back to it.
TEST_F(Seats, TheCloneBarrelsStandInARowAboutTheBasesMiddle) {
  struct Case {
    int32_t divide;
    std::vector<float> xs;
  };
  const Case cases[] = {{2, {-50, 50}}, {3, {-100, 0, 100}}};
  Seat(0, kOwnUser);
  int32_t user = kBesideUser;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.divide);
    TVIPHelper::LoadData({TVIP{.Level = 0, .VIPDivide = c.divide, .VIPRage = 2}});
    FishingSiteCtrl& seat = SeatFor(Seat(1, ++user));
    const Vec3 main_at = seat.GetCannoCtrl(0)->Model()->LocalPosition();
    seat.UseItem(ItemOf(EnumItemEffectType::Lock), 30'000);
    Audio().StopAllSoudEff();
    seat.UseItem(ItemOf(EnumItemEffectType::Cloned), 1'000);
    Step();
    EXPECT_TRUE(Audio().IsPlaySoundEff("Item_fenshen"));
    EXPECT_FALSE(seat.is_lock) << "the clone takes the lock's place";
    EXPECT_FALSE(seat.GetCannoCtrl(1)->is_auto);
    ASSERT_EQ(seat.CannonCount(), c.divide + 1);
    EXPECT_EQ(seat.GetCannoCtrl(0)->Model()->LocalPosition(), main_at);
    EXPECT_FALSE(seat.GetCannoCtrl(0)->Model()->ActiveSelf());
    for (int32_t j = 1; j <= c.divide; ++j) {
      const Ref<Node> clone = seat.GetCannoCtrl(j)->Model();
      EXPECT_TRUE(clone->ActiveSelf()) << j;
      EXPECT_EQ(clone->LocalPosition(), Vec3(c.xs[j - 1], FishingSiteCtrl::kCloneRaise, 0)) << j;
    }
    Pass(1.1);
    EXPECT_FALSE(seat.is_clone);
    EXPECT_TRUE(seat.GetCannoCtrl(0)->Model()->ActiveSelf());
    for (int32_t j = 1; j <= c.divide; ++j) EXPECT_FALSE(seat.GetCannoCtrl(j)->Model()->ActiveSelf()) << j;
    EXPECT_EQ(seat.lock_cannon_index, 0) << "a tap gives its fish to the main barrel again";
    EXPECT_FALSE(seat.is_lock) << "for good";
  }
}

// The rage and the clone are the VIP's: a player of a level that the VIP table does not list starts neither, and
// the lock and the double hit all the same.
TEST_F(Seats, ALevelThatTheVipTableDoesNotListStartsNoRageAndNoClone) {
  FishingSiteCtrl& seat = OtherSeat();
  seat.room_player->vip_level = 3;
  const std::pair<EnumItemEffectType, bool FishingSiteCtrl::*> items[] = {
      {EnumItemEffectType::Rage, &FishingSiteCtrl::is_rage},
      {EnumItemEffectType::Cloned, &FishingSiteCtrl::is_clone},
      {EnumItemEffectType::Lock, &FishingSiteCtrl::is_lock},
      {EnumItemEffectType::Muiltiple, &FishingSiteCtrl::is_muiltiple}};
  for (const auto& [effect, flag] : items) seat.UseItem(ItemOf(effect), 1'000);
  Step();
  for (const auto& [effect, flag] : items) {
    const bool vip_only = effect == EnumItemEffectType::Rage || effect == EnumItemEffectType::Cloned;
    EXPECT_EQ(seat.*flag, !vip_only) << static_cast<int>(effect);
  }
  EXPECT_EQ(seat.CannonCount(), 1);
  EXPECT_EQ(seat.bullet_shoot_cd, 1'000u);
}

// A gun change of the seat's player rebuilds its barrel and base from the gun's models, at the seat's scale, with the
// change's sound on another player's seat; the own seat's change is the profile's too. Another player's change, or
// gun value, leaves the seat as it was.
TEST_F(Seats, TheBarrelAndTheGunValueFollowTheSeatsPlayerOnly) {
  const RoomPlayerPtr own = Seat(0, kOwnUser);
  FishingSiteCtrl& own_seat = SeatFor(own);
  const RoomPlayerPtr other = Seat(1, kBesideUser);
  other->gun_value = 77;
  FishingSiteCtrl& other_seat = SeatFor(other);
  EXPECT_EQ(GunValueShown(other_seat), "77") << "from the seat's start";
  const RoomPlayerPtr third = Seat(2, kFarUser);
  const auto barrel = [](FishingSiteCtrl& seat) { return seat.GetCannoCtrl(0)->Model(); };
  const auto base = [](FishingSiteCtrl& seat) { return seat.GetNode().Find("imgPaoTai")->Children(); };

  Audio().StopAllSoudEff();
  other_seat.room_player->SwitchGun(4);
  Step();
  EXPECT_TRUE(Audio().IsPlaySoundEff("cannon_shift"));
  ASSERT_EQ(other_seat.CannonCount(), 1);
  EXPECT_EQ(barrel(other_seat)->Name(), "Canno_03(Clone)");
  EXPECT_FLOAT_EQ(barrel(other_seat)->LocalScale().x, FishingSiteCtrl::kModelScale);
  const std::vector<Ref<Node>> bases = base(other_seat);
  ASSERT_EQ(bases.size(), 1u);
  EXPECT_EQ(bases[0]->Name(), "Canno_Base_03(Clone)");
  EXPECT_EQ(bases[0]->LocalPosition(), Vec3(0));
  EXPECT_FLOAT_EQ(bases[0]->LocalScale().x, FishingSiteCtrl::kModelScale);
  EXPECT_EQ(barrel(own_seat)->Name(), "Canno_00(Clone)") << "the own seat keeps its gun";

  // Under automatic fire the new barrel fires by itself as the old one did.
  own_seat.is_auto = true;
  own->SwitchGun(3);
  Step();
  EXPECT_EQ(barrel(own_seat)->Name(), "Canno_02(Clone)");
  EXPECT_TRUE(own_seat.GetCannoCtrl(0)->is_auto);
  EXPECT_FALSE(other_seat.GetCannoCtrl(0)->is_auto);
  EXPECT_EQ(outside_->profile->gun_id, 3);
  EXPECT_FALSE(barrel(own_seat)->Parent()->Find("imgLock")) << "the marker stands on the seat, not on the barrel";
  EXPECT_FALSE(own_seat.GetCannoCtrl(0)->LockMarker()->ActiveSelf()) << "the new barrel's marker waits for a lock";

  third->SwitchGun(6);
  third->SetGunValue(500);
  Step();
  EXPECT_EQ(barrel(own_seat)->Name(), "Canno_02(Clone)");
  EXPECT_EQ(barrel(other_seat)->Name(), "Canno_03(Clone)");
  EXPECT_EQ(outside_->profile->gun_id, 3);

  // Only the own seat's shot sounds.
  Audio().StopAllSoudEff();
  other_seat.Fire();
  EXPECT_FALSE(Audio().IsPlaySoundEff("fapao01"));
  own_seat.Fire();
  EXPECT_TRUE(Audio().IsPlaySoundEff("fapao01"));

  const std::string own_value = GunValueShown(own_seat);
  other_seat.room_player->SetGunValue(50);
  Step();
  EXPECT_EQ(GunValueShown(other_seat), "50");
  EXPECT_EQ(GunValueShown(own_seat), own_value);
}

// Another player's seat shows their level and name and a barrel without the own seat's lock marker; a tap on the
// player opens their card and a second closes it, as does a press anywhere off the widgets, after which a tap opens it
// again. Their barrel turns to each angle they send: the main barrel alone, or under a clone each clone barrel to its
// own. Once the seat has gone, what the player sends reaches it no more.
TEST_F(Seats, AnotherPlayersSeatShowsThePlayerAndTurnsItsBarrelsAsTheySend) {
  Seat(0, kOwnUser);
  const RoomPlayerPtr other = Seat(1, kBesideUser);
  other->level = 12;
  other->nick_name = "Marlin";
  FishingSiteCtrl& seat = SeatFor(other);
  EXPECT_EQ(seat.GetNode().FindDeep("txtLevel")->Require<ui::Label>().Text(), "LV12");
  EXPECT_EQ(seat.GetNode().FindDeep("txtName")->Require<ui::Label>().Text(), "Marlin");
  EXPECT_FALSE(seat.GetCannoCtrl(0)->LockMarker());

  Node& card = *seat.GetNode().FindDeep("imgRoomPlayerInfo");
  ASSERT_FALSE(card.ActiveSelf());
  Node& player = *seat.GetNode().FindDeep("btnRoomPlayerInfo");
  Tap(player);
  EXPECT_TRUE(card.ActiveSelf());
  Tap(player);
  EXPECT_FALSE(card.ActiveSelf());
  Tap(player);
  ASSERT_TRUE(card.ActiveSelf());
  Press({960, 540});
  Step();
  Release();
  EXPECT_FALSE(card.ActiveSelf());
  // Closed so, the card opens again at the next tap on the player.
  Tap(player);
  EXPECT_TRUE(card.ActiveSelf());
  Tap(player);
  EXPECT_FALSE(card.ActiveSelf());

  // How far a barrel stands from the angle sent, in degrees either way.
  const auto off = [&](int32_t index, float sent) {
    return std::remainder(seat.GetCannoCtrl(index)->Model()->LocalEuler().z - (sent - CannonCtrl::kRestAngle), 360.0);
  };
  other->SetRotationAngle({30, 60}, {0, 0});
  EXPECT_NEAR(off(0, 30), 0, 1e-3);
  EXPECT_EQ(seat.GetCannoCtrl(0)->shoot_angle, 30);
  seat.UseItem(ItemOf(EnumItemEffectType::Cloned), 5'000);
  Step();
  ASSERT_EQ(seat.CannonCount(), 3);
  other->SetRotationAngle({40, 70}, {0, 0});
  EXPECT_NEAR(off(0, 30), 0, 1e-3);
  EXPECT_NEAR(off(1, 40), 0, 1e-3);
  EXPECT_NEAR(off(2, 70), 0, 1e-3);
  EXPECT_EQ(seat.GetCannoCtrl(2)->shoot_angle, 70);
  // A lock sent with the angles turns its own clone barrel to the fish, and the one without a lock keeps its angle.
  AddFish(7, kClown, kStand);
  other->SetRotationAngle({40, 70}, {0, 7});
  EXPECT_NEAR(off(1, 40), 0, 1e-3);
  EXPECT_GT(std::abs(std::remainder(seat.GetCannoCtrl(2)->shoot_angle - 70, 360.0)), 5) << "turned to the fish";

  seat.PlayerLeave();
  Step();
  other->SetRotationAngle({50}, {0});
  Bus().Send(OtherUsedLaser{.Player = other, .Angle = 90});
  Step();
}

// A seat is found by its server seat from its start until it goes, and reports where its barrel stands.
TEST_F(Seats, ASeatIsFoundByItsServerSeatUntilItGoes) {
  FishingSiteCtrl& own = SeatFor(Seat(0, kOwnUser));
  FishingSiteCtrl& other = SeatFor(Seat(3, kBesideUser));
  EXPECT_EQ(FishingSiteCtrl::ForServerSeat(0), &own);
  EXPECT_EQ(FishingSiteCtrl::ForServerSeat(3), &other);
  EXPECT_EQ(FishingSiteCtrl::ForServerSeat(1), nullptr);
  for (FishingSiteCtrl* seat : {&own, &other}) {
    const Vec2 at = ScreenOf(*seat->GetNode().Find("rotate"));
    const Vec2 reported = module_->CannoPositionArray()[seat->room_player->GetClientSeat()];
    EXPECT_NEAR(glm::distance(at, reported), 0, 0.01) << seat->room_player->server_seat;
  }
  other.GetNode().Destroy();
  Step();
  EXPECT_EQ(FishingSiteCtrl::ForServerSeat(3), nullptr);
  EXPECT_EQ(FishingSiteCtrl::ForServerSeat(0), &own);

  // A seat made again for its player takes the place of the one there; a player who leaves takes it away; there is
  // no seat for no player.
  const Ref<Node> first = &own.GetNode();
  FishingSiteCtrl& again = SeatFor(own.room_player);
  EXPECT_FALSE(first);
  EXPECT_EQ(FishingSiteCtrl::ForServerSeat(0), &again);
  const Ref<Node> second = &again.GetNode();
  seat_factory::RemoveSeat(again.room_player);
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(FishingSiteCtrl::ForServerSeat(0), nullptr);
  ExpectError("无法放置座位");
  EXPECT_EQ(seat_factory::CreateSeat(nullptr), nullptr);
  seat_factory::RemoveSeat(nullptr);
}

// Another player's laser fires at once along its angle from that player's seat, and from no other.
TEST_F(Seats, AnotherPlayersLaserFiresAlongItsAngleFromTheirSeatOnly) {
  FishingSiteCtrl& other = OtherSeat();
  FishingSiteCtrl& third = SeatFor(Seat(2, kFarUser));
  Bus().Send(OtherUsedLaser{.Player = other.room_player, .Angle = 60});
  Step();
  const std::vector<Ref<LaserGunEffect>> lasers = other.GetNode().GetInChildren<LaserGunEffect>();
  ASSERT_EQ(lasers.size(), 1u);
  const Ref<Node> laser = &lasers[0]->GetNode();
  EXPECT_TRUE(laser->ActiveSelf());
  const auto turned = [&] { return std::remainder(laser->FindDeep("rotate")->LocalEuler().z, 360.0f); };
  EXPECT_NEAR(turned(), 60 - CannonCtrl::kRestAngle, 1e-3);
  EXPECT_TRUE(laser->FindDeep("Eff_nengliangpao_jiguang")->ActiveSelf());
  EXPECT_FALSE(laser->FindDeep("Eff_nengliangpao_xuli")->ActiveSelf());
  EXPECT_FALSE(laser->FindDeep("Img")->ActiveSelf());
  EXPECT_FALSE(laser->FindDeep("tips")->ActiveSelf());
  EXPECT_TRUE(third.GetNode().GetInChildren<LaserGunEffect>().empty());
  // A second one turns the same laser again.
  Bus().Send(OtherUsedLaser{.Player = other.room_player, .Angle = 120});
  Step();
  EXPECT_NEAR(turned(), 120 - CannonCtrl::kRestAngle, 1e-3);
  EXPECT_EQ(other.GetNode().GetInChildren<LaserGunEffect>().size(), 1u);
}

// The own laser aims first, its arrow and count shown and its beam not, straight up; fired, only its beam shows; the
// next one aims again.
TEST_F(Seats, TheOwnLaserAimsStraightUpAndThenFires) {
  FishingSiteCtrl& seat = SeatFor(Seat(0, kOwnUser));
  seat.UseLaserGun();
  Step();
  const std::vector<Ref<LaserGunEffect>> lasers = seat.GetNode().GetInChildren<LaserGunEffect>();
  ASSERT_EQ(lasers.size(), 1u);
  const Node& laser = lasers[0]->GetNode();
  const auto shown = [&](std::string_view part) { return laser.FindDeep(part)->ActiveSelf(); };
  EXPECT_TRUE(laser.ActiveSelf());
  EXPECT_TRUE(shown("Img") && shown("tips") && shown("Eff_nengliangpao_xuli"));
  EXPECT_FALSE(shown("Eff_nengliangpao_jiguang"));
  EXPECT_NEAR(std::remainder(laser.FindDeep("rotate")->Angle(), 360.0f), 0, 1e-3);
  seat.FireLaserGun();
  Step();
  EXPECT_TRUE(shown("Eff_nengliangpao_jiguang"));
  EXPECT_FALSE(shown("Img") || shown("tips") || shown("Eff_nengliangpao_xuli"));
  seat.HideLaserGun();
  EXPECT_FALSE(laser.ActiveSelf());
  // The next laser aims again, from the same effect.
  seat.UseLaserGun();
  Step();
  EXPECT_TRUE(laser.ActiveSelf());
  EXPECT_TRUE(shown("Img") && shown("tips") && shown("Eff_nengliangpao_xuli"));
  EXPECT_FALSE(shown("Eff_nengliangpao_jiguang"));
  EXPECT_EQ(seat.GetNode().GetInChildren<LaserGunEffect>().size(), 1u) << "made once";
}

// Another player's seat shows while that player is in the treasure game.
TEST_F(Seats, AnotherPlayersSeatShowsTheTreasureGame) {
  FishingSiteCtrl& seat = OtherSeat();
  EXPECT_FALSE(Glows(seat, "AgateShowOther"));
  seat.SetOtherPlayerInTreasure(true);
  EXPECT_TRUE(Glows(seat, "AgateShowOther"));
  seat.SetOtherPlayerInTreasure(false);
  EXPECT_FALSE(Glows(seat, "AgateShowOther"));
}

// The room's forced end of the items ends the lock, the clone, the automatic fire and the double hit at once and
// says so; the rage runs on for its own time.
TEST_F(Seats, AForcedEndStopsEveryItemButTheRage) {
  FishingSiteSelf& seat = static_cast<FishingSiteSelf&>(SeatFor(Seat(0, kOwnUser)));
  int closed = 0;
  std::vector<bool> auto_fire;
  Object listener;
  Bus().AddListener(msg_type::ROOM_PLAYER_CLOSE_ITEM_AUTO_USE, listener, [&](const Message&) { ++closed; });
  Bus().AddListener<AutoFireChanged>(listener, [&](const AutoFireChanged& event) { auto_fire.push_back(event.Auto); });
  seat.is_auto = true;
  seat.GetCannoCtrl(0)->is_auto = true;
  for (const auto effect : {EnumItemEffectType::Lock, EnumItemEffectType::Muiltiple, EnumItemEffectType::Rage,
                            EnumItemEffectType::Cloned}) {
    seat.UseItem(ItemOf(effect), 2'000);
  }
  Step();
  ASSERT_TRUE(seat.is_clone && seat.is_muiltiple && seat.is_rage);
  seat.UseItem(ItemOf(EnumItemEffectType::Lock), 2'000);
  Step();
  ASSERT_TRUE(seat.is_lock);
  Bus().SendMessage(msg_type::ROOM_FORCE_CANCEL_ALL_STATE);
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(auto_fire, std::vector<bool>{false});
  EXPECT_FALSE(seat.is_lock || seat.is_clone || seat.is_auto || seat.is_muiltiple);
  EXPECT_FALSE(seat.GetCannoCtrl(0)->is_auto);
  EXPECT_FALSE(seat.GetCannoCtrl(0)->is_lock);
  EXPECT_TRUE(seat.GetCannoCtrl(0)->Model()->ActiveSelf());
  EXPECT_FALSE(Glows(seat, "eff_locking") || Glows(seat, "eff_Double"));
  EXPECT_TRUE(seat.is_rage);
  EXPECT_TRUE(Glows(seat, "eff_rage"));
  Pass(2);
  EXPECT_FALSE(seat.is_rage);
}

// A seat hands on its player's queued items while the fishing scene runs, one a frame; outside it, none.
TEST_F(Seats, ASeatHandsOnItsPlayersQueuedItemsOnlyInTheFishingScene) {
  OtherSeat();
  int uses = 0;
  Object listener;
  Bus().AddListener(msg_type::ROOM_PLAYER_USEITEM, listener, [&](const Message&) { ++uses; });
  const uint64_t end = time_helper::GetServerTimestamp() + 5'000;
  for (int i = 0; i < 2; ++i) {
    module_->AddItemUsingInfo(
        kxproto::CLFRItemUsingInfo{.seat_id = 1, .item_id = 1, .item_sub_id = 5, .end_time = end});
  }
  Sys().scene_type = EnumSceneType::MainScene;
  StepFrames(3);
  EXPECT_EQ(uses, 0);
  Sys().scene_type = EnumSceneType::FishScene;
  Step();
  EXPECT_EQ(uses, 1);
  StepFrames(3);
  EXPECT_EQ(uses, 2);
}

}  // namespace
}  // namespace coral::test
