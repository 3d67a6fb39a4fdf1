// The treasure game as the player meets it: the own catch of the treasure crab, the foreshow, the ready banner, forty
// seconds of shooting at the falling objects, the server's result; and a game closed early, which celebrates
// nothing and gives the room its seat back.
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "account/events/site_events.h"
#include "account/game_player.h"
#include "base/object.h"
#include "content/assets/object_pool_manager.h"
#include "content/tables/fish_tables.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/agate_main_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/room/treasure.h"
#include "room/features/agate_bullet.h"
#include "room/features/agate_enemy.h"
#include "room/features/agate_main_ui.h"
#include "room/features/register.h"
#include "room/model/fishing_room_module.h"
#include "room/model/heading.h"
#include "room/scene/bullet_spawn.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/features/treasure.h"
#include "sandbox/sandbox.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/room/features/seat_checks.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

constexpr int32_t kCrab = 44;

class TreasureFlow : public test::FlowTest {
 public:
  TreasureFlow() {
    Bus().AddListener(msg_type::CLIENT_TREASURE_BALANCE_SHOW, listener, [this](const Message&) { ++celebrations; });
  }

  static FishingRoomModule& Room() { return *RoomModuleOrNull(); }

  // Into a normal room, where the crab comes and is caught by the shots aimed at it.
  void CatchTheCrab() {
    EnterLobby();
    Tap("btnQuickPlay");
    AwaitScreen(enum_ui_type::FishingCommonUI, 60);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    Await("the own player", [&] { return RoomModuleOrNull() && Room().Playerself() != nullptr; });
    Server().Get<sandbox::FishingRoomFeature>().SetSureCatch(kCrab);
    Server().Get<sandbox::FishingRoomFeature>().Summon(Server().Player(), kCrab);
    Await(
        "the crab on screen", [&] { return Crab() != nullptr; }, 60);
    Press(screen::FromWorld(Vec2(Crab()->GetNode().Position())));
    Await(
        "the crab caught",
        [&] {
          if (const Ref<FishBase> crab = Crab()) MovePointer(screen::FromWorld(Vec2(crab->GetNode().Position())));
          return Room().is_enter_treasure;
        },
        60);
    Release();
    EXPECT_TRUE(Room().GetTreasureObjectArr() != nullptr) << "the game came ahead of the catch";
    AwaitShown("AgateForeshowUI");
    Pass(0.5);
    Screenshot("AgateForeshowUI");
    AwaitScreen(enum_ui_type::AgateMainUI, 10);
  }

  static Ref<FishBase> Crab() {
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      if (fish && fish->config_id == kCrab && fish->CheckOutOfScreen()) return fish;
    }
    return nullptr;
  }

  Object listener;
  int celebrations = 0;
};

TEST_F(TreasureFlow, AWholeGameShootsTheFallingObjectsAndShowsTheServersResult) {
  CatchTheCrab();
  AgateMainUI& game = *UI().FindUI<AgateMainUI>();
  const size_t objects = Room().GetTreasureObjectArr()->size();
  EXPECT_EQ(game.ScoreList().size(), objects);
  EXPECT_EQ(Text("AgateMain/Time/Text"), "40<size=20>秒</size>");
  EXPECT_EQ(Text("AgateMain/Score/Text"), "0<size=30>倍</size>");
  EXPECT_EQ(Text("AgateMain/PlayerInfos/Name"), Player().nick_name);
  const auto flying = [&] {
    std::vector<Ref<Node>> shots;
    for (const Ref<Node>& shot : game.EffectLayer().Children()) {
      if (shot->ActiveSelf() && shot->Get<AgateBullet>()) shots.push_back(shot);
    }
    return shots;
  };
  Pass(5.2);
  EXPECT_TRUE(Shown("AgateReadyUI"));
  EXPECT_FALSE(game.IsCanFire());
  EXPECT_TRUE(flying().empty()) << "nothing fires under the banner";
  Screenshot("AgateMainUI_ready");
  Pass(3);
  EXPECT_TRUE(game.IsCanFire());

  // Held at one place, the cannon turns to the touch and fires at the room's rate, each shot of the own cannon's
  // kind, at its own size, from the muzzle along the cannon's heading.
  const Vec2 size = screen::Size();
  Node& cannon = Find("AgateMain/fishingSiteSelf_Agate/rotate").ChildAt(0);
  const Vec2 touch(size.x * 0.7f, size.y * 0.3f);
  Press(touch);
  const double every = 1 / std::max(1.0, std::floor(Sys().normal_bullet_shoot_rate));
  std::vector<double> fired_at;
  // The shots in flight before, and those of the last frame: a shot back from its pool is new again.
  std::set<const Node*> before;
  for (const Ref<Node>& shot : flying()) before.insert(shot.Get());
  for (int frame = 1; frame <= 150; ++frame) {
    Step();
    std::set<const Node*> now;
    for (const Ref<Node>& shot : flying()) {
      now.insert(shot.Get());
      if (before.contains(shot.Get())) continue;
      fired_at.push_back(frame / 60.0);
      EXPECT_EQ(shot->Name(), Format("AgateBullet_{0:d2}(Clone)", Room().Playerself()->canno_id - 1));
      EXPECT_FLOAT_EQ(shot->LocalScale().x, 1);
      EXPECT_NEAR(std::remainder(shot->Angle() - cannon.Angle(), 360.0f), 0, 0.01) << "along the cannon";
    }
    before = std::move(now);
  }
  const float aim = static_cast<float>(CannonAim(screen::FromWorld(Vec2(cannon.Position())), touch));
  EXPECT_NEAR(std::remainder(cannon.Angle() - (aim - 90), 360.0f), 0, 0.01) << "turned to the touch";
  ASSERT_GE(fired_at.size(), 2u);
  for (size_t i = 1; i < fired_at.size(); ++i) EXPECT_NEAR(fired_at[i] - fired_at[i - 1], every, 1.5 / 60) << i;

  // Sweep the aim across the sea while the objects fall.
  Press(Vec2(size.x / 2, size.y * 0.6f));
  for (int second = 0; second < 39 && game.CurTime() > 0; ++second) {
    for (int frame = 0; frame < 60; ++frame) {
      const float phase = static_cast<float>(second * 60 + frame) / 90.0f;
      MovePointer(Vec2(size.x / 2 + std::sin(phase) * size.x * 0.4f, size.y * 0.45f));
      Step();
    }
    if (second == 20) Screenshot("AgateMainUI_playing");
  }
  Release();
  Await("the time to run out", [&] { return game.CurTime() <= 0; });
  EXPECT_EQ(Text("AgateMain/Time/Text"), "0<size=20>秒</size>");
  EXPECT_FALSE(game.IsCanFire());
  EXPECT_TRUE(Server().Received<kxproto::CLFRTreasureGameBalanceReq>().empty()) << "a second after 0";
  AwaitShown("AgateResultUI");
  Screenshot("AgateMainUI_result");
  const auto sent = Server().Received<kxproto::CLFRTreasureGameBalanceReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.back().result_array, game.ScoreList());
  EXPECT_GT(std::ranges::count(game.ScoreList(), 1), 0) << "some objects were destroyed";
  EXPECT_EQ(Room().multiple, game.CurMultiple());
  EXPECT_EQ(Text("AgateResultUI/DoubleText"), Format("{0}<size=60>倍</size>", Room().multiple));
  Await(
      "the game to close", [&] { return !IsOpen(enum_ui_type::AgateMainUI); }, 5);
  EXPECT_EQ(celebrations, 1);
  EXPECT_FALSE(Room().is_enter_treasure);
  test::ExpectSeatFiresAndSettles(*this);
}

// One game watched without a shot: the cannon of the own gun, the banner's times, the objects falling one by one from
// the top and leaving at the bottom, the first object struck by hand (a hit high up counts nothing, low down each
// hit drains its bar, the last one destroys it where it was and pays its multiple), and the result's own times.
TEST_F(TreasureFlow, TheObjectsFallInTurnAndTheFirstOneStruckPaysItsMultiple) {
  CatchTheCrab();
  AgateMainUI& game = *UI().FindUI<AgateMainUI>();
  const std::vector<int8_t> kinds = *Room().GetTreasureObjectArr();
  ASSERT_GE(kinds.size(), 2u);
  Node& mount = Find("AgateMain/fishingSiteSelf_Agate/rotate");
  ASSERT_EQ(mount.ChildCount(), 1);
  const Node& cannon = mount.ChildAt(0);
  EXPECT_EQ(cannon.Name(), Format("Canno_{0:d2}(Clone)", Room().Playerself()->canno_id - 1));
  EXPECT_FLOAT_EQ(cannon.LocalScale().x, 0.85f);
  EXPECT_EQ(Vec2(cannon.LocalPosition()), Vec2(0));
  EXPECT_EQ(cannon.LocalEuler(), Vec3(0));
  EXPECT_EQ(Find("AgateMain/PlayerInfos/Head/head_00").Require<ui::Image>().Picture(), HeadIconPath(Player().head));

  Pass(4.85);
  EXPECT_FALSE(Shown("AgateReadyUI"));
  Pass(0.3);
  EXPECT_TRUE(Shown("AgateReadyUI"));
  Pass(2.7);
  EXPECT_TRUE(Shown("AgateReadyUI"));
  EXPECT_FALSE(game.IsCanFire());
  Pass(0.3);
  EXPECT_FALSE(Shown("AgateReadyUI"));
  ASSERT_TRUE(game.IsCanFire());

  // Every object in its turn, each watched from the frame it falls in; the cannon fires by itself, so some are
  // destroyed on the way down, and the rest leave at the bottom.
  Node& root = Find("AgateMainUI").Child("Root");
  std::map<const Node*, float> last_y;
  std::vector<double> spawned_at;
  double now = 0;
  int left_below = 0;
  int destroyed = 0;
  Ref<Node> first;
  bool struck = false;
  // The bar of an object of more than one hit; one of a single hit has none, and reads as full.
  const auto bar = [](const Node& object) {
    const Ref<Node> found = object.FindDeep("bar");
    return found ? found->Require<ui::Image>().FillAmount() : 1.0f;
  };
  // Gone to its pool, or destroyed.
  const auto gone = [](const Ref<Node>& node) { return !node || !node->ActiveSelf(); };
  const auto ended = [&](float y, float before) {
    if (y <= -700) {
      EXPECT_GT(before, -700) << "an object leaves as it reaches the bottom";
      ++left_below;
    } else {
      ++destroyed;
    }
  };
  while (game.CurTime() > 0) {
    Step();
    now += 1.0 / 60;
    for (const Ref<Node>& object : root.Children()) {
      const float y = object->LocalPosition().y;
      auto seen = last_y.find(object.Get());
      if (object->ActiveSelf() && seen != last_y.end() && y > seen->second) {
        // Taken from its pool again in the frame it went back: at the bottom if it was within a frame's fall of it.
        constexpr float kFrameFall = 12;
        ended(seen->second - kFrameFall <= -700 ? -700 : seen->second, seen->second);
        last_y.erase(seen);
        seen = last_y.end();
      }
      if (object->ActiveSelf() && seen == last_y.end()) {
        spawned_at.push_back(now);
        EXPECT_LE(y, 800) << "object " << spawned_at.size();
        EXPECT_GT(y, 780) << "object " << spawned_at.size();
        EXPECT_GE(object->LocalPosition().x, -700);
        EXPECT_LT(object->LocalPosition().x, 700);
        EXPECT_FLOAT_EQ(bar(*object), 1);
        if (!first) first = object;
        last_y[object.Get()] = y;
      } else if (object->ActiveSelf()) {
        EXPECT_LT(y, seen->second) << "an object falls at every frame";
        seen->second = y;
      } else if (seen != last_y.end()) {
        if (object != first) ended(y, seen->second);
        last_y.erase(seen);
      }
    }
    if (struck || gone(first)) continue;
    auto& enemy = first->Require<AgateEnemy>();
    const auto row = TFishTreatureObjectHelper::GetRow(kinds[0]);
    ASSERT_TRUE(row);
    if (first->LocalPosition().y > 450) {
      enemy.Hit();
      EXPECT_FLOAT_EQ(bar(*first), 1) << "no hit counts high up";
      continue;
    }
    for (int32_t hit = 1; hit < row->NeedHitCount; ++hit) {
      enemy.Hit();
      EXPECT_NEAR(bar(*first), 1 - static_cast<float>(hit) / static_cast<float>(row->NeedHitCount), 1e-4f);
      ASSERT_TRUE(first->ActiveSelf());
    }
    const Vec2 at(first->LocalPosition());
    enemy.Hit();
    struck = true;
    EXPECT_TRUE(gone(first));
    EXPECT_EQ(game.CurMultiple(), row->Multiple);
    EXPECT_EQ(Text("AgateMain/Score/Text"), Format("{0}<size=20>倍</size>", row->Multiple));
    Node& layer = game.EffectLayer();
    Ref<Node> text;
    Ref<Node> effect;
    for (const Ref<Node>& each : layer.Children()) {
      if (!each->ActiveSelf()) continue;
      if (each->Name() == "txtGoldMy(Clone)") text = each;
      if (each->Name() == Format("eff_agate_die_{0:d2}(Clone)", kinds[0] - 1)) effect = each;
    }
    ASSERT_TRUE(text && effect);
    EXPECT_EQ(text->Require<ui::Label>().Text(), Format("+{0}", row->Multiple));
    EXPECT_EQ(Vec2(text->LocalPosition()), at);
    EXPECT_FLOAT_EQ(text->LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(text->Alpha(), 1);
    EXPECT_EQ(Vec2(effect->LocalPosition()), at);
    Pass(0.2);
    EXPECT_GT(text->LocalPosition().y, at.y + 20) << "the amount rises";
    now += 0.2;
    EXPECT_GT(Find("AgateMain/Score/Text").LocalScale().x, 1.3f) << "the score pops";
    Pass(0.45);
    now += 0.45;
    EXPECT_TRUE(gone(effect)) << "the effect lasts 0.6 s";
    EXPECT_FALSE(gone(text));
    EXPECT_FLOAT_EQ(Find("AgateMain/Score/Text").LocalScale().x, 1);
    Pass(0.2);
    now += 0.2;
    EXPECT_TRUE(gone(text)) << "the amount lasts 0.8 s";
  }
  ASSERT_TRUE(struck);
  EXPECT_EQ(spawned_at.size(), kinds.size()) << "every object falls once";
  const double interval = AgateMainUI::kSpawnSeconds / static_cast<double>(kinds.size());
  for (size_t i = 1; i < spawned_at.size(); ++i) EXPECT_NEAR(spawned_at[i] - spawned_at[i - 1], interval, 0.05) << i;
  // The first object and those the cannon destroyed are marked, and no other.
  ASSERT_EQ(game.ScoreList().size(), kinds.size());
  EXPECT_EQ(game.ScoreList()[0], 1);
  EXPECT_TRUE(std::ranges::all_of(game.ScoreList(), [](int8_t score) { return score == 0 || score == 1; }));
  EXPECT_EQ(std::ranges::count(game.ScoreList(), 1), destroyed + 1);
  EXPECT_GT(left_below, 0);

  // A second after the time is out the destroyed objects go; the result stays three seconds.
  Pass(0.9);
  EXPECT_TRUE(Server().Received<kxproto::CLFRTreasureGameBalanceReq>().empty());
  Await(
      "the destroyed objects sent", [&] { return !Server().Received<kxproto::CLFRTreasureGameBalanceReq>().empty(); },
      0.3);
  AwaitShown("AgateResultUI");
  EXPECT_EQ(Server().Received<kxproto::CLFRTreasureGameBalanceReq>().size(), 1u);
  EXPECT_EQ(Text("AgateResultUI/GoldShow/Text"),
            Format("{0:F2}<size=30>万</size>", static_cast<double>(Room().win_currency) / 10'000));
  Pass(2.8);
  EXPECT_TRUE(IsOpen(enum_ui_type::AgateMainUI));
  Await(
      "the game to close", [&] { return !IsOpen(enum_ui_type::AgateMainUI); }, 0.5);
}

// A game dealt no objects runs its time with nothing falling and reports an empty list.
TEST_F(TreasureFlow, AGameOfNoObjectsSpawnsNothingAndReportsAnEmptyList) {
  Server().Get<sandbox::TreasureFeature>().SetObjects(0);
  CatchTheCrab();
  AgateMainUI& game = *UI().FindUI<AgateMainUI>();
  EXPECT_TRUE(game.ScoreList().empty());
  Await(
      "the time to run out", [&] { return game.CurTime() <= 0; }, 60);
  EXPECT_EQ(Find("AgateMainUI").Child("Root").ChildCount(), 0) << "nothing fell";
  AwaitShown("AgateResultUI");
  const auto sent = Server().Received<kxproto::CLFRTreasureGameBalanceReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent.back().result_array.empty());
  EXPECT_EQ(Text("AgateResultUI/DoubleText"), "0<size=60>倍</size>");
  Await(
      "the game to close", [&] { return !IsOpen(enum_ui_type::AgateMainUI); }, 5);
  EXPECT_FALSE(Room().is_enter_treasure);
  test::ExpectSeatFiresAndSettles(*this);
}

// Closed by its button or by the back key.
class TreasureClosedEarly : public TreasureFlow, public testing::WithParamInterface<bool> {};

TEST_P(TreasureClosedEarly, CelebratesNothingAndTheSeatFiresAgain) {
  const bool back_key = GetParam();
  CatchTheCrab();
  Pass(1);
  if (back_key) {
    PressBack();
  } else {
    Tap("AgateMain/btnClose");
  }
  Await("the game to close", [&] { return !IsOpen(enum_ui_type::AgateMainUI); });
  EXPECT_FALSE(IsOpen(enum_ui_type::MessageLeaveFishUI)) << "the key closed the game, not the room";
  EXPECT_FALSE(Room().is_enter_treasure);
  EXPECT_EQ(celebrations, 0);
  EXPECT_TRUE(Server().Received<kxproto::CLFRTreasureGameBalanceReq>().empty());
  test::ExpectSeatFiresAndSettles(*this);
}

INSTANTIATE_TEST_SUITE_P(ByButtonAndBackKey, TreasureClosedEarly, testing::Bool(),
                         [](const auto& info) { return info.param ? "BackKey" : "CloseButton"; });

// A shot of the treasure game on the bare engine: it flies straight at the game's speed, turned to its heading, from
// where it was fired to the edge of the game's field, and goes back to its pool there; fired again it flies afresh.
class AgateBullets : public test::EngineTest {
 public:
  AgateBullets() {
    RegisterRoomFeatures();
    Sys().agate_bullet_speed_rate = 1;
    Sys().penetrate_bullet_speed_rate = 0.5;
  }
  void TearDown() override {
    Sys().agate_bullet_speed_rate = kGameSpeed;
    Sys().penetrate_bullet_speed_rate = 1;
  }
  static constexpr double kGameSpeed = 0.6;
};

TEST_F(AgateBullets, FlyStraightAtTheirSpeedToTheFieldsEdgeAndGoThere) {
  Node& layer = Make("Item {}");
  const TemplatePtr source =
      Template::Load((test::SourceFolder() / "assets/hall/AgateBullet/AgateBullet_00.qml").string());
  ASSERT_TRUE(source);
  // From 400 below the middle at 500 units a second: at 60° it reaches the top (540 above the middle) after
  // 940 / (500 × sin 60°) = 2.17 s, at 10° the right side (960 right of the middle) after 960 / (500 × cos 10°) = 1.95
  // s.
  const struct {
    float angle;
    double flight;
  } shots[] = {{60, 2.171}, {10, 1.950}, {60, 2.171}};
  for (const auto& shot : shots) {
    const Ref<Node> node = Pools().Spawn(source, layer);
    ASSERT_TRUE(node);
    node->GetOrAdd<AgateBullet>().InitBullet(0, -400, shot.angle);
    const Vec2 heading(std::cos(glm::radians(shot.angle)), std::sin(glm::radians(shot.angle)));
    Pass(0.5);
    EXPECT_LT(glm::distance(Vec2(node->LocalPosition()), Vec2(0, -400) + 250.0f * heading), 3) << shot.angle;
    EXPECT_NEAR(std::remainder(node->LocalEuler().z - (shot.angle - 90), 360.0f), 0, 0.01)
        << "its nose along its heading, " << shot.angle;
    // A tenth of a second before the edge, within a frame's flight of where it should be.
    Pass(shot.flight - 0.6);
    ASSERT_TRUE(node->ActiveSelf()) << shot.angle;
    EXPECT_LT(glm::distance(Vec2(node->LocalPosition()),
                            Vec2(0, -400) + 500.0f * static_cast<float>(shot.flight - 0.1) * heading),
              9)
        << shot.angle;
    Pass(0.15);
    EXPECT_FALSE(node->ActiveSelf()) << "gone at the edge, " << shot.angle;
  }
}

}  // namespace
}  // namespace coral
