// The golden pig by real taps from the lobby: the day's hammer is claimed, the pig is smashed, a found pig is paid
// once and shows in the lobby's gold when it is smashed, and the run's results are listed once with the client's
// balances equal to the server's.
#include <algorithm>
#include <string>
#include <vector>

#include "account/game_player.h"
#include "content/tables/item_info.h"
#include "engine/clip_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/core/ui_types/welfare_pig_award_ui.h"
#include "framework/core/ui_types/welfare_pig_ui.h"
#include "framework/ui/touch_options.h"
#include "framework/ui/vorn_helper.h"
#include "net/protocol/platform/investments.h"
#include "sandbox/account.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/hall_queries.h"
#include "sandbox/ledger.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

constexpr ItemKey kHammer{2, 6};

class GoldenPig : public test::FlowTest {
 public:
  void ToPig() {
    test::AllowError("PrizeRecordUI");
    EnterLobby();
    Tap("btnWelfarePig");
    AwaitScreen(enum_ui_type::WelfarePigUI);
  }

  Node& Pig(std::string_view path) { return Find("WelfarePigUI").Child(path); }

  void ExpectBalancesMatch() {
    Pass(0.5);
    const sandbox::Account& account = Server().Player();
    EXPECT_EQ(Player().currency, account.gold);
    const ItemInfo* held = Player().GetItem(kHammer.id, kHammer.sub_id);
    EXPECT_EQ(held ? held->ItemCount : 0, account.Count(kHammer));
  }

  sandbox::ActivitiesFeature& Feature() { return Server().Get<sandbox::ActivitiesFeature>(); }
  // The gold of the lobby's strip behind the pig, as it reads a fortune.
  std::string LobbyGold() { return Text("Details/CoinShowText"); }
  static std::string Short(int64_t gold) { return vorn_helper::NumberFormat(gold, 2); }
  std::string Picture(std::string_view path) { return Pig(path).Require<ui::Image>().Picture(); }
  // The stand's five stars, 1 for each one lit.
  std::string Stars() {
    std::string lit;
    for (const Ref<Node>& star : Pig("StarRoot").Children())
      lit += star->Require<ui::Button>().Interactable() ? '1' : '0';
    return lit;
  }
  void ExpectGoldShown(bool shown) {
    EXPECT_EQ(Pig("GoldShow").ActiveSelf(), shown);
    EXPECT_EQ(Pig("GoldShowTips").ActiveSelf(), !shown);
  }
  // The pig's clip, by the end of its name, and whether it still plays.
  void ExpectClip(std::string_view ending, bool playing) {
    const ClipPlayer& clips = Pig("SkeletonPig").Require<ClipPlayer>();
    EXPECT_TRUE(clips.CurrentClip().ends_with(ending)) << clips.CurrentClip();
    EXPECT_EQ(clips.IsPlaying(), playing) << clips.CurrentClip();
  }
  void AwaitToast(std::string_view text) {
    Await(std::string("the toast ") + std::string(text),
          [&] { return std::ranges::count(test::ToastsShown(), text) > 0; });
  }
};

TEST_F(GoldenPig, ARunPaysEachPigOnceAndListsThemOnce) {
  Server().GetRoster().Newcomer().items[kHammer] = 200;
  ToPig();
  // The day's hammer is claimed on opening.
  EXPECT_EQ(TakeReward(), "10");
  const int64_t pieces = Server().Player().Count(kHammer);
  ASSERT_EQ(pieces, 210);
  // Pieces beyond what a smash takes do not run the counter past its goal.
  EXPECT_EQ(Text("FontHammer"), "10/10");
  const int64_t gold = Player().currency;
  Pass(1);
  Screenshot("WelfarePigUI_standing");
  // The fresh pig stands on its first star, idling, with its gold shown.
  EXPECT_EQ(Stars(), "10000");
  EXPECT_EQ(Text("txtWelfare"), "20000");
  EXPECT_FALSE(Picture("IconHammer").empty());
  ExpectGoldShown(true);
  ExpectClip("idle", true);

  Tap(Pig("ButtonGet"));
  EXPECT_TRUE(Pig("PigEffect").ActiveSelf());
  EXPECT_EQ(TakeReward(), "20000");
  ExpectGoldShown(true);
  // The smash plays once and holds its last pose.
  Pass(3);
  ExpectClip("play", false);
  EXPECT_EQ(Player().currency, gold + sandbox::ActivitiesFeature::kFirstPigGold);
  EXPECT_EQ(Text("ButtonGet/txtGet"), "搜一搜");
  EXPECT_EQ(Text("FontHammer"), "10/10");

  EXPECT_EQ(LobbyGold(), Short(gold + 20'000));

  Feature().search_found_percent = 100;
  Tap(Pig("ButtonGet"));
  Await("the found pig", [&] { return Text("txtWelfare") == "40000"; });
  EXPECT_EQ(Text("ButtonGet/txtGet"), "砸碎它");
  EXPECT_FALSE(Pig("PigEffect").ActiveSelf());
  EXPECT_EQ(Stars(), "11000");
  // The search has paid the found pig; the lobby shows its gold once it is smashed.
  EXPECT_EQ(Player().currency, gold + 60'000);
  EXPECT_EQ(LobbyGold(), Short(gold + 20'000));
  Pass(1);
  Screenshot("WelfarePigUI_found");
  // Smashing the found pig shows its gold and asks nothing more of the server.
  Tap(Pig("ButtonGet"));
  EXPECT_EQ(TakeReward(), "40000");
  EXPECT_EQ(Player().currency, gold + 60'000);
  EXPECT_EQ(LobbyGold(), Short(gold + 60'000));
  EXPECT_EQ(Text("ButtonGet/txtGet"), "搜一搜");

  Feature().search_found_percent = 0;
  const size_t queries = Server().Received<kxproto::CLPFWelfarePigQueryInfoReq>().size();
  Tap(Pig("ButtonGet"));
  AwaitToast("很遗憾,什么也没搜到");
  ExpectGoldShown(false);
  AwaitScreen(enum_ui_type::WelfarePigAwardUI);
  // The run's end asks for the pig's state again.
  EXPECT_EQ(Server().Received<kxproto::CLPFWelfarePigQueryInfoReq>().size(), queries + 1);
  Await("the total", [&] { return !Text("WelfarePigAwardUI/TxtTotal").empty(); });
  Node& rows = Find("WelfarePigAwardUI/Content");
  ASSERT_EQ(rows.ChildCount(), 2);
  // The first pig has one star, the found one two.
  EXPECT_TRUE(rows.ChildAt(0).Child("StarRoot/star0").ActiveSelf());
  EXPECT_FALSE(rows.ChildAt(0).Child("StarRoot/star1").ActiveSelf());
  EXPECT_TRUE(rows.ChildAt(1).Child("StarRoot/star1").ActiveSelf());
  EXPECT_FALSE(rows.ChildAt(1).Child("StarRoot/star2").ActiveSelf());
  Screenshot("WelfarePigAwardUI_run");
  EXPECT_FALSE(Pig("ButtonGet").ActiveInHierarchy());
  ExpectBalancesMatch();

  // Closing the pig after its run opens no second list.
  Tap("WelfarePigAwardUI/btnRelease");
  Await("the list to close", [&] { return !IsOpen(enum_ui_type::WelfarePigAwardUI); });
  Pass(kClickLockSeconds);
  Tap(Pig("btnRelease"));
  Await("the pig to close", [&] { return !IsOpen(enum_ui_type::WelfarePigUI); });
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::WelfarePigAwardUI));
  ExpectBalancesMatch();
}

TEST_F(GoldenPig, LeavingBeforeSmashingAFoundPigListsWhatItPaid) {
  ToPig();
  TakeReward();
  Tap(Pig("ButtonGet"));
  TakeReward();
  Feature().search_found_percent = 100;
  const int64_t gold = Player().currency;
  Tap(Pig("ButtonGet"));
  Await("the found pig", [&] { return Text("txtWelfare") == "40000"; });
  EXPECT_EQ(LobbyGold(), Short(gold));
  Pass(1);
  // Leaving ends the run, and asks for the pig's state again.
  const size_t queries = Server().Received<kxproto::CLPFWelfarePigQueryInfoReq>().size();
  Tap(Pig("btnRelease"));
  AwaitScreen(enum_ui_type::WelfarePigAwardUI);
  Await("the total", [&] { return !Text("WelfarePigAwardUI/TxtTotal").empty(); });
  EXPECT_EQ(Find("WelfarePigAwardUI/Content").ChildCount(), 2);
  EXPECT_EQ(Text("WelfarePigAwardUI/TxtTotal"), "6万");
  EXPECT_EQ(Server().Received<kxproto::CLPFWelfarePigQueryInfoReq>().size(), queries + 1);
  // The run ends with what it paid, and the lobby shows it all.
  EXPECT_EQ(LobbyGold(), Short(gold + 40'000));
  Screenshot("WelfarePigAwardUI_left");
  ExpectBalancesMatch();
}

TEST_F(GoldenPig, ARefusedSmashWinsNothingAndListsNothing) {
  ToPig();
  TakeReward();
  Server().Refuse<kxproto::CLPFWelfarePigBrokenReq>(1);
  const int64_t gold = Player().currency;
  Tap(Pig("ButtonGet"));
  Await("the refusal", [&] { return Server().Received<kxproto::CLPFWelfarePigBrokenReq>().size() == 1; });
  Pass(1);
  EXPECT_EQ(Text("ButtonGet/txtGet"), "砸碎它");
  Tap(Pig("btnRelease"));
  Await("the pig to close", [&] { return !IsOpen(enum_ui_type::WelfarePigUI); });
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::WelfarePigAwardUI));
  EXPECT_EQ(Player().currency, gold);
  ExpectBalancesMatch();
}

TEST_F(GoldenPig, TheLastFindIsTheGoldenPigWhichEndsTheRun) {
  // A pig of gold that is no round sum, so that the list's figures show their places.
  Server().GetRoster().Newcomer().State<sandbox::HallQueriesFeature::GoldenPig>() = {.welfare = 12'345};
  ToPig();
  TakeReward();
  Tap(Pig("ButtonGet"));
  TakeReward();
  Feature().search_found_percent = 100;
  for (int find = 1; find <= 4; ++find) {
    Tap(Pig("ButtonGet"));
    Await("the found pig", [&] { return Text("ButtonGet/txtGet") == "砸碎它"; });
    Pass(1);
    Tap(Pig("ButtonGet"));
    TakeReward();
    EXPECT_EQ(Text("ButtonGet/txtGet"), "搜一搜");
  }
  EXPECT_EQ(Stars(), "11111");
  // After the golden pig the button settles the run instead of searching.
  const size_t searches = Server().Received<kxproto::CLPFWelfarePigSearchReq>().size();
  const size_t queries = Server().Received<kxproto::CLPFWelfarePigQueryInfoReq>().size();
  Tap(Pig("ButtonGet"));
  AwaitScreen(enum_ui_type::WelfarePigAwardUI);
  Await("the total", [&] { return !Text("WelfarePigAwardUI/TxtTotal").empty(); });
  Node& rows = Find("WelfarePigAwardUI/Content");
  ASSERT_EQ(rows.ChildCount(), 5);
  // 12,345 doubled at each find: the first and the golden pig, and the run's 382,695, to two places of ten thousands.
  EXPECT_EQ(rows.ChildAt(0).Child("Font").Require<ui::Label>().Text(), "1.23万");
  EXPECT_EQ(rows.ChildAt(4).Child("Font").Require<ui::Label>().Text(), "19.75万");
  EXPECT_EQ(Text("WelfarePigAwardUI/TxtTotal"), "38.27万");
  // The golden pig's row shows its own picture and no star.
  EXPECT_FALSE(rows.ChildAt(0).Child("PigIcon").Require<ui::Button>().Interactable());
  EXPECT_TRUE(rows.ChildAt(4).Child("PigIcon").Require<ui::Button>().Interactable());
  EXPECT_FALSE(rows.ChildAt(4).Child("StarRoot/star0").ActiveSelf());
  EXPECT_EQ(Server().Received<kxproto::CLPFWelfarePigSearchReq>().size(), searches);
  EXPECT_EQ(Server().Received<kxproto::CLPFWelfarePigQueryInfoReq>().size(), queries + 1);
  EXPECT_FALSE(Pig("ButtonGet").ActiveSelf());
  ExpectBalancesMatch();
}

TEST_F(GoldenPig, ABrokenPigShowsNoButtonAndNoGold) {
  Server().GetRoster().Newcomer().State<sandbox::HallQueriesFeature::GoldenPig>() = {.welfare = 0, .broken = true};
  ToPig();
  TakeReward();
  EXPECT_FALSE(Pig("ButtonGet").ActiveSelf());
  ExpectGoldShown(false);
  Screenshot("WelfarePigUI_broken");
}

TEST_F(GoldenPig, WithoutTheHammerThePigCountsNoneAndDoesNotBreak) {
  // The day's hammer refused: the player holds no piece at all.
  Server().GetRoster().Newcomer().items.erase(kHammer);
  test::AllowError("PrizeRecordUI");
  EnterLobby();
  Server().Refuse<kxproto::CLPFWelfarePigFetchMaterialReq>(1);
  Tap("btnWelfarePig");
  AwaitScreen(enum_ui_type::WelfarePigUI);
  Pass(1);
  EXPECT_EQ(Text("FontHammer"), "0/10");
  Tap(Pig("ButtonGet"));
  AwaitToast("碎片不足");
  EXPECT_TRUE(Server().Received<kxproto::CLPFWelfarePigBrokenReq>().empty());
  // Pieces that arrive while the pig is open are counted at once.
  Server().GetLedger().Give(Server().Player(), {ItemInfo::Of(kHammer, 4)});
  Await("the pieces", [&] { return Text("FontHammer") == "4/10"; });
}

TEST_F(GoldenPig, TheRulesListFiveNumberedLines) {
  ToPig();
  TakeReward();
  Tap(Pig("ExplainButton"));
  EXPECT_TRUE(Pig("ExplainUI").ActiveSelf());
  const std::string rules = Text(Pig("TipsContent").Path());
  std::vector<std::string> lines;
  for (size_t at = 0; at < rules.size();) {
    const size_t end = rules.find('\n', at);
    ASSERT_NE(end, std::string::npos) << rules;
    lines.push_back(rules.substr(at, end - at));
    at = end + 1;
  }
  ASSERT_EQ(lines.size(), 5u) << rules;
  for (size_t line = 0; line < lines.size(); ++line) {
    const std::string number = std::to_string(line + 1) + "．";
    EXPECT_TRUE(lines[line].starts_with(number)) << lines[line];
    EXPECT_GT(lines[line].size(), number.size()) << lines[line];
  }
  Screenshot("WelfarePigUI_rules");
  Tap(Pig("btnTipsClose"));
  EXPECT_FALSE(Pig("ExplainUI").ActiveSelf());
}

}  // namespace
}  // namespace coral
