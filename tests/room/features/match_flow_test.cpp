// Matches as the player plays them, each of the four ways: the free or the prize match, entered from the lobby's
// match hall or from inside a normal room, whose player leaves it first. Each is played through its info screen to
// its result and again, with the day's free entries and the ones the server takes diamonds for; afterwards, back in
// a normal room, the seat fires and its balance is the server's.
#include <cmath>
#include <vector>

#include "account/game_player.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "engine/screen.h"
#include "engine/widgets/image.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/arena_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/fishing_match_room_ui.h"
#include "framework/core/ui_types/free_match_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/match_result_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/core/ui_types/reward_match_ui.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/match_over.h"
#include "room/features/arena_ui.h"
#include "room/model/fishing_main_module.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/room_links.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/features/matches.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/room/features/seat_checks.h"

namespace coral {
namespace {

using kxproto::CLFRJoinMatchReq;

constexpr double kMatchTimeout = 120;
constexpr int32_t kFreeRoom = 4;
constexpr int32_t kPrizeRoom = 5;

class MatchFlow : public test::FlowTest {
 public:
  static FishingRoomModule& Room() {
    FishingRoomModule* module = RoomModuleOrNull();
    if (!module) throw test::Stuck("not in a room");
    return *module;
  }
  static FishingMainModule& Hall() { return *ModuleManager::Instance().Get<FishingMainModule>(); }

  void AwaitRoom(UIType type) {
    AwaitScreen(type, 60);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    Await("the own player in the room", [&] { return RoomModuleOrNull() && Room().Playerself() != nullptr; });
  }

  void QuickPlay() {
    Tap("btnQuickPlay");
    AwaitRoom(enum_ui_type::FishingCommonUI);
  }

  struct MatchScreens {
    const char* card;
    UIType room;
    UIType info;
  };
  static constexpr MatchScreens kFree{"scrollViewFree/content/cardFree/Attend", enum_ui_type::FishingFreeMatchUI,
                                      enum_ui_type::FreeMatchUI};
  static constexpr MatchScreens kPrize{"scrollViewPrize/content/cardPrize/Attend", enum_ui_type::FishingRewardMatchUI,
                                       enum_ui_type::RewardMatchUI};

  // From the lobby, by the match hall's card, into the match's room, whose info screen opens by itself.
  void EnterMatchRoom(const MatchScreens& match) {
    Tap("Athletics");
    AwaitScreen(enum_ui_type::ArenaUI);
    Tap(match.card);
    AwaitRoom(match.room);
    AwaitScreen(match.info);
  }

  // The info screen's enter button starts the match and closes the screen.
  void StartMatch(const MatchScreens& match) {
    Tap(std::string(NameOf(match.info)) + "/btnEnter");
    Await("the match to start", [&] { return Room().IsMatching() == 1; });
    Await("the info screen to close", [&] { return !IsOpen(match.info); });
  }

  // The match hall over a normal room, by the room's sports-centre button.
  void OpenHallFromRoom() {
    Tap("btnSwitch");
    Pass(0.6);
    Tap("btnSportsCenter");
    AwaitScreen(enum_ui_type::ArenaUI);
  }

  // Holds the pointer over the sea until the match's shots are spent and its result opens.
  void PlayOut(UIType result) {
    const Vec2 sea(960, 760);
    Press(sea);
    Await(
        "the match to end", [&] { return IsOpen(result); }, kMatchTimeout);
    Release();
    Step();
    Screenshot(std::string(NameOf(result)));
  }

  std::string Toast() const { return Text("popupTipsUI(Clone)/TipsFont"); }
};

struct Way {
  std::string_view name;
  bool free;
  bool from_room;
};

class MatchWays : public MatchFlow, public testing::WithParamInterface<Way> {};

TEST_P(MatchWays, AreEachPlayedToTheResultAndAgainAndTheSeatThenFires) {
  const Way way = GetParam();
  const std::string card =
      way.free ? "scrollViewFree/content/cardFree/Attend" : "scrollViewPrize/content/cardPrize/Attend";
  const UIType room_ui = way.free ? enum_ui_type::FishingFreeMatchUI : enum_ui_type::FishingRewardMatchUI;
  const UIType info_ui = way.free ? enum_ui_type::FreeMatchUI : enum_ui_type::RewardMatchUI;
  const UIType result_ui = way.free ? enum_ui_type::FishingFreeMatchResultUI : enum_ui_type::FishingRewardMatchResultUI;
  const std::string info(NameOf(info_ui));
  const std::string prefix = way.free ? "Free" : "Prize";

  EnterLobby();
  const int32_t type_before = Hall().match_type;
  int32_t room_before = 0;
  if (way.from_room) {
    QuickPlay();
    room_before = Sys().room_config_id;
    OpenHallFromRoom();
    EXPECT_EQ(UI().FindUI<ArenaUI>()->OpenType(), ArenaUI::kFromRoom);
  } else {
    Tap("Athletics");
    AwaitScreen(enum_ui_type::ArenaUI);
    EXPECT_EQ(UI().FindUI<ArenaUI>()->OpenType(), ArenaUI::kFromHall);
  }
  EXPECT_EQ(Text("ArenaUI/CoinShowText"), std::to_string(Server().Player().gold));
  EXPECT_EQ(Text("ArenaUI/DiamondShowText"), std::to_string(Server().Player().diamonds));

  // Back leaves the fishing group only for a player who sits in no room; a seated one keeps room and group.
  const size_t access = Server().Received<kxproto::CLGTAccessServiceReq>().size();
  Tap("ArenaUI/btnRelease");
  Await("the hall to close", [&] { return !IsOpen(enum_ui_type::ArenaUI); });
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLGTAccessServiceReq>().size(), access + (way.from_room ? 0 : 1));
  if (!way.from_room) {
    EXPECT_EQ(Server().Received<kxproto::CLGTAccessServiceReq>().back().group_id, 1) << "the fishing group";
  }
  EXPECT_EQ(IsOpen(enum_ui_type::FishingCommonUI), way.from_room);
  if (way.from_room) {
    Tap("btnSportsCenter");
    AwaitScreen(enum_ui_type::ArenaUI);
    // The exit is held: until it is answered the room the player sits in keeps its id and its match type.
    Server().Hold<kxproto::CLFRExitGameReq>();
    Tap(card);
    Await("the exit", [&] { return !Server().Received<kxproto::CLFRExitGameReq>().empty(); });
    Pass(0.5);
    EXPECT_EQ(Sys().room_config_id, room_before);
    EXPECT_EQ(Hall().match_type, type_before);
    EXPECT_EQ(Server().Received<kxproto::CLFREnterGameWithPasswordReq>().size(), 1u) << "only the normal room's";
    Server().Release<kxproto::CLFRExitGameReq>();
  } else {
    Tap("Athletics");
    AwaitScreen(enum_ui_type::ArenaUI);
    Tap(card);
  }

  // No match runs, so the info screen opens without a tap, from the ranking.
  AwaitRoom(room_ui);
  EXPECT_EQ(Sys().room_config_id, way.free ? kFreeRoom : kPrizeRoom);
  // A match room is no door to the match hall, and has neither the draw, the gun's unlock and forge nor the warheads.
  for (const char* name :
       {"btnSportsCenter", "btnFreeDraw", "btnChouHuaFei", "rectGunForge", "btnUnlock", "btnBomb", "btnChoose"}) {
    EXPECT_FALSE(Find(name).ActiveSelf()) << name;
  }
  // Any room of the match and any seat, without a password.
  const auto entered = Server().Received<kxproto::CLFREnterGameWithPasswordReq>().back();
  EXPECT_EQ(entered.config_id, Sys().room_config_id);
  EXPECT_EQ((std::vector{entered.room_id, entered.seat_id, entered.password}), (std::vector{-1, -1, -1}));
  EXPECT_EQ(Hall().match_type, way.free ? 1 : 2);
  AwaitScreen(info_ui);
  EXPECT_EQ(Server().Received<kxproto::CLFMMatchRankReq>().back().match_type, way.free ? 1 : 2);
  EXPECT_EQ(Text(info + "/txtTime"), "每天  00:00-24:00  开启");
  EXPECT_TRUE(Shown(info + "/btnEnter"));
  EXPECT_FALSE(Shown(info + "/btnAgainEnter"));
  if (way.free) {
    EXPECT_EQ(Text(info + "/txtTodayRank"), "暂未入榜");
    EXPECT_FALSE(Text(info + "/Scroll View/content/txtName").empty()) << "the leader of the first place";
  } else {
    EXPECT_EQ(Text(info + "/txtTips"), "每日首次积分超过1500赠  <color=#ffe10c>20</color>  ");
    EXPECT_EQ(Text(info + "/txtChampionRewardName"), "紫金弹头");
    // The week's leader and the player's own week and day, as the hall holds them, and the champion's reward.
    const ItemInfo& champion = TFishGlobalHelper::GetRow(1)->MatchTopWeekReward;
    EXPECT_EQ(Text(info + "/txtChampionRewardAmount"), std::to_string(champion.ItemCount));
    EXPECT_EQ(Find(info + "/imgChampionReward").Require<ui::Image>().Picture(),
              ItemIconPath(ItemRow({champion.ItemID, champion.ItemSubID})->Icon));
    EXPECT_EQ(Text(info + "/txtWeekIntegral"), std::to_string(Hall().top_week_integral));
    EXPECT_EQ(Text(info + "/txtWeekPlayerName"), Hall().top_week_nickname);
    EXPECT_EQ(Text(info + "/txtWeekScore"), std::to_string(Hall().reward_my_week_integral));
    EXPECT_EQ(Text(info + "/txtDayScore"), std::to_string(Hall().reward_my_day_integral));
    EXPECT_EQ(Text(info + "/txtDayRank"), "暂未入榜") << "no place yet today";
  }

  // The rules come and go and come back with their lines.
  Tap(info + "/btnReadme");
  AwaitShown("txtRule0");
  Screenshot(info + "_rules");
  EXPECT_EQ(Text("txtRule0"), way.free ? "每天可免费参赛3次，之后每次消耗5钻石，最多再挑战5次。"
                                       : "解锁100倍炮台即可参赛，每天首场免费，之后每次消耗20钻石。");
  Tap("btnRuleClose");
  Step();
  EXPECT_FALSE(Shown("txtRule0"));
  Pass(0.6);
  Tap(info + "/btnReadme");
  Step();
  EXPECT_TRUE(Shown("txtRule0"));
  Tap("btnRuleClose");
  Pass(0.6);

  const int64_t gold = Server().Player().gold;
  Tap(info + "/btnEnter");
  Await("the match to start", [&] { return Room().IsMatching() == 1; });
  Await("the info screen to close", [&] { return !IsOpen(info_ui); });
  EXPECT_FALSE(Find("selectIsMatching").Require<ui::Button>().Interactable());
  // Greyed, the match's name stays unfaded, to be read over the bright sea.
  EXPECT_FLOAT_EQ(Find("selectIsMatching").Alpha(), 1);
  EXPECT_EQ(Room().Playerself()->bullets_left, sandbox::MatchesFeature::kShots);
  Pass(0.5);
  Screenshot(std::string(NameOf(room_ui)) + "_playing");

  PlayOut(result_ui);
  EXPECT_EQ(Room().IsMatching(), 0);
  EXPECT_EQ(Room().match_finish_count, 1);
  EXPECT_EQ(Text("txt" + prefix + "Integral"), std::to_string(Room().match_over_data->integral));
  EXPECT_EQ(Text("txt" + prefix + "Ranking"), std::to_string(Room().match_over_data->rank));
  if (way.free) {
    EXPECT_EQ(Text("txtFreeAddition"), "0%");
    EXPECT_EQ(Server().Player().gold, gold) << "the free match's shots and catches cost and pay no gold";
  } else {
    EXPECT_EQ(Text("txtPrizeVIPAddition"), std::to_string(Room().match_over_data->vip_addition) + "%");
  }
  EXPECT_EQ(Player().currency, Server().Player().gold);
  EXPECT_TRUE(Find("selectIsMatching").Require<ui::Button>().Interactable());
  // The again button shows the re-entry's cost, though the free match has free entries left.
  EXPECT_TRUE(Shown("btnAgain"));
  EXPECT_EQ(Text("txt" + prefix + "AgainNeed"), way.free ? "x5" : "x20");

  // The free match's second entry is free; the prize match's one free entry is spent, so the server takes 20 diamonds
  // with its notice.
  const int64_t diamonds = Server().Player().diamonds;
  Tap("btnAgain");
  Await("the second match", [&] { return Room().IsMatching() == 1; });
  Await("the result to close", [&] { return !IsOpen(result_ui); });
  EXPECT_EQ(Server().Received<CLFRJoinMatchReq>().size(), 2u);
  EXPECT_EQ(Server().Player().diamonds, diamonds - (way.free ? 0 : 20));
  Await("the diamonds' notice", [&] { return Player().diamond == Server().Player().diamonds; });
  PlayOut(result_ui);
  EXPECT_EQ(Room().match_finish_count, 2);
  EXPECT_EQ(Player().currency, Server().Player().gold);
  EXPECT_EQ(Player().diamond, Server().Player().diamonds);

  // Out of the match room to the lobby and into a normal room, whose seat fires as before.
  Pass(1);
  Tap("btnRelease");
  Await("the result to close", [&] { return !IsOpen(result_ui); });
  PressBack();
  AwaitScreen(enum_ui_type::MessageLeaveFishUI);
  Pass(1);
  Tap("MessageLeaveFishUI/btnOK");
  AwaitScreen(enum_ui_type::MainUI, 60);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Pass(1);
  QuickPlay();
  test::ExpectSeatFiresAndSettles(*this);
}

INSTANTIATE_TEST_SUITE_P(FourWays, MatchWays,
                         testing::Values(Way{"FreeFromTheHall", true, false}, Way{"FreeFromARoom", true, true},
                                         Way{"PrizeFromTheHall", false, false}, Way{"PrizeFromARoom", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// In a match room outside a match, the match button and every item open the info screen; the ranking is asked for
// once a minute, and shown from what came last in between. During the match an item is used.
TEST_F(MatchFlow, OutsideAMatchTheItemsAndTheMatchButtonOpenTheInfoScreenFromTheMinutesRanking) {
  EnterLobby();
  EnterMatchRoom(kFree);
  const auto asked = [&] { return Server().Received<kxproto::CLFMMatchRankReq>().size(); };
  const auto uses = [&] { return Server().Received<kxproto::CLPFItemUseReq>().size(); };
  const auto close_info = [&] {
    Pass(0.6);
    Tap("FreeMatchUI/btnRelease");
    Await("the info screen to close", [&] { return !IsOpen(enum_ui_type::FreeMatchUI); });
    Pass(1);
  };
  EXPECT_EQ(asked(), 1u);
  close_info();
  Tap("btnMatch");
  AwaitScreen(enum_ui_type::FreeMatchUI);
  EXPECT_EQ(asked(), 1u) << "the ranking of a moment ago";
  close_info();
  const size_t used = uses();
  Tap("btnItem_1_2");
  AwaitScreen(enum_ui_type::FreeMatchUI);
  EXPECT_EQ(asked(), 1u);
  EXPECT_EQ(uses(), used) << "no item outside a match";
  close_info();
  Pass(60);
  Tap("btnMatch");
  AwaitScreen(enum_ui_type::FreeMatchUI);
  EXPECT_EQ(asked(), 2u) << "a minute on, the ranking is asked for again";

  StartMatch(kFree);
  Pass(1);
  Tap("btnItem_1_2");
  Await("the item used", [&] { return uses() == used + 1; });
  EXPECT_FALSE(IsOpen(enum_ui_type::FreeMatchUI));
  EXPECT_EQ(asked(), 2u);
}

// A quick tap on the info screen's close button, down and up within one frame, closes it for good: the tap was on
// the screen, not on the water, which outside a match would ask for the ranking and open the screen again.
TEST_F(MatchFlow, AQuickTapClosesTheInfoScreen) {
  EnterLobby();
  EnterMatchRoom(kPrize);
  Pass(0.6);
  Press(PointOf(Find("RewardMatchUI/btnRelease")));
  Release();
  Step();
  Pass(1.5);
  EXPECT_FALSE(IsOpen(enum_ui_type::RewardMatchUI));
  Screenshot("match_info_closed_by_a_quick_tap");
}

// A day without a ranking yet: the reward cards are drawn, their holders left empty.
TEST_F(MatchFlow, AnEmptyRankingDrawsTheRewardCardsWithoutHolders) {
  EnterLobby();
  Server().Answer<kxproto::CLFMMatchRankReq>({});
  EnterMatchRoom(kFree);
  const Node& content = Find("FreeMatchUI/Scroll View/content");
  ASSERT_GT(content.ChildCount(), 0);
  for (int i = 0; i < content.ChildCount(); ++i) {
    EXPECT_EQ(content.ChildAt(i).Child("txtName").Require<ui::Label>().Text(), "") << i;
    EXPECT_EQ(content.ChildAt(i).Child("txtScore").Require<ui::Label>().Text(), "") << i;
  }
  EXPECT_EQ(Text("FreeMatchUI/txtTodayRank"), "暂未入榜");
  EXPECT_TRUE(Shown("FreeMatchUI/btnEnter"));
}

// A match that catches nothing ends with no place on the ladder: the result says so and promises no reward.
TEST_F(MatchFlow, AMatchWithoutACatchEndsUnplacedAndPromisesNoReward) {
  // Static, so that it outlasts the sandbox that holds it.
  static struct NoCatches : sandbox::FishingRoomFeature::Rules {
    bool MayCatch(const sandbox::FishingRoomFeature::Room& /*room*/, int32_t /*fish*/) const override { return false; }
  } no_catches;
  Server().Get<sandbox::FishingRoomFeature>().AddRules(no_catches);
  EnterLobby();
  EnterMatchRoom(kFree);
  StartMatch(kFree);
  PlayOut(enum_ui_type::FishingFreeMatchResultUI);
  ASSERT_EQ(Room().match_over_data->rank, 0);
  EXPECT_EQ(Text("txtFreeRanking"), "暂未入榜");
  EXPECT_FALSE(Shown("rectFreeAward"));
  EXPECT_TRUE(Shown("rectFreeUnAward"));
  Screenshot("FishingFreeMatchResultUI_unplaced");
}

// A full prize match: every other seat shows its coins, diamonds and shots left, each box wholly on the screen.
TEST_F(MatchFlow, AFullMatchShowsEveryOtherSeatsBoxesOnTheScreen) {
  Server().Player().max_gun_value = 1000;
  EnterLobby();
  EnterMatchRoom(kPrize);
  Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
  const int32_t own = Room().Playerself()->GetClientSeat();
  const auto data = [this](int32_t seat) -> Node& { return Find("site" + std::to_string(seat)).Child("PlayerData"); };
  Await("every seat taken", [&] {
    for (int32_t seat = 0; seat < 4; ++seat) {
      if (!data(seat).ActiveInHierarchy()) return false;
    }
    return true;
  });
  Tap("RewardMatchUI/btnRelease");
  Await("the info screen to close", [&] { return !IsOpen(enum_ui_type::RewardMatchUI); });
  Pass(0.5);
  Screenshot("FishingRewardMatchUI_full");
  // The screen in world units: a world unit is 100 canvas units, and the middle is the origin.
  const Vec2 half = coral::screen::Size() / 200.0f;
  for (int32_t seat = 0; seat < 4; ++seat) {
    if (seat == own) continue;
    const Node& box = data(seat).Child("rectBullet");
    ASSERT_TRUE(box.ActiveInHierarchy()) << seat;
    for (const Node* part : std::initializer_list<const Node*>{&data(seat), &box}) {
      const Rect local = part->LocalRect();
      for (const Vec2 corner : {Vec2(local.x, local.y), Vec2(local.x + local.width, local.y + local.height)}) {
        const Vec2 at = part->LocalToWorld(corner);
        EXPECT_TRUE(std::abs(at.x) <= half.x && std::abs(at.y) <= half.y) << "seat " << seat << " " << part->Name();
      }
    }
  }
}

// The seats of a match room: the own seat counts its integral and shots on the match's own panel, every other seat
// shows its shots left in its box, and only the prize match shows the coins.
class MatchSeats : public MatchFlow, public testing::WithParamInterface<bool> {};

TEST_P(MatchSeats, TheOwnSeatCountsOnTheMatchsPanelAndTheOthersShowTheirShots) {
  const bool free = GetParam();
  Server().Player().max_gun_value = 1000;
  EnterLobby();
  EnterMatchRoom(free ? kFree : kPrize);
  Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
  const auto area = [](int32_t seat) { return "site" + std::to_string(seat); };
  Await("every seat taken", [&] {
    for (int32_t seat = 0; seat < 4; ++seat) {
      if (!Find(area(seat)).Child("PlayerData").ActiveInHierarchy()) return false;
    }
    return true;
  });
  const RoomPlayerPtr self = Room().Playerself();
  const int32_t own = self->GetClientSeat();
  EXPECT_TRUE(Shown("rectRewardRoom"));
  self->DeltaGameIntegral(1'234 - self->game_integral);
  EXPECT_EQ(Text("txtRewardIntegral"), "1234");
  self->DeltaBulletsLeft(56 - self->bullets_left);
  EXPECT_EQ(Text("txtRewardBullet"), "56");
  EXPECT_FALSE(Find(area(own) + "/txtBullet").Parent()->ActiveSelf()) << "the own shots are on the panel";
  for (int32_t seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(Find(area(seat) + "/txtGold").Parent()->ActiveSelf(), !free) << "the coins' box of seat " << seat;
    if (seat == own) continue;
    EXPECT_TRUE(Find(area(seat) + "/txtBullet").Parent()->ActiveSelf()) << "the shots' box of seat " << seat;
    for (const RoomPlayerPtr& player : Room().RoomPlayerList()) {
      if (player->GetClientSeat() != seat) continue;
      player->DeltaBulletsLeft(12 - player->bullets_left);
      EXPECT_EQ(Text(area(seat) + "/txtBullet"), "12") << seat;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FreeAndPrize, MatchSeats, testing::Bool(),
                         [](const auto& info) { return info.param ? "Free" : "Prize"; });

// A match whose gun value is still locked says so and changes nothing the room the player sits in would read.
TEST_F(MatchFlow, ALockedMatchSetsNeitherTheRoomNorTheMatchTypeAndSendsNothing) {
  Server().Player().max_gun_value = 50;
  EnterLobby();
  Tap("Athletics");
  AwaitScreen(enum_ui_type::ArenaUI);
  const int32_t room = Sys().room_config_id;
  const int32_t type = Hall().match_type;
  Tap("scrollViewPrize/content/cardPrize/Attend");
  Step();
  EXPECT_EQ(Toast(), "请解锁100倍炮台后进入该比赛场");
  EXPECT_EQ(Sys().room_config_id, room);
  EXPECT_EQ(Hall().match_type, type);
  Pass(1);
  EXPECT_TRUE(Server().Received<kxproto::CLFMEnterSiteReq>().empty());
  EXPECT_TRUE(IsOpen(enum_ui_type::ArenaUI));

  // The free match needs only 10 and is entered.
  Tap("scrollViewFree/content/cardFree/Attend");
  AwaitRoom(enum_ui_type::FishingFreeMatchUI);
  EXPECT_EQ(Sys().room_config_id, kFreeRoom);
}

}  // namespace
}  // namespace coral
