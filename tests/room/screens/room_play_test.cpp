// Playing in the fishing room by real touches against the sandbox: automatic fire, the gun value buttons, running
// out of gold and the relief that follows, the other players' shots, and leaving and coming back. Each flow ends with
// the seat's gold equal to the server's.
#include "content/tables/item_info.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "net/protocol/platform/welfare.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/shooting.h"
#include "room/model/room_bullet.h"
#include "room/model/room_events.h"
#include "room/scene/bullet_spawn.h"
#include "room/scene/fishing_site_self.h"
#include "room/screens/fishing_common_ui.h"
#include "sandbox/ledger.h"
#include "tests/room/screens/room_flow.h"

namespace coral::test {
namespace {

size_t Shots(sandbox::Sandbox& server) { return server.Received<kxproto::CLFRShootReq>().size(); }

class RoomPlay : public RoomFlow {};

TEST_F(RoomPlay, AutomaticFireShootsWithoutATouchUntilItIsSwitchedOff) {
  EnterLobby();
  EnterRoom();
  Pass(1);
  EXPECT_EQ(Shots(Server()), 0u);
  Tap("togAuto");
  EXPECT_TRUE(IsOn("togAuto"));
  Pass(2);
  const size_t fired = Shots(Server());
  // Five shots a second, less the frames that the permit or the replies held back.
  EXPECT_GE(fired, 6u);
  EXPECT_LE(fired, 13u);
  Screenshot("FishingCommonUI_auto");
  Tap("togAuto");
  EXPECT_FALSE(IsOn("togAuto"));
  Pass(0.5);
  const size_t stopped = Shots(Server());
  Pass(1.5);
  EXPECT_EQ(Shots(Server()), stopped);

  // What ends every state of the seat (the magic screen, the horn boss's wheel) switches automatic fire off with it.
  Tap("togAuto");
  EXPECT_TRUE(IsOn("togAuto"));
  Bus().SendMessage(msg_type::ROOM_FORCE_CANCEL_ALL_STATE);
  EXPECT_FALSE(IsOn("togAuto"));
  Pass(0.5);
  const size_t cancelled = Shots(Server());
  Pass(1.5);
  EXPECT_EQ(Shots(Server()), cancelled);
  AwaitGoldSettled();
}

// The player may stake up to 5,000 a shot; the room takes 1,000 to 10,000.
TEST_F(RoomPlay, TheGunValueButtonsStepTheStakeRoundTheLadderAsTheServerAgrees) {
  constexpr int64_t kUnlocked = 5'000;
  constexpr int64_t kRoomLeast = 1'000;
  Server().Player().max_gun_value = kUnlocked;
  EnterLobby();
  FishingSiteCtrl& seat = EnterRoom();
  // The seat starts at the most it may stake.
  Await("the starting gun value", [&] { return Room().Playerself()->gun_value == kUnlocked; });
  const auto shown = [&] { return seat.GetNode().Child("txtGunMultiple").Require<ui::Label>().Text(); };
  EXPECT_EQ(shown(), std::to_string(kUnlocked));
  // One step up from the top comes round to the room's least, and one down from there goes back to the top.
  Tap("btnAdd");
  Await("the room's least", [&] { return Room().Playerself()->gun_value == kRoomLeast; });
  EXPECT_EQ(Server().Received<kxproto::CLFRGunValueChangeReq>().back().gun_value, kRoomLeast);
  EXPECT_EQ(shown(), std::to_string(kRoomLeast));
  // A shot at the new value costs it.
  const int64_t before_shot = Server().Player().gold;
  Press({960, 700});
  Await("a shot", [&] { return Shots(Server()) > 0; });
  Release();
  Await("its price", [&] { return Server().Player().gold <= before_shot - kRoomLeast; });
  Pass(1);
  Tap("btnSub");
  Await("the top again", [&] { return Room().Playerself()->gun_value == kUnlocked; });
  EXPECT_EQ(shown(), std::to_string(kUnlocked));
  AwaitGoldSettled();
}

TEST_F(RoomPlay, OutOfGoldTheSeatOffersReliefAndItsGoldArrives) {
  EnterLobby();
  EnterRoom();
  Server().GetLedger().Set(Server().Player(), kGoldItem, 0);
  Await("the seat to hear of it", [&] { return Room().Playerself()->currency == 0; });
  Press({960, 700});
  Await(
      "the relief panel", [&] { return Shown("relief"); }, 15);
  Release();
  Screenshot("FishingCommonUI_relief");
  // The count-down's sentence stays inside the panel, clear of its rounded edge.
  const Rect panel = WorldRect(Find("relief"));
  const Rect count = WorldRect(Find("reliefTimeCount"));
  EXPECT_GT(count.x, panel.x + 0.1f);
  EXPECT_LT(count.x + count.width, panel.x + panel.width - 0.1f);
  EXPECT_EQ(Player().currency, 0);
  // The panel counts ten seconds down, then the relief may be fetched.
  Pass(11.5);
  EXPECT_TRUE(Shown("reliefReady"));
  Tap("btnGetRelief");
  Await("the relief gold", [&] { return Player().currency > 0; });
  Await("the panel to close", [&] { return !Shown("relief"); });
  EXPECT_EQ(Server().Received<kxproto::CLPFReliefGoldFetchReq>().size(), 1u);
  AwaitGoldSettled();
}

TEST_F(RoomPlay, AnotherPlayersShotsFlyFromTheirOwnSeat) {
  EnterLobby();
  EnterRoom();
  const int32_t own = Room().Playerself()->user_id;
  RoomBulletPtr theirs;
  Await(
      "a shot of another player",
      [&] {
        for (const RoomBulletPtr& bullet : Room().RoomBulletMap().Values()) {
          if (bullet->UserId() != own) theirs = bullet;
        }
        return theirs != nullptr;
      },
      60);
  const Ref<Bullet> object = BulletSpawn::Instance()->FindBulletById(theirs->BulletId());
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->GetNode().ActiveInHierarchy());
  // It leaves the muzzle of the seat of its player.
  const RoomPlayerPtr shooter = [&] {
    for (int32_t seat = 0; seat < 4; ++seat) {
      if (RoomPlayerPtr player = Room().GetPlayerBySeatId(seat); player && player->user_id == theirs->UserId())
        return player;
    }
    return RoomPlayerPtr();
  }();
  ASSERT_TRUE(shooter);
  auto& players = Find("fishRoomPlayersProperty").Require<FishRoomPlayersProperty>();
  FishingSiteCtrl* seat = players.GetSiteCtrlBySiteId(shooter->GetClientSeat());
  ASSERT_TRUE(seat && seat->GetCannoCtrl(0));
  const Vec2 muzzle = screen::FromWorld(Vec2(seat->GetCannoCtrl(0)->FireLocate()->Position()));
  const Vec2 start = theirs->PathNodes().front().start_position;
  EXPECT_NEAR(glm::distance(start, muzzle), 0, 40);
  Screenshot("FishingCommonUI_other_shot");
  AwaitGoldSettled();
}

TEST_F(RoomPlay, LeavingAndComingBackKeepsTheGoldTheServerHolds) {
  EnterLobby();
  EnterRoom();
  Press({960, 700});
  Pass(1);
  Release();
  AwaitGoldSettled();
  PressBack();
  AwaitScreen(enum_ui_type::MessageLeaveFishUI);
  Tap("MessageLeaveFishUI/btnOK");
  AwaitScreen(enum_ui_type::MainUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  EXPECT_EQ(Player().currency, Server().Player().gold);
  // Past the lobby's own click lock.
  Pass(1);
  EnterRoom();
  EXPECT_EQ(Room().Playerself()->currency, Server().Player().gold);
  Press({960, 700});
  Pass(1);
  Release();
  AwaitGoldSettled();
}

// A loss of the connection while fishing: the player is told, and the reconnect signs in again and takes the player
// back to the lobby with the server's gold.
TEST_F(RoomPlay, ALostConnectionInTheRoomIsToldAndTheReconnectReturnsWithTheServersGold) {
  EnterLobby();
  EnterRoom();
  Press({960, 700});
  Pass(0.5);
  Release();
  const int32_t user_id = Player().user_id;
  Server().Drop();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "抱歉，与服务器连接被中断，请检查本地网络设置。");
  const size_t logins = Server().Received<kxproto::CLGTLoginReq>().size();
  Tap("MessageBoxUI/btnOnlyOK");
  Await("the new sign-in", [&] { return Server().Received<kxproto::CLGTLoginReq>().size() > logins; });
  AwaitScreen(enum_ui_type::MainUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  EXPECT_EQ(Player().user_id, user_id);
  EXPECT_FALSE(IsOpen(enum_ui_type::FishingCommonUI));
  EXPECT_EQ(Player().currency, Server().Player().gold);
  // And the room can be played again.
  Pass(1);
  EnterRoom();
  EXPECT_EQ(Room().Playerself()->currency, Server().Player().gold);
  AwaitGoldSettled();
}

}  // namespace
}  // namespace coral::test
