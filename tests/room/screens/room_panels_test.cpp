// The normal room's panels against the sandbox: the gun unlock, the bonus pool, the menu and the leave dialog, and the
// password of a room entered by its number.
#include "base/format.h"
#include "engine/widgets/button.h"
#include "framework/core/ui_types/arena_ui.h"
#include "framework/core/ui_types/fish_hand_book_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/core/ui_types/room_password_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/seat.h"
#include "room/screens/keep_clear.h"
#include "sandbox/features/items.h"
#include "sandbox/features/room_extras.h"
#include "sandbox/features/world_boss.h"
#include "sandbox/roster.h"
#include "tests/room/screens/room_screen_flow.h"

namespace coral::test {
namespace {

// The unlock panel offers the next gun value for its diamonds; the unlock raises the cannon and its coins fly in.
TEST_F(RoomScreen, UnlockingTheNextGunPaysItsCoinsAtTheSeat) {
  Server().Player().max_gun_value = 20;
  EnterRoom(1);
  EXPECT_TRUE(Screen().IsPanelOpen("btnUnlock"));
  EXPECT_TRUE(Screen().IsUnlockAchieve());
  EXPECT_EQ(Text("txtUnLockGun"), "30");
  EXPECT_EQ(Text("txtGiveGoldCount"), "1200");
  EXPECT_FALSE(Shown("undercondition"));
  Pass(0.5);
  Screenshot("FishingCommonUI_unlock");
  const int64_t gold = Server().Player().gold;
  Tap("btnUnlock");
  Await("the gun unlocked", [&] { return Player().un_lock_gun == 30; });
  Await("the cannon raised", [&] { return Room().Playerself()->gun_value == 30; });
  EXPECT_EQ(Server().Player().gold, gold + 1200);
  Pass(0.5);
  EXPECT_GT(CoinsInFlight(), 0u);
  AwaitEffectsOver();
  ExpectSeatShowsTheServersBalance();
  // The panel now offers the step after.
  EXPECT_EQ(Text("txtUnLockGun"), "50");
}

// In a full room the unlock panel, open on entry, stays clear of the top left seat's name and balances.
TEST_F(RoomScreen, TheUnlockPanelStaysClearOfTheTopLeftSeat) {
  Server().Player().max_gun_value = 20;
  EnterRoom(1);
  ASSERT_TRUE(Screen().IsPanelOpen("btnUnlock"));
  Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
  Await("the top left seat taken", [&] { return Find("site3").Child("PlayerData").ActiveInHierarchy(); });
  Pass(0.5);
  Screenshot("FishingCommonUI_unlockFull");
  EXPECT_FALSE(WorldRect(Find("btnUnlock")).Overlaps(WorldRect(Find("site3").Child("PlayerData"))));
}

// Without diamonds the panel shows how far there is to go, and a tap only says so.
TEST_F(RoomScreen, AnUnlockWithoutTheDiamondsSaysSoAndSendsNothing) {
  Server().Player().max_gun_value = 20;
  Server().Player().diamonds = 1;
  EnterRoom(1);
  EXPECT_TRUE(Shown("undercondition"));
  EXPECT_EQ(Text("txtNeedCount"), "1/3");
  EXPECT_FALSE(Screen().IsUnlockAchieve());
  Tap("btnUnlock");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_TRUE(Server().Received<kxproto::CLFRGunUnlockReq>().empty());
}

// The bonus pool's notice redraws its panel: the fish still to catch, then the draw with the pool.
TEST_F(RoomScreen, TheBonusPoolPanelCountsTheBonusFishToAFreeDraw) {
  EnterRoom(1);
  EXPECT_EQ(Text("txtFishCount"), "0/5");
  Server().Push(kxproto::CLFRBonusPoolChangedNtf{.bonus_pool = 12'345, .bonus_count = 3});
  Await("the count", [&] { return Text("txtFishCount") == "3/5"; });
  EXPECT_NEAR(Find("unFreeDraw/fill").Require<ui::Image>().FillAmount(), 0.6f, 0.001f);
  EXPECT_FALSE(Screen().IsDrawAchieve());
  EXPECT_FALSE(Shown("RedDot_FreeDraw"));
  Server().Push(kxproto::CLFRBonusPoolChangedNtf{.bonus_pool = 23'456, .bonus_count = 6});
  Await("the draw", [&] { return Shown("imgFreeDraw"); });
  EXPECT_EQ(Text("txtPoolGold"), "23456");
  EXPECT_FALSE(Shown("unFreeDraw"));
  EXPECT_TRUE(Shown("RedDot_FreeDraw"));
  EXPECT_TRUE(Screen().IsDrawAchieve());
  EXPECT_TRUE(Screen().IsPanelOpen("btnFreeDraw"));
  Pass(0.5);
  Screenshot("FishingCommonUI_freedraw");
  Pass(5.5);
  EXPECT_FALSE(Screen().IsPanelOpen("btnFreeDraw")) << "it shuts five seconds after it opened";
}

// The warheads' panel opens beside its button with each warhead's count at its foot, where it hides none of the
// drawing.
TEST_F(RoomScreen, TheWarheadsPanelShowsEachCountBelowItsWarhead) {
  EnterRoom(1);
  Tap("btnChoose");
  Await("the warheads' panel", [&] { return Screen().IsPanelOpen("btnBomb"); });
  Pass(0.5);
  Screenshot("FishingCommonUI_warheads");
  for (const int32_t sub_id : {6, 7, 8, 9}) {
    const std::string warhead = "btnItem_1_" + std::to_string(sub_id);
    const Rect button = WorldRect(Find(warhead));
    const Rect count = WorldRect(Find(warhead + "/txtCount"));
    // World y is up: the count's top stays in the button's lowest part.
    EXPECT_LE(count.y + count.height, button.y + button.height * 0.12f) << warhead;
    EXPECT_EQ(Text(warhead + "/txtCount"), std::to_string(Player().ItemCount({kRoomItemGroup, sub_id})) + "/1");
  }
}

// In a full room the open menu of room buttons stays clear of the top right seat's name and balances, and so does a
// world boss's blood bar across the top of the sea, which also keeps below the boss's count-down and rank: at 16:9, on
// a tablet at 4:3, where the seats close up towards the middle, and on phones with a notch and rounded corners. The
// menu opened at one shape stays at the right side at the next, on the screen and clear of the seat.
TEST_F(RoomScreen, TheOpenMenuStaysClearOfTheTopRightSeatAtEveryShape) {
  EnterRoom(1);
  Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
  Await("the top right seat taken", [&] { return Find("site2").Child("PlayerData").ActiveInHierarchy(); });
  Server().Get<sandbox::WorldBossFeature>().Summon(Server().Player(), 1);
  Ref<Node> bar;
  Await(
      "the world boss's blood bar",
      [&] { return bool(bar = Find("FishingCommonUI").FindDeep("worldBossBlood(Clone)")); }, 60);
  Tap("btnSwitch");
  Pass(0.6);
  const screen::Insets phone{.left = kNotch, .top = kCorner, .right = kCorner, .bottom = kCorner};
  struct Shape {
    int width;
    int height;
    screen::Insets insets;
  };
  for (const Shape& shape : {Shape{1280, 720, phone}, Shape{2400, 1080, phone}, Shape{1920, 1080, {}},
                             Shape{1024, 768, {}}, Shape{2560, 1440, {}}}) {
    const std::string name = ShapeWindow("FishingCommonUI_panelFull", {shape.width, shape.height}, shape.insets, 0.6);
    SCOPED_TRACE(name);
    Screenshot(name);
    const Rect seat = WorldRect(Find("site2").Child("PlayerData"));
    const Rect window = WindowRectInWorld();
    for (const char* button : {"btnSwitch", "btnQuit", "btnMusic", "btnFishBook", "btnSportsCenter"}) {
      const Rect rect = WorldRect(Find(button));
      EXPECT_FALSE(rect.Overlaps(seat)) << button << " lies over the seat";
      EXPECT_TRUE(rect.x >= window.x && rect.x + rect.width <= window.x + window.width)
          << button << " is off the screen";
    }
    const Rect blood = WorldRect(bar->Child("Blood"));
    EXPECT_FALSE(blood.Overlaps(seat));
    // Nor does the bar reach up into the boss's count-down and rank above it.
    for (const char* above : {"rectWorldBossTime", "btnWorldBossRank"}) {
      ASSERT_TRUE(Shown(above));
      EXPECT_FALSE(blood.Overlaps(WorldRect(Find(above)))) << "the bar lies over " << above;
    }
    // Nor over the bonus-pool panel, open beside its button at the left, where a phone's insets bring it up to the bar.
    if (!Screen().IsPanelOpen("btnFreeDraw")) {
      Tap("btnChouHuaFei");
      Pass(0.6);
    }
    ASSERT_TRUE(Screen().IsPanelOpen("btnFreeDraw"));
    EXPECT_FALSE(blood.Overlaps(WorldRect(Find("btnFreeDraw")))) << "the bar lies over the bonus-pool panel";
    EXPECT_TRUE(CanTap(Find("btnQuit")));
  }
  screen::SetSafeArea({});
  ResizeWindow(1920, 1080);
}

// Another seat's button shows that player's level and name above its cannon, a second tap hides them, and a touch in
// the sea hides them too, as it fires the own cannon.
TEST_F(RoomScreen, AnotherSeatsButtonShowsItsPlayersLevelAndNameUntilATouchInTheSea) {
  EnterRoom(1);
  Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
  Await("the top right seat taken", [&] { return Find("site2").Child("PlayerData").ActiveInHierarchy(); });
  Pass(0.5);
  EXPECT_FALSE(Shown("Seat_2/imgRoomPlayerInfo"));

  Tap("Seat_2/btnRoomPlayerInfo");
  ASSERT_TRUE(Shown("Seat_2/imgRoomPlayerInfo"));
  EXPECT_EQ(Text("Seat_2/imgRoomPlayerInfo/txtLevel"), "LV1");
  EXPECT_EQ(Text("Seat_2/imgRoomPlayerInfo/txtName"), Text("site2/PlayerData/Name"));
  EXPECT_FALSE(Text("site2/PlayerData/Name").empty());
  EXPECT_FALSE(WorldRect(Find("Seat_2/imgRoomPlayerInfo")).Overlaps(WorldRect(Find("site2/PlayerData"))));
  Screenshot("FishingCommonUI_otherSeatInfo");
  Tap("Seat_2/btnRoomPlayerInfo");
  EXPECT_FALSE(Shown("Seat_2/imgRoomPlayerInfo"));

  Tap("Seat_1/btnRoomPlayerInfo");
  ASSERT_TRUE(Shown("Seat_1/imgRoomPlayerInfo"));
  EXPECT_FALSE(WorldRect(Find("Seat_1/imgRoomPlayerInfo")).Overlaps(WorldRect(Find("site1/PlayerData"))));
  Screenshot("FishingCommonUI_nearSeatInfo");
  TapAt(AFish());
  EXPECT_FALSE(Shown("Seat_1/imgRoomPlayerInfo"));
}

// With the menu open, the captions that hang below its lowest buttons and below the warheads' or the magic button
// stand clear of the item buttons beneath them and their counts: in a normal room, and in an energy room with its
// two extra items.
class MenuCaptions : public RoomScreen, public testing::WithParamInterface<int32_t> {};

TEST_P(MenuCaptions, StandClearOfTheItemsAndTheirCounts) {
  // The count's plate reaches a little beyond its number, and a caption close above it reads as covering it: a
  // margin of sea between them, in world units.
  constexpr float kClearance = 0.36f;
  EnterRoom(GetParam());
  Tap("btnSwitch");
  Pass(0.6);
  std::vector<std::pair<std::string, Rect>> captions;
  for (const char* button : {"btnSportsCenter", "btnFishBook", "btnChoose", "btnMagic"}) {
    const Node& caption = Find(std::string(button) + "/txtCaption");
    if (!caption.ActiveInHierarchy()) continue;
    const Rect rect = WorldRect(caption);
    captions.emplace_back(button, Rect{rect.x - kClearance, rect.y - kClearance, rect.width + 2 * kClearance,
                                       rect.height + 2 * kClearance});
  }
  ASSERT_EQ(captions.size(), 3u);
  size_t items = 0;
  for (const Ref<Node>& item : Find("FishingCommonUI").FindTagged("fishingBtn")) {
    if (!item->Name().starts_with("btnItem_") || item->IsWithin(Find("btnBomb")) || !item->ActiveInHierarchy())
      continue;
    ++items;
    for (const auto& [button, caption] : captions) {
      EXPECT_FALSE(caption.Overlaps(WorldRect(*item))) << button << " and " << item->Name();
      EXPECT_FALSE(caption.Overlaps(WorldRect(item->Child("txtCount"))))
          << button << " and the count of " << item->Name();
    }
  }
  EXPECT_GE(items, 6u);
  Screenshot("FishingCommonUI_menuOpen_" + std::to_string(GetParam()));
}

// A normal room, and the energy room.
INSTANTIATE_TEST_SUITE_P(NormalAndEnergy, MenuCaptions, testing::Values(1, 6));

// The leave dialog shows the integral won during this stay, and leaving returns to the lobby with the server's gold.
TEST_F(RoomScreen, TheLeaveDialogShowsTheIntegralWonDuringThisStay) {
  EnterRoom(1);
  Pass(0.5);
  Server().GetLedger().Add(Server().Player(), sandbox::Resource::Integral, 123'456);
  Tap("btnSwitch");
  Pass(0.6);
  Screenshot("FishingCommonUI_panel");
  Tap("btnQuit");
  AwaitScreen(enum_ui_type::MessageLeaveFishUI);
  Await("the integral", [&] { return Text("MessageLeaveFishUI/TxtAward").find(">12<") != std::string::npos; });
  Tap("MessageLeaveFishUI/btnOK");
  AwaitScreen(enum_ui_type::MainUI);
  EXPECT_EQ(Player().currency, Server().Player().gold);
}

// Fishing earns integral by what is caught: a sailfish caught at the seat's stake earns its worth's integral, and the
// leave dialog names the points won during this stay.
TEST_F(RoomScreen, FishingEarnsIntegralAndTheLeaveDialogNamesIt) {
  constexpr int32_t kSailfish = 16;
  // A catch of 45 times the room's top stake of 100.
  constexpr int64_t kSailfishIntegral = 45 * 100 * sandbox::RoomExtrasFeature::kIntegralPerGoldWon;
  auto& rooms = Server().Get<sandbox::FishingRoomFeature>();
  EnterRoom(1);
  const int64_t integral = Server().Player().integral;
  const int64_t gold = Server().Player().gold;
  const auto on_screen = [&]() -> Ref<FishBase> {
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      if (!fish || fish->config_id != kSailfish || !fish->IsValid() || !fish->GetNode().ActiveInHierarchy()) continue;
      const Vec2 at = screen::FromWorld(Vec2(fish->GetNode().Position()));
      if (at.x > 150 && at.x < screen::Size().x - 150 && at.y > 250 && at.y < screen::Size().y - 150) return fish;
    }
    return {};
  };
  rooms.SetSureCatch(kSailfish);
  rooms.Summon(Server().Player(), kSailfish);
  Await(
      "the sailfish on the open sea", [&] { return on_screen() != nullptr; }, 90);
  Press(screen::FromWorld(Vec2(on_screen()->GetNode().Position())));
  Await(
      "its catch",
      [&] {
        if (const Ref<FishBase> fish = on_screen()) MovePointer(screen::FromWorld(Vec2(fish->GetNode().Position())));
        return Server().Player().integral - integral >= kSailfishIntegral;
      },
      60);
  Release();
  AwaitEffectsOver();
  const int64_t earned = Server().Player().integral - integral;
  // Other fish that the shots met on the way earned theirs too.
  EXPECT_EQ(earned % sandbox::RoomExtrasFeature::kIntegralPerGoldWon, 0);
  EXPECT_GT(Server().Player().gold, gold);
  Await("the profile's integral", [&] { return Player().Integral() == Server().Player().integral / 10'000; });

  Tap("btnSwitch");
  Pass(0.6);
  Tap("btnQuit");
  AwaitScreen(enum_ui_type::MessageLeaveFishUI);
  const std::string shown = "<size=40>" + std::to_string(earned / 10'000) + "</size>";
  Await("the stay's integral", [&] { return Text("MessageLeaveFishUI/TxtAward").find(shown) != std::string::npos; });
  Screenshot("MessageLeaveFishUI_earned");
  EXPECT_NE(earned / 10'000, 0);
  Tap("MessageLeaveFishUI/btnOK");
  AwaitScreen(enum_ui_type::MainUI);
}

// The menu's buttons open their screens over the room, which stays.
TEST_F(RoomScreen, TheMenusButtonsOpenTheirScreens) {
  EnterRoom(1);
  Tap("btnSwitch");
  Pass(0.6);
  for (const auto& [button, type] :
       {std::pair("btnFishBook", enum_ui_type::FishHandBookUI), std::pair("btnMusic", enum_ui_type::SettingUI),
        std::pair("btnSportsCenter", enum_ui_type::ArenaUI)}) {
    SCOPED_TRACE(button);
    Tap(button);
    AwaitScreen(type);
    EXPECT_TRUE(IsOpen(enum_ui_type::FishingCommonUI));
    UI().CloseUI(type);
    Await("the screen to close", [&, type = type] { return !IsOpen(type); });
    Pass(1.1);
  }
}

// A password room entered alone by its number asks its first player to set the password, and sends the six digits;
// entered with others there, by quick play, or a room without a password, asks nothing.
TEST_F(RoomScreen, APasswordRoomEnteredAloneByItsNumberAsksForAPassword) {
  constexpr int32_t kPasswordRoom = 3;
  constexpr int32_t kRoomNumber = 7;
  Server().Player().max_gun_value = 10'000;
  Server().Player().gold = 500'000;
  const auto enter = [&](int32_t config_id, int32_t room_id) {
    Server().Get<sandbox::FishingRoomFeature>().SetRobotsComing(false);
    Sys().site_id = 1;
    Sys().room_config_id = config_id;
    Login().AccessServiceReq(1, EnumAccessServiceType::JoinGame,
                             [room_id](const std::string&) { Net().SendEnterSiteReq(Sys().site_id, room_id, -1, -1); });
    AwaitScreen(enum_ui_type::FishingCommonUI);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    Await("the own seat",
          [&] { return RoomModuleOrNull() && Room().Playerself() && Shown(OwnArea() + "/PlayerData"); });
    Pass(0.5);
  };
  const auto leave = [&] {
    Tap("btnSwitch");
    Pass(0.6);
    Tap("btnQuit");
    AwaitScreen(enum_ui_type::MessageLeaveFishUI);
    Tap("MessageLeaveFishUI/btnOK");
    AwaitScreen(enum_ui_type::MainUI);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  };
  EnterLobby();
  for (const auto& [config_id, room_id] : {std::pair(kPasswordRoom, -1), std::pair(1, kRoomNumber)}) {
    enter(config_id, room_id);
    EXPECT_FALSE(IsOpen(enum_ui_type::RoomPasswordUI)) << config_id << " " << room_id;
    leave();
  }
  enter(kPasswordRoom, kRoomNumber);
  AwaitScreen(enum_ui_type::RoomPasswordUI);
  EXPECT_EQ(Text("RoomPasswordUI/TextTitle"), "设置密码");
  for (const char* key : {"Btn1", "Btn2", "Btn3", "Btn4", "Btn5", "Btn6"}) Tap(std::string("RoomPasswordUI/") + key);
  Await("the password sent", [&] { return !Server().Received<kxproto::CLFRSetRoomPasswordReq>().empty(); });
  EXPECT_EQ(Server().Received<kxproto::CLFRSetRoomPasswordReq>().at(0).password, 123'456);
}

// The menu's switch looks the same shut on entry as after a close, greyed with its arrow pointing out, and open it
// points back.
TEST_F(RoomScreen, TheMenusSwitchLooksAlikeShutOnEntryAndAfterAClose) {
  EnterRoom(1);
  const auto look = [&] {
    return std::pair(Find("btnSwitch").Require<ui::Button>().Interactable(), Find("btnSwitch/Arrows").LocalScale());
  };
  const auto shut = look();
  EXPECT_EQ(shut, std::pair(false, Vec3(-1, 1, 1)));
  Tap("btnSwitch");
  Pass(0.6);
  EXPECT_EQ(look(), std::pair(true, Vec3(1, 1, 1)));
  Tap("btnSwitch");
  Pass(0.6);
  EXPECT_EQ(look(), shut);
}

// The right-hand menu slides along with the window's right side when the window changes shape during its slide: it
// opens wholly on the narrower window, and shut and open again on the first shape it stands where it stood there.
TEST_F(RoomScreen, TheMenuSlidesAlongWithTheWindowsSideWhenTheWindowChangesShapeOnTheWay) {
  constexpr double kPartWay = 0.15;
  constexpr double kSlide = 0.6;
  EnterRoom(1);
  const auto switch_x = [&] { return WorldRect(Find("btnSwitch")).x; };
  Tap("btnSwitch");
  Pass(kSlide);
  const float open_wide = switch_x();
  const float open_height = WorldRect(Find("btnSwitch")).y;
  Tap("btnSwitch");
  Pass(kSlide);
  const float shut_wide = switch_x();
  // It slides 114 out and back (a world unit is a hundred), along the side and no higher or lower.
  EXPECT_NEAR(shut_wide - open_wide, 1.14f, 0.005f);
  EXPECT_NEAR(WorldRect(Find("btnSwitch")).y, open_height, 0.01f);

  Tap("btnSwitch");
  Pass(kPartWay);
  ResizeWindow(1024, 768);
  Pass(kSlide);
  Screenshot("FishingCommonUI_menuOpenedAcross1024x768");
  const Rect window = WindowRectInWorld();
  for (const char* button : {"btnSwitch", "btnQuit", "btnMusic", "btnFishBook", "btnSportsCenter"}) {
    const Rect rect = WorldRect(Find(button));
    EXPECT_TRUE(rect.x >= window.x && rect.x + rect.width <= window.x + window.width) << button << " is off the screen";
  }
  EXPECT_TRUE(CanTap(Find("btnQuit")));

  Tap("btnSwitch");
  Pass(kPartWay);
  ResizeWindow(1920, 1080);
  Pass(kSlide);
  EXPECT_NEAR(switch_x(), shut_wide, 0.01f);
  Tap("btnSwitch");
  Pass(kSlide);
  EXPECT_NEAR(switch_x(), open_wide, 0.01f);
}

}  // namespace
}  // namespace coral::test
