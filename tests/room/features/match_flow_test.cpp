// Matches as the player plays them: from the lobby's match hall into the free match, its info screen, a whole match
// of limited shots to its result and a second one; and from inside a normal room into the prize match, whose entry
// again costs diamonds that the server takes.
#include "account/game_player.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/shooting.h"
#include "room/features/arena_ui.h"
#include "room/model/fishing_main_module.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/room_links.h"
#include "sandbox/features/matches.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

using KXPROTO::CLFRJoinMatchReq;

constexpr double kMatchTimeout = 120;

class MatchFlow : public test::FlowTest {
 public:
  static FishingRoomModule& Room() {
    FishingRoomModule* module = RoomModuleOrNull();
    if (!module) throw test::Stuck("not in a room");
    return *module;
  }

  void AwaitRoom(EnumUIType type) {
    AwaitScreen(type, 60);
    Await("the loading screen to close", [&] { return !IsOpen(EnumUIType::LoadingUI); });
    Await("the own player in the room", [&] { return RoomModuleOrNull() && Room().Playerself() != nullptr; });
  }

  // Holds the pointer over the sea until the match's shots are spent and its result opens.
  void PlayOut(EnumUIType result) {
    const Vec2 sea(960, 760);
    Press(sea);
    Await(
        "the match to end", [&] { return IsOpen(result); }, kMatchTimeout);
    Release();
    Step();
    Screenshot(std::string(NameOf(result)));
  }
};

TEST_F(MatchFlow, AFreeMatchFromTheHallIsPlayedToItsResultAndAgain) {
  EnterLobby();
  Tap("Athletics");
  AwaitScreen(EnumUIType::ArenaUI);
  EXPECT_EQ(Text("ArenaUI/CoinShowText"), std::to_string(Server().Player().gold));
  EXPECT_EQ(Text("ArenaUI/DiamondShowText"), std::to_string(Server().Player().diamonds));
  const int64_t gold = Server().Player().gold;
  Tap("scrollViewFree/content/cardFree/Attend");

  // No match runs, so the info screen opens without a tap, from the ranking.
  AwaitRoom(EnumUIType::FishingFreeMatchUI);
  EXPECT_EQ(Sys().RoomConfigID, 4);
  AwaitScreen(EnumUIType::FreeMatchUI);
  EXPECT_EQ(Server().Received<KXPROTO::CLFMMatchRankReq>().back().match_type, 1);
  EXPECT_EQ(Text("FreeMatchUI/txtTodayRank"), "暂未入榜");
  EXPECT_EQ(Text("FreeMatchUI/txtTime"), "每天  00:00-24:00  开启");
  EXPECT_TRUE(Shown("FreeMatchUI/btnEnter"));
  EXPECT_FALSE(Shown("FreeMatchUI/btnAgainEnter"));
  EXPECT_FALSE(Text("FreeMatchUI/Scroll View/content/txtName").empty()) << "the leader of the first place";

  // The rules come and go and come back with their lines.
  Tap("FreeMatchUI/btnReadme");
  AwaitShown("txtRule0");
  Screenshot("FreeMatchUI_rules");
  EXPECT_EQ(Text("txtRule0"), "每天可免费参赛3次，之后每次消耗5钻石，最多再挑战5次。");
  Tap("btnRuleClose");
  Step();
  EXPECT_FALSE(Shown("txtRule0"));
  Pass(0.6);
  Tap("FreeMatchUI/btnReadme");
  Step();
  EXPECT_TRUE(Shown("txtRule0"));
  Tap("btnRuleClose");
  Pass(0.6);

  // Outside the match an item asks for the ranking; the match button does too, from the minute's cache.
  Tap("FreeMatchUI/btnEnter");
  Await("the match to start", [&] { return Room().IsMatching() == 1; });
  Await("the info screen to close", [&] { return !IsOpen(EnumUIType::FreeMatchUI); });
  EXPECT_FALSE(Find("selectIsMatching").Require<ui::Button>().Interactable());
  EXPECT_EQ(Room().Playerself()->BulletsLeft, sandbox::MatchesFeature::kShots);
  Pass(0.5);
  Screenshot("FishingFreeMatchUI_playing");

  PlayOut(EnumUIType::FishingFreeMatchResultUI);
  EXPECT_EQ(Room().IsMatching(), 0);
  EXPECT_EQ(Room().MatchFinishCount, 1);
  EXPECT_EQ(Text("txtFreeIntegral"), std::to_string(Room().MatchOverData.integral));
  EXPECT_EQ(Text("txtFreeRanking"), std::to_string(Room().MatchOverData.rank));
  EXPECT_EQ(Text("txtFreeAddition"), "0%");
  // Three free matches a day, then five for diamonds: the again button is there, at the re-entry's cost.
  EXPECT_TRUE(Shown("btnAgain"));
  EXPECT_EQ(Text("txtFreeAgainNeed"), "x5");
  EXPECT_TRUE(Find("selectIsMatching").Require<ui::Button>().Interactable());
  // The free match's shots and catches cost and pay no gold.
  EXPECT_EQ(Server().Player().gold, gold);
  EXPECT_EQ(Player().Currency, gold);

  Tap("btnAgain");
  Await("the second match", [&] { return Room().IsMatching() == 1; });
  Await("the result to close", [&] { return !IsOpen(EnumUIType::FishingFreeMatchResultUI); });
  EXPECT_EQ(Server().Received<CLFRJoinMatchReq>().size(), 2u);
  PlayOut(EnumUIType::FishingFreeMatchResultUI);
  EXPECT_EQ(Room().MatchFinishCount, 2);
  EXPECT_EQ(Player().Currency, Server().Player().gold);
  EXPECT_EQ(Player().Diamond, Server().Player().diamonds);
}

TEST_F(MatchFlow, APrizeMatchFromInsideARoomLeavesTheRoomFirstAndItsEntryAgainCostsDiamonds) {
  EnterLobby();
  Tap("btnQuickPlay");
  AwaitRoom(EnumUIType::FishingCommonUI);
  const int32_t ordinary_room = Sys().RoomConfigID;
  Tap("btnSwitch");
  Pass(0.6);
  Tap("btnSportsCenter");
  AwaitScreen(EnumUIType::ArenaUI);
  EXPECT_EQ(UI().FindUI<ArenaUI>()->OpenType(), ArenaUI::kFromRoom);

  // Back from a hall over a room keeps the player seated and in the fishing group.
  const size_t access = Server().Received<KXPROTO::CLGTAccessServiceReq>().size();
  Tap("ArenaUI/btnRelease");
  Await("the hall to close", [&] { return !IsOpen(EnumUIType::ArenaUI); });
  EXPECT_EQ(Server().Received<KXPROTO::CLGTAccessServiceReq>().size(), access);
  EXPECT_TRUE(IsOpen(EnumUIType::FishingCommonUI));
  Pass(1);

  Tap("btnSportsCenter");
  AwaitScreen(EnumUIType::ArenaUI);
  // The exit is held: until it is answered the room the player sits in keeps its id.
  Server().Hold<KXPROTO::CLFRExitGameReq>();
  Tap("scrollViewPrize/content/cardPrize/Attend");
  Await("the exit", [&] { return !Server().Received<KXPROTO::CLFRExitGameReq>().empty(); });
  Pass(0.5);
  EXPECT_EQ(Sys().RoomConfigID, ordinary_room);
  Server().Release<KXPROTO::CLFRExitGameReq>();

  AwaitRoom(EnumUIType::FishingRewardMatchUI);
  EXPECT_EQ(Sys().RoomConfigID, 5);
  EXPECT_EQ(ModuleManager::Instance().Get<FishingMainModule>()->MatchType, 2);
  AwaitScreen(EnumUIType::RewardMatchUI);
  EXPECT_EQ(Text("RewardMatchUI/txtTips"), "每日首次积分超过1500赠  <color=#ffe10c>20</color>  ");
  EXPECT_EQ(Text("RewardMatchUI/txtChampionRewardName"), "紫金弹头");
  Tap("RewardMatchUI/btnEnter");
  Await("the match to start", [&] { return Room().IsMatching() == 1; });
  PlayOut(EnumUIType::FishingRewardMatchResultUI);
  EXPECT_EQ(Text("txtPrizeVIPAddition"), std::to_string(Room().MatchOverData.vip_addition) + "%");
  EXPECT_EQ(Player().Currency, Server().Player().gold) << "the prize match's shots cost gold";

  // The day's one free prize match is played: the next costs 20 diamonds, which the server's notice takes.
  EXPECT_EQ(Text("txtPrizeAgainNeed"), "x20");
  const int64_t diamonds = Server().Player().diamonds;
  Tap("btnAgain");
  Await("the second match", [&] { return Room().IsMatching() == 1; });
  EXPECT_EQ(Server().Player().diamonds, diamonds - 20);
  Await("the diamonds' notice", [&] { return Player().Diamond == Server().Player().diamonds; });
  // Items are used during the match; the seat fires, and its coins are the server's.
  Press(Vec2(960, 760));
  Pass(2);
  Release();
  Await("the coins to settle", [&] { return Player().Currency == Server().Player().gold; });
}

}  // namespace
}  // namespace coral
