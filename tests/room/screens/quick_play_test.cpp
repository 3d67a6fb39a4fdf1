// Quick play from the lobby, as the player sees it: the room opens, the own seat appears with its name, coins and gun
// value, holding the pointer on the sea turns the cannon and fires, the coins agree with the server's, and
// the back key asks before the player leaves for the lobby.
#include <algorithm>
#include <cmath>

#include "account/game_player.h"
#include "account/requests/gate_requests.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/shooting.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/bullet_spawn.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fishing_site_ctrl.h"
#include "room/scene/room_links.h"
#include "room/screens/fish_room_players_property.h"
#include "room/screens/fishing_common_ui.h"
#include "room/screens/message_leave_fish_ui.h"
#include "sandbox/sandbox.h"
#include "tests/room/screens/room_flow.h"

namespace coral {
namespace {

constexpr double kCatchTimeout = 90;

class QuickPlay : public test::RoomFlow {
 public:
  void ToLobby() { EnterLobby(); }
};

TEST_F(QuickPlay, TheRoomIsPlayedAndLeftForTheLobby) {
  ToLobby();
  Tap("btnQuickPlay");
  AwaitScreen(enum_ui_type::FishingCommonUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Await("the get-ready", [&] { return !Server().Received<kxproto::CLFRGetReadyReq>().empty(); });
  Await("the own player in the room", [&] { return Room().Playerself() != nullptr; });
  const RoomPlayerPtr self = Room().Playerself();
  const int32_t seat = self->GetClientSeat();
  const std::string area = "site" + std::to_string(seat);

  // The own seat: its cannon in the scene and its panel on the screen, with the server's coins.
  auto& players = Find("fishRoomPlayersProperty").Require<FishRoomPlayersProperty>();
  Await("the own seat", [&] { return players.GetSiteCtrlBySiteId(seat) != nullptr; });
  FishingSiteCtrl& own = *players.GetSiteCtrlBySiteId(seat);
  EXPECT_TRUE(Shown(area + "/PlayerData"));
  EXPECT_FALSE(Shown("AwaitPlayer" + std::to_string(seat)));
  EXPECT_EQ(Text(area + "/Name"), self->nick_name);
  EXPECT_EQ(Text(area + "/txtGold"), std::to_string(Server().Player().gold));
  const int64_t start_gold = self->currency;
  Await("the fish", [&] { return !FishSpawn::Instance()->FishList().empty(); });
  Screenshot("FishingCommonUI_seated");

  // Holding the pointer turns the cannon towards it and fires, and each bullet makes the seat's cannon recoil.
  Await("the own cannon", [&] { return own.GetCannoCtrl(0) != nullptr; });
  CannonCtrl& cannon = *own.GetCannoCtrl(0);
  const float rest = cannon.Model()->Angle();
  const Vec2 size = screen::Size();
  Press(Vec2(size.x * 0.2f, size.y * 0.7f));
  Pass(0.5);
  const float left = cannon.Model()->Angle();
  MovePointer(Vec2(size.x * 0.8f, size.y * 0.7f));
  Pass(0.5);
  const float right = cannon.Model()->Angle();
  EXPECT_GT(std::abs(std::remainder(left - right, 360.0f)), 30) << rest << " " << left << " " << right;
  Await("bullets in the sea", [&] { return BulletSpawn::Instance()->GetNode().ChildCount() > 0; });
  // Aimed at the fish for a while: the nets open where the bullets meet them.
  for (int frame = 0; frame < 240; ++frame) {
    MovePointer(AFish());
    Step();
  }
  Screenshot("FishingCommonUI_firing");

  // Fire at the fish until one is caught: the coins go up, and then agree with the server's.
  int64_t low = self->currency;
  Await(
      "a catch",
      [&] {
        MovePointer(AFish());
        low = std::min(low, self->currency);
        return self->currency > low;
      },
      kCatchTimeout);
  Release();
  EXPECT_FALSE(Server().Received<kxproto::CLFRHitReq>().empty());
  Await("the coins to settle with the server", [&] {
    return self->currency == Server().Player().gold && Text(area + "/txtGold") == std::to_string(self->currency);
  });
  EXPECT_EQ(Player().currency, Server().Player().gold);
  EXPECT_NE(self->currency,
            start_gold - static_cast<int64_t>(Server().Received<kxproto::CLFRShootReq>().size()) * self->gun_value)
      << "a catch paid";
  Screenshot("FishingCommonUI_caught");

  // The back key asks first; staying keeps the room, leaving returns to the lobby.
  PressBack();
  AwaitScreen(enum_ui_type::MessageLeaveFishUI);
  EXPECT_EQ(Text("MessageLeaveFishUI/txtCountdown"), "(10秒过后自动关闭)");
  Tap("MessageLeaveFishUI/btnRelease");
  Await("the dialog to close", [&] { return !IsOpen(enum_ui_type::MessageLeaveFishUI); });
  EXPECT_TRUE(IsOpen(enum_ui_type::FishingCommonUI));
  PressBack();
  AwaitScreen(enum_ui_type::MessageLeaveFishUI);
  // Past the click lock of the first dialog's close.
  Pass(1);
  const size_t group_requests = Server().Received<kxproto::CLGTAccessServiceReq>().size();
  Tap("MessageLeaveFishUI/btnOK");
  AwaitScreen(enum_ui_type::MainUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  EXPECT_FALSE(IsOpen(enum_ui_type::FishingCommonUI));
  EXPECT_FALSE(Sys().is_in_fishing_game);
  EXPECT_EQ(Player().currency, Server().Player().gold);
  // The way out ends as the way in began: the gate hears that the player has left the fishing group.
  EXPECT_EQ(Server().Received<kxproto::CLFRExitGameReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLFMExitSiteReq>().size(), 1u);
  const auto requests = Server().Received<kxproto::CLGTAccessServiceReq>();
  ASSERT_EQ(requests.size(), group_requests + 1);
  EXPECT_EQ(requests.back().group_id, kFishingGroupId);
  EXPECT_EQ(requests.back().action, static_cast<int32_t>(EnumAccessServiceType::QuitGame));
}

// Left alone, the leave dialog counts down and closes itself, and the player stays.
TEST_F(QuickPlay, TheLeaveDialogClosesItselfAfterTenSecondsAndTheRoomStays) {
  ToLobby();
  Tap("btnQuickPlay");
  AwaitScreen(enum_ui_type::FishingCommonUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Await("the own player in the room", [&] { return Room().Playerself() != nullptr; });
  Tap("btnSwitch");
  Pass(0.6);
  EXPECT_TRUE(Find("FishingCommonUI").Require<FishingCommonUI>().IsMovePanelOpen());
  Tap("btnQuit");
  AwaitScreen(enum_ui_type::MessageLeaveFishUI);
  Pass(5.5);
  EXPECT_EQ(Text("MessageLeaveFishUI/txtCountdown"), "(5秒过后自动关闭)");
  Pass(5);
  EXPECT_FALSE(IsOpen(enum_ui_type::MessageLeaveFishUI));
  EXPECT_TRUE(IsOpen(enum_ui_type::FishingCommonUI));
  EXPECT_TRUE(Sys().is_in_fishing_game);
  // Untouched, the room still runs every frame: unlike the lobby's ambience, its sea is play.
  Pass(3);
  EXPECT_EQ(Engine::Get().FrameInterval(), 1.0 / 60);
}

TEST(LeaveDialog, ShowsTheWholeIntegralWon) {
  EXPECT_EQ(MessageLeaveFishUI::AwardText(123456), "本场已获得<color=#FFE225><size=40>12</size></color>");
  EXPECT_EQ(MessageLeaveFishUI::AwardText(9999), "本场已获得<color=#FFE225><size=40>0</size></color>");
}

}  // namespace
}  // namespace coral
