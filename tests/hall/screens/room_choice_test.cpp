// The way from the lobby into a fishing room by hand: the room types, the list of rooms and the password keypad.
#include <algorithm>
#include <functional>
#include <utility>

#include "account/game_player.h"
#include "content/tables/room_tables.h"
#include "engine/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "framework/core/enum_scene_type.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/fishing_select_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/room_password_ui.h"
#include "framework/core/ui_types/room_select_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/hall/screens/hall_flow.h"

namespace coral {
namespace {

using namespace kxproto;

constexpr int32_t kShallows = 1;

class RoomChoice : public test::HallFlow {
 public:
  void ToSiteChoice() {
    ToLobby();
    Tap("Classics");
    AwaitScreen(enum_ui_type::FishingSelectUI);
    Await("the curtain to open", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    Pass(0.5);
    Screenshot("FishingSelectUI");
  }

  void ToRoomList() {
    Tap("btnRoom1/BtnSeat");
    AwaitScreen(enum_ui_type::RoomSelectUI);
    Await("the first page's counts", [&] { return Find("LayoutRoom").ChildCount() == 10; });
  }

  Node& Row(int index) { return Find("LayoutRoom").ChildAt(index); }
  static std::string TextOf(const Node& row, std::string_view name) {
    return row.Child(name).Require<ui::Label>().Text();
  }
  static int SeatsShown(const Node& row) {
    int shown = 0;
    const Node& seats = row.Child("Symbol");
    for (int seat = 0; seat < seats.ChildCount(); ++seat) shown += seats.ChildAt(seat).ChildAt(0).ActiveSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(RoomChoice, TheRoomTypesShowTheirGunsTheirPlayersAndWhatIsLocked) {
  Server().GetRoster().Newcomer().max_gun_value = 100;
  // Counts by the room table's id: the fourth card shows type 6; type 4 has no card.
  Server().Answer<CLFMRoomUserCountSummaryReq>(
      {.info_array = {{.config_id = 6, .total_count = 12'345}, {.config_id = 4, .total_count = 99}}});
  ToSiteChoice();
  Await("the counts", [&] { return Text("btnRoom4/Text/People/Font") == "1.23万"; });
  EXPECT_EQ(TextOf(Find("btnRoom1"), "Text/Font"), "珊瑚浅滩");
  EXPECT_EQ(TextOf(Find("btnRoom1"), "Text/Magnification"), "10 - 100");
  EXPECT_EQ(Text("btnRoom1/Text/People/Font"), "0");
  // A gun value equal to the type's unlock opens it, and a locked type's list is greyed.
  EXPECT_FALSE(Shown("btnRoom2/Text/txtUnLock"));
  EXPECT_TRUE(Shown("btnRoom3/Text/txtUnLock"));
  EXPECT_TRUE(Shown("btnRoom4/Text/txtUnLock"));
  for (const auto& [card, open] : {std::pair{"btnRoom1", true}, {"btnRoom2", true}, {"btnRoom3", false}}) {
    EXPECT_EQ(Find(std::string(card) + "/Text/BtnSeat").Require<ui::Button>().Interactable(), open) << card;
  }
  Screenshot("FishingSelectUI_locked");

  // An open type's list is not shown to a player with too little gold for it.
  Server().Player().gold = 5'000;
  Controller().player->currency = 5'000;
  Tap("btnRoom2/BtnSeat");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_FALSE(IsOpen(enum_ui_type::RoomSelectUI));
  Tap("MessageBoxUI/btnRelease");
  Await("the box to close", [&] { return !IsOpen(enum_ui_type::MessageBoxUI); });
  Pass(0.5);

  Tap("btnRoom3");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "至少解锁1000倍炮台才可进入游戏！");
  Tap("MessageBoxUI/btnRelease");
  Await("the box to close", [&] { return !IsOpen(enum_ui_type::MessageBoxUI); });
  EXPECT_TRUE(Server().Received<CLFMEnterSiteReq>().empty());

  // The counts are asked again five seconds after each asking, not before.
  const size_t asked = Server().Received<CLFMRoomUserCountSummaryReq>().size();
  Await("the counts asked again", [&] { return Server().Received<CLFMRoomUserCountSummaryReq>().size() == asked + 1; });
  Pass(4.5);
  EXPECT_EQ(Server().Received<CLFMRoomUserCountSummaryReq>().size(), asked + 1);
  Pass(1);
  EXPECT_EQ(Server().Received<CLFMRoomUserCountSummaryReq>().size(), asked + 2);

  Tap("btnRoom1");
  Await("the room's entry", [&] { return !Server().Received<CLFREnterGameWithPasswordReq>().empty(); });
  EXPECT_EQ(Server().Received<CLFREnterGameWithPasswordReq>()[0].room_id, -1);
  EXPECT_EQ(Sys().room_config_id, kShallows);
}

// The cards show the player and each type's guns to two places of ten thousands, ask for the counts as the screen
// opens, and the back button leaves the group for the lobby.
TEST_F(RoomChoice, TheCardsShowThePlayerAndTheGunsAndTheBackButtonLeavesTheGroup) {
  ToLobby();
  std::vector<TFishRoom> rooms;
  for (const auto& row : TFishRoomHelper::Rows()) rooms.push_back(*row);
  rooms.at(0).MinGun = 15'678;
  rooms.at(0).MaxGun = 123'456;
  TFishRoomHelper::LoadData(std::move(rooms));
  const size_t before = Server().Received<CLFMRoomUserCountSummaryReq>().size();
  Tap("Classics");
  AwaitScreen(enum_ui_type::FishingSelectUI);
  Pass(0.2);
  EXPECT_GT(Server().Received<CLFMRoomUserCountSummaryReq>().size(), before) << "asked for as it opens";
  Await("the curtain to open", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  EXPECT_EQ(TextOf(Find("btnRoom1"), "Text/Magnification"), "1.57万 - 12.35万");
  EXPECT_EQ(TextOf(Find("btnRoom3"), "Text/Magnification"), "1000 - 1万");
  const GamePlayer& player = *Controller().player;
  EXPECT_EQ(Text("FishingSelectUI/Details/txtName"), player.nick_name);
  EXPECT_EQ(Text("FishingSelectUI/Details/Level"), Format("Lv.{0}", player.level));

  const size_t left = Server().Received<CLGTAccessServiceReq>().size();
  Tap("FishingSelectUI/btnRelease");
  AwaitScreen(enum_ui_type::MainUI);
  Await("the type's screen to close", [&] { return !IsOpen(enum_ui_type::FishingSelectUI); });
  ASSERT_EQ(Server().Received<CLGTAccessServiceReq>().size(), left + 1);
  EXPECT_EQ(Server().Received<CLGTAccessServiceReq>().back().action, 2);
}

// The four cards stand in the middle of a wide phone's screen, under their title, and a window too narrow for them
// keeps the first at its margin and scrolls to the last.
TEST_F(RoomChoice, TheCardsStandInTheMiddleOfAWideWindowAndScrollInANarrowOne) {
  ToSiteChoice();
  constexpr float kPixel = 0.01f;  // a canvas unit, in world units
  for (const auto& [width, height] : {std::pair{1920, 1080}, {2400, 1080}, {2520, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    ResizeWindow(width, height);
    Pass(0.5);
    // The world is centred on the window: the cards' row is in the middle when its two ends are as far from 0.
    const Rect first = WorldRect(Find("btnRoom1"));
    const Rect last = WorldRect(Find("btnRoom4"));
    EXPECT_NEAR(first.x, -(last.x + last.width), kPixel);
  }
  Screenshot("FishingSelectUI_2520x1080");

  ResizeWindow(1024, 768);
  Pass(0.5);
  constexpr float kMargin = 0.6f;
  EXPECT_NEAR(WorldRect(Find("btnRoom1")).x, -screen::Size().x / 2 / kCanvasUnitsPerWorldUnit + kMargin, kPixel);
  EXPECT_FALSE(CanTap(Find("btnRoom4/BtnSeat")));
  Drag("scrollRoom", {-600, 0});
  Pass(1);
  EXPECT_TRUE(CanTap(Find("btnRoom4/BtnSeat")));
  Screenshot("FishingSelectUI_1024x768_scrolled");
  ResizeWindow(1920, 1080);
}

// The hall is alive before one enters: each card counts the players of its kind, the list shows who sits at each
// table, and a table shown with players is found with them.
TEST_F(RoomChoice, TheCardsAndTablesShowTheWorldsPlayersAndATableIsFoundAsShown) {
  auto& rooms = Server().Get<sandbox::FishingRoomFeature>();
  ToSiteChoice();
  // The cards stand for the kinds 1, 2, 3 and 6.
  constexpr std::pair<const char*, int32_t> kCards[] = {
      {"btnRoom1", 1}, {"btnRoom2", 2}, {"btnRoom3", 3}, {"btnRoom4", 6}};
  Await("the counts", [&] {
    return std::ranges::all_of(kCards, [&](const auto& card) {
      return Text(std::string(card.first) + "/Text/People/Font") == std::to_string(rooms.Players(card.second));
    });
  });
  for (const auto& [card, kind] : kCards) EXPECT_GT(rooms.Players(kind), 0) << card;
  Screenshot("FishingSelectUI_world");

  ToRoomList();
  Screenshot("RoomSelectUI_world");
  int busy = -1;
  int taken = 0;
  for (int row = 0; row < 10; ++row) {
    const int32_t seated = rooms.AtTable(kShallows, row);
    EXPECT_EQ(TextOf(Row(row), "TextNumber"), "(" + std::to_string(seated) + "/4)") << row;
    EXPECT_EQ(SeatsShown(Row(row)), seated) << row;
    taken += seated > 0;
    if (busy < 0 && seated > 0) busy = row;
  }
  EXPECT_GE(taken, 5) << "the first tables are the busy ones";
  ASSERT_GE(busy, 0);
  Pass(0.5);
  const int32_t others = rooms.AtTable(kShallows, busy);
  Tap(Row(busy));
  Await("the room's entry", [&] { return rooms.RoomOf(Server().Player()) != nullptr; });
  EXPECT_EQ(rooms.RoomOf(Server().Player())->room_id, busy);
  EXPECT_EQ(rooms.RoomOf(Server().Player())->Occupants(), others + 1);
  // Any seat, and no password.
  const CLFREnterGameWithPasswordReq entry = Server().Received<CLFREnterGameWithPasswordReq>().at(0);
  EXPECT_EQ(entry.seat_id, -1);
  EXPECT_EQ(entry.password, -1);
}

// The list's five pages are numbered on their tabs with the room type's name and least gun, the first lit; its ten
// rows are numbered; a page is asked for as its tab is tapped and again five seconds after each asking; and a tap on a
// room holds the others for a second.
TEST_F(RoomChoice, TheListsPagesAndRowsAreNumberedAndATapHoldsTheNextForASecond) {
  ToSiteChoice();
  const size_t before = Server().Received<CLFMRoomUserCountDetailReq>().size();
  Tap("btnRoom1/BtnSeat");
  AwaitScreen(enum_ui_type::RoomSelectUI);
  Pass(0.5);
  EXPECT_EQ(Server().Received<CLFMRoomUserCountDetailReq>().size(), before + 1) << "asked for as it opens";
  Await("the first page's counts", [&] { return Find("LayoutRoom").ChildCount() == 10; });
  const Node& tabs = Find("LayoutToggle");
  ASSERT_EQ(tabs.ChildCount(), 5);
  for (int page = 0; page < 5; ++page) {
    SCOPED_TRACE(page);
    const Node& tab = tabs.ChildAt(page);
    for (const char* name : {"RoomNumberOff", "RoomNumberOn"}) EXPECT_EQ(TextOf(tab, name), Format("{0:D2}", page + 1));
    for (const char* name : {"RoomNameOff", "RoomNameOn"}) EXPECT_EQ(TextOf(tab, name), "珊瑚浅滩");
    EXPECT_EQ(TextOf(tab, "TextCondition"), "最低10倍");
    EXPECT_EQ(tab.Require<ui::Toggle>().IsOn(), page == 0);
  }
  for (int row = 0; row < 10; ++row) EXPECT_EQ(TextOf(Row(row), "Number"), Format("{0:D2}", row + 1)) << row;

  // The second page at once, and again five seconds later, not before.
  const auto asked = [&] { return Server().Received<CLFMRoomUserCountDetailReq>(); };
  Tap(tabs.ChildAt(1));
  Pass(0.3);
  ASSERT_EQ(asked().back().start_room_id, 10);
  const size_t pages = asked().size();
  Pass(4.4);
  EXPECT_EQ(asked().size(), pages);
  Pass(0.8);
  EXPECT_EQ(asked().size(), pages + 1);
  EXPECT_EQ(asked().back().start_room_id, 10);
  Pass(0.5);

  // A room with a password opens the keypad; another tap within the second opens nothing, and one after it does.
  Server().Answer<CLFMRoomUserCountDetailReq>({.amount_array = {0, 1}, .password_exist = {0, 1}});
  Await("the answer", [&] { return Row(1).Child("Lock").ActiveSelf(); });
  Tap(Row(1));
  Pass(0.3);
  ASSERT_TRUE(IsOpen(enum_ui_type::RoomPasswordUI));
  UI().CloseUI(enum_ui_type::RoomPasswordUI);
  Pass(0.3);
  ASSERT_FALSE(IsOpen(enum_ui_type::RoomPasswordUI));
  Tap(Row(1));
  Pass(0.2);
  EXPECT_FALSE(IsOpen(enum_ui_type::RoomPasswordUI)) << "held";
  Pass(0.4);
  Tap(Row(1));
  Pass(0.3);
  EXPECT_TRUE(IsOpen(enum_ui_type::RoomPasswordUI));
}

TEST_F(RoomChoice, APasswordRoomIsEnteredThroughTheKeypad) {
  ToSiteChoice();
  // A short page: the rooms it does not name are empty and open.
  Server().Answer<CLFMRoomUserCountDetailReq>(
      {.amount_array = {0, 1, 2, 3, 4, 2}, .password_exist = {0, 0, 0, 0, 0, 1}});
  ToRoomList();
  const auto asked = Server().Received<CLFMRoomUserCountDetailReq>();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].config_id, kShallows);
  EXPECT_EQ(asked[0].start_room_id, 0);
  EXPECT_EQ(asked[0].count, 10);

  EXPECT_EQ(TextOf(Row(0), "Number"), "01");
  EXPECT_EQ(TextOf(Row(9), "Number"), "10");
  EXPECT_EQ(TextOf(Row(0), "TextNumber"), "(0/4)");
  EXPECT_EQ(SeatsShown(Row(0)), 0);
  EXPECT_EQ(TextOf(Row(4), "TextNumber"), "(4/4)");
  EXPECT_EQ(SeatsShown(Row(4)), 4);
  EXPECT_FALSE(Row(3).Child("VIP").ActiveSelf());
  EXPECT_TRUE(Row(4).Child("VIP").ActiveSelf());
  EXPECT_EQ(TextOf(Row(4), "TextVIP"), "3");
  EXPECT_TRUE(Row(5).Child("Lock").ActiveSelf());
  for (int short_of_reply : {6, 9}) {
    EXPECT_EQ(TextOf(Row(short_of_reply), "TextNumber"), "(0/4)");
    EXPECT_FALSE(Row(short_of_reply).Child("Lock").ActiveSelf());
  }

  // The page is asked again every 5 s; the tap goes by the latest answer.
  const size_t pages = Server().Received<CLFMRoomUserCountDetailReq>().size();
  Server().Answer<CLFMRoomUserCountDetailReq>(
      {.amount_array = {0, 0, 0, 0, 0, 1}, .password_exist = {0, 0, 0, 0, 0, 1}});
  Await("the page asked again", [&] { return Server().Received<CLFMRoomUserCountDetailReq>().size() == pages + 1; });
  StepFrames(3);
  Tap(Row(5));
  AwaitScreen(enum_ui_type::RoomPasswordUI);
  EXPECT_EQ(Text("RoomPasswordUI/TextTitle"), "输入密码");
  for (const char* key : {"Btn0", "Btn1", "Btn2", "Btn3", "Btn4", "Btn5"}) Tap(std::string("RoomPasswordUI/") + key);
  Await("the room's entry", [&] { return !Server().Received<CLFREnterGameWithPasswordReq>().empty(); });
  const CLFREnterGameWithPasswordReq entry = Server().Received<CLFREnterGameWithPasswordReq>()[0];
  EXPECT_EQ(entry.config_id, kShallows);
  EXPECT_EQ(entry.room_id, 5);
  EXPECT_EQ(entry.password, 12'345) << "the leading zero vanishes";
  Await("the fishing scene to load",
        [&] { return IsOpen(enum_ui_type::LoadingUI) && Sys().scene_type == EnumSceneType::FishScene; });
}

TEST_F(RoomChoice, ARefusedPageShowsEmptyOpenRoomsAndAnotherPageIsAskedAtOnce) {
  ToSiteChoice();
  Server().Refuse<CLFMRoomUserCountDetailReq>(1);
  ToRoomList();
  for (int row = 0; row < 10; ++row) {
    EXPECT_EQ(TextOf(Row(row), "TextNumber"), "(0/4)");
    EXPECT_FALSE(Row(row).Child("Lock").ActiveSelf());
  }
  const auto starts = [&](int32_t start) {
    return std::ranges::count_if(Server().Received<CLFMRoomUserCountDetailReq>(),
                                 [&](const CLFMRoomUserCountDetailReq& asked) { return asked.start_room_id == start; });
  };
  Node& third = Find("LayoutToggle").ChildAt(2);
  ASSERT_EQ(Find("LayoutToggle").ChildCount(), 5) << third.Name();
  Tap(third);
  Await("the third page", [&] { return starts(20) == 1; });
  EXPECT_EQ(TextOf(third, "RoomNumberOn"), "03");
  // A tap on the page shown asks nothing more.
  Tap(third);
  Pass(0.5);
  EXPECT_EQ(starts(20), 1);

  // The last room of the last page is room 49.
  Tap(Find("LayoutToggle").ChildAt(4));
  Pass(0.5);
  Tap(Row(9));
  Await("the room's entry", [&] { return !Server().Received<CLFREnterGameWithPasswordReq>().empty(); });
  ASSERT_EQ(Server().Received<CLFMEnterSiteReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLFREnterGameWithPasswordReq>()[0].room_id, 49);
}

TEST_F(RoomChoice, TheKeypadCallsItsOpenerAtEachSixthDigit) {
  ToSiteChoice();
  std::vector<int32_t> called;
  std::function<void(int32_t)> callback = [&](int32_t number) { called.push_back(number); };
  UI().OpenUI(enum_ui_type::RoomPasswordUI, {ValueMap{{"Type", 2}, {"Callback", Value::Of(callback)}}});
  AwaitScreen(enum_ui_type::RoomPasswordUI);
  for (const char* key : {"Btn9", "Btn8", "Btn7", "Btn6", "Btn5", "Btn4", "Btn3"}) Tap(key);
  EXPECT_EQ(called, (std::vector<int32_t>{987'654}));
  // One digit a cell, from the first.
  for (int cell = 0; cell < 6; ++cell) {
    EXPECT_EQ(Text(Format("RoomNoShow/Cell{0}/Digit", cell)), std::to_string(9 - cell)) << cell;
  }
  Tap("BtnDelete");
  EXPECT_EQ(Text("RoomNoShow/Cell5/Digit"), "");
  Tap("Btn1");
  EXPECT_EQ(called, (std::vector<int32_t>{987'654, 987'651}));
  EXPECT_TRUE(IsOpen(enum_ui_type::RoomPasswordUI)) << "entering keeps the keypad open";
  Tap("BtnReset");
  EXPECT_EQ(Text("RoomNoShow/Cell0/Digit"), "");

  UI().CloseUI(enum_ui_type::RoomPasswordUI);
  Await("the keypad to close", [&] { return !IsOpen(enum_ui_type::RoomPasswordUI); });
  Pass(0.5);
  // Without a kind, it asks for a password.
  UI().OpenUI(enum_ui_type::RoomPasswordUI, {ValueMap{}});
  AwaitScreen(enum_ui_type::RoomPasswordUI);
  EXPECT_EQ(Text("RoomPasswordUI/TextTitle"), "输入密码");
  UI().CloseUI(enum_ui_type::RoomPasswordUI);
  Await("the keypad to close", [&] { return !IsOpen(enum_ui_type::RoomPasswordUI); });
  Pass(0.5);
  UI().OpenUI(enum_ui_type::RoomPasswordUI, {ValueMap{{"Type", 1}}});
  AwaitScreen(enum_ui_type::RoomPasswordUI);
  EXPECT_EQ(Text("RoomPasswordUI/TextTitle"), "设置密码");
  for (const char* key : {"Btn1", "Btn2", "Btn3", "Btn4", "Btn5", "Btn6"}) Tap(std::string("RoomPasswordUI/") + key);
  Await("the keypad to close", [&] { return !IsOpen(enum_ui_type::RoomPasswordUI); });
}

}  // namespace
}  // namespace coral
