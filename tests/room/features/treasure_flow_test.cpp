// The treasure game as the player meets it: the own catch of the treasure crab, the foreshow, the ready banner, forty
// seconds of shooting at the falling objects, the server's result; and a game closed early, which celebrates
// nothing and gives the room its seat back.
#include "account/events/site_events.h"
#include "account/game_player.h"
#include "base/object.h"
#include "engine/screen.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/agate_main_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/room/treasure.h"
#include "room/features/agate_main_ui.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/bullet_spawn.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/features/treasure.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/room/features/seat_checks.h"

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
  Pass(5.2);
  EXPECT_TRUE(Shown("AgateReadyUI"));
  EXPECT_FALSE(game.IsCanFire());
  Screenshot("AgateMainUI_ready");
  Pass(3);
  EXPECT_TRUE(game.IsCanFire());

  // Sweep the aim across the sea while the objects fall.
  const Vec2 size = screen::Size();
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

}  // namespace
}  // namespace coral
