// The golden pig by real taps from the lobby: the day's hammer is claimed, the pig is smashed, a found pig is paid
// once and shows in the lobby's gold when it is smashed, and the run's results are listed once with the client's
// balances equal to the server's.
#include "account/game_player.h"
#include "content/tables/item_info.h"
#include "framework/core/ui_types/welfare_pig_award_ui.h"
#include "framework/core/ui_types/welfare_pig_ui.h"
#include "framework/ui/touch_options.h"
#include "framework/ui/vorn_helper.h"
#include "net/protocol/platform/investments.h"
#include "sandbox/account.h"
#include "sandbox/features/activities.h"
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

  Tap(Pig("ButtonGet"));
  EXPECT_EQ(TakeReward(), "20000");
  EXPECT_EQ(Player().currency, gold + sandbox::ActivitiesFeature::kFirstPigGold);
  EXPECT_EQ(Text("ButtonGet/txtGet"), "搜一搜");
  EXPECT_EQ(Text("FontHammer"), "10/10");

  EXPECT_EQ(LobbyGold(), Short(gold + 20'000));

  Feature().search_found_percent = 100;
  Tap(Pig("ButtonGet"));
  Await("the found pig", [&] { return Text("txtWelfare") == "40000"; });
  EXPECT_EQ(Text("ButtonGet/txtGet"), "砸碎它");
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

  Feature().search_found_percent = 0;
  Tap(Pig("ButtonGet"));
  AwaitScreen(enum_ui_type::WelfarePigAwardUI);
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
  Tap(Pig("btnRelease"));
  AwaitScreen(enum_ui_type::WelfarePigAwardUI);
  Await("the total", [&] { return !Text("WelfarePigAwardUI/TxtTotal").empty(); });
  EXPECT_EQ(Find("WelfarePigAwardUI/Content").ChildCount(), 2);
  EXPECT_EQ(Text("WelfarePigAwardUI/TxtTotal"), "6万");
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

}  // namespace
}  // namespace coral
