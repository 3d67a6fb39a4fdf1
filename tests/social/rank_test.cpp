// The rankings and yesterday's reward.
#include "content/tables/item_table.h"
#include "engine/widgets/image.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/rank_ui.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/rank_hub.h"
#include "net/protocol/platform/ranking.h"
#include "sandbox/features/rankings.h"
#include "social/rank_ui.h"
#include "tests/social/social_flow.h"

namespace coral {
namespace {

using kxproto::CLPFGetRankListReq;
using kxproto::CLPFRankRewardFetchReq;
using sandbox::RankingsFeature;

// Rows under this path are looked up by index from 0, so index 3 is the fourth place.
constexpr const char* kRankBoard = "RankUI/scrollRectView/content";

class Rankings : public test::SocialFlow {
 protected:
  // The reference reaches into the sandbox player's own state, so a test can write yesterday's
  // result before signing in. The places count from 0, gold first and warheads second: {2, 4}
  // reads as third and fifth on screen, and -1 stands for not ranked.
  RankingsFeature::Yesterday& Yesterday() { return Server().Player().State<RankingsFeature::Yesterday>(); }

  // A player who was third in gold and fifth in warheads yesterday, so that both rewards wait.
  void WasThirdAndFifth() { Yesterday().place = {2, 4}; }

  // Yesterday's places have to be set before this call, as it signs in and opens the gold ranking
  // with whatever the sandbox holds then. The half second lets the list arrive and the rows be
  // drawn before anything is read.
  void OpenRankings() {
    SignIn();
    Open("btnRank", enum_ui_type::RankUI);
    Pass(0.5);
  }

  // The comparison adds 1 or 0 for each request received since the start of the test. Counting one
  // type at a time shows a list fetched twice, which a total over both rankings could not tell
  // from one fetch of each.
  size_t ListRequests(int32_t type) {
    size_t count = 0;
    for (const auto& request : Server().Received<CLPFGetRankListReq>()) count += request.rank_type == type;
    return count;
  }
};

// A brand-new account was nowhere on yesterday's lists: no place, no reward, no red dot.
TEST_F(Rankings, ANewcomerWasNotRankedYesterday) {
  // Nothing is written to yesterday's state first, so this reads the places a fresh sandbox player
  // has by default.
  OpenRankings();
  Screenshot("RankUI_newcomer");
  EXPECT_EQ(Text("RankUI/TxtMyRank"), "未上榜");
  EXPECT_FALSE(Shown("RankUI/BtnGetAward"));
  EXPECT_EQ(Player().rank_reward_gold, 0);
  EXPECT_EQ(Player().rank_reward_warhead, 0);
  // Each ranking has its own place and reward, so the warhead tab is checked too.
  Tap("RankUI/ToggleBomb");
  Pass(0.5);
  EXPECT_EQ(Text("RankUI/TxtMyRank"), "未上榜");
  EXPECT_FALSE(Shown("RankUI/BtnGetAward"));
}

TEST_F(Rankings, ClaimingYesterdaysGoldRewardPaysItOnceAndSaysSo) {
  WasThirdAndFifth();
  OpenRankings();
  // The first three rows show a medal instead of a number. Index 3 is the first row with a number,
  // and it prints index plus one, "4".
  EXPECT_TRUE(Cell(kRankBoard, 0).Child("imgRank").ActiveSelf());
  EXPECT_FALSE(Cell(kRankBoard, 0).Child("txtRank").ActiveSelf());
  EXPECT_EQ(CellText(kRankBoard, 3, "txtRank"), "4");
  EXPECT_EQ(Text("RankUI/TxtMyRank"), "您昨日是全服第 <color=#00FF00>3</color> 名");
  EXPECT_EQ(Player().rank_reward_gold, 1);
  // Taken after signing in and just before the claim, so the difference below is the reward alone.
  const int64_t gold = Server().Player().gold;

  Tap("RankUI/BtnGetAward");
  AwaitScreen(enum_ui_type::AwardUI);
  EXPECT_EQ(Server().Player().gold - gold, 80'000);  // the third place's reward in the global table
  EXPECT_FALSE(Shown("RankUI/BtnGetAward"));
  EXPECT_TRUE(Shown("RankUI/GetTipsFont"));
  // The client's mark goes from 1, waiting, to 0 once claimed. The warhead reward also waits here,
  // but this test leaves it alone.
  EXPECT_EQ(Player().rank_reward_gold, 0);
  // The claim changes the screen without asking for the list again: still one gold request, and
  // one fetch for the single tap.
  EXPECT_EQ(ListRequests(kGoldRankType), 1u);
  EXPECT_EQ(Server().Received<CLPFRankRewardFetchReq>().size(), 1u);
}

TEST_F(Rankings, TheWarheadTabAndBackUseTheCachedLists) {
  WasThirdAndFifth();
  OpenRankings();
  Tap("RankUI/ToggleBomb");
  Pass(0.5);
  Screenshot("RankUI_warheads");
  EXPECT_EQ(Text("RankUI/TxtMyRank"), "您昨日是全服第 <color=#00FF00>5</color> 名");
  EXPECT_TRUE(Shown("RankUI/BtnGetAward"));

  // By now both lists have been fetched once. Going to gold and back to warheads visits each tab a
  // second time, so a count above 1 for either type would mean the cache was passed over.
  Tap("RankUI/ToggleGold");
  Pass(0.5);
  Tap("RankUI/ToggleBomb");
  Pass(0.5);
  EXPECT_EQ(ListRequests(kGoldRankType), 1u);
  EXPECT_EQ(ListRequests(kWarheadRankType), 1u);

  Tap("RankUI/BtnHelp");
  Pass(0.5);
  Screenshot("RankUI_help");
  EXPECT_TRUE(Shown("RankUI/ExplainUI"));
  Tap("RankUI/btnCloseHelp");
  Pass(0.5);
  EXPECT_FALSE(Shown("RankUI/ExplainUI"));
}

// Each row shows its player, with a medal for the first three, and the icon of its ranking's goods at that icon's size;
// the gold tab after the warheads' brings the gold ranking back.
TEST_F(Rankings, EachRowShowsItsPlayerAndItsRankingsGoods) {
  WasThirdAndFifth();
  OpenRankings();
  // Compares the first four rows with the reply the client holds for this ranking. Four is the
  // least that covers both sides of the medal's edge: rows 0 to 2 have one, row 3 has none. A
  // failed ASSERT in here leaves only the lambda, and the test goes on after the call.
  const auto expect_rows = [&](int32_t type, const std::string& icon, float scale) {
    const auto reply = Ranks().GetRankInfo(type);
    ASSERT_TRUE(reply);
    ASSERT_GE(reply->rank_rows.size(), 4u);
    for (int row = 0; row < 4; ++row) {
      SCOPED_TRACE(row);
      const auto& info = reply->rank_rows[static_cast<size_t>(row)];
      const Node& cell = Cell(kRankBoard, row);
      EXPECT_EQ(cell.Child("imgRank").ActiveSelf(), row < 3);
      if (row < 3) {
        EXPECT_EQ(cell.Child("imgRank").Require<ui::Image>().Picture(), Format("UIPrefab/Rank/medal_{0}", row + 1));
      }
      EXPECT_EQ(CellText(kRankBoard, row, "txtName"), info.nickname);
      EXPECT_EQ(CellText(kRankBoard, row, "txtLevel"), Format("Lv{0}", info.level));
      EXPECT_EQ(CellText(kRankBoard, row, "txtGold"), std::to_string(info.rank_value));
      EXPECT_EQ(cell.Child("imgHead").Require<ui::Image>().Picture(), HeadIconPath(info.head));
      EXPECT_EQ(cell.Child("imgGold").Require<ui::Image>().Picture(), ItemIconPath(icon));
      EXPECT_EQ(cell.Child("imgGold").LocalScale(), Vec3(scale, scale, 1));
    }
  };
  expect_rows(kGoldRankType, "Ico_Common_Gold_00", 0.4f);
  Tap("RankUI/ToggleBomb");
  Pass(0.5);
  expect_rows(kWarheadRankType, "Ico_Bomb_L_02", 0.6f);
  Tap("RankUI/ToggleGold");
  Pass(0.5);
  EXPECT_EQ(Text("RankUI/TxtMyRank"), "您昨日是全服第 <color=#00FF00>3</color> 名");
  expect_rows(kGoldRankType, "Ico_Common_Gold_00", 0.4f);
}

// The gold ranking rewards ten places.
TEST_F(Rankings, OnlyARewardedPlaceOffersTheReward) {
  struct Case {
    int32_t place;
    bool offered;
    const char* text;
  };
  bool opened = false;
  // The cases stand on both sides of the edge: index 9 is the tenth and last rewarded place, index
  // 10 the eleventh, which is still named but offers nothing, and -1 has no place to name.
  for (const Case& each : {Case{9, true, "您昨日是全服第 <color=#00FF00>10</color> 名"},
                           Case{10, false, "您昨日是全服第 <color=#00FF00>11</color> 名"}, Case{-1, false, "未上榜"}}) {
    SCOPED_TRACE(each.place);
    Server().Player().State<RankingsFeature::Yesterday>().place[0] = each.place;
    // The exchange answers the old value and sets the flag, so only the first case signs in. Later
    // cases are already in the hall and must close and reopen the screen instead.
    if (!std::exchange(opened, true)) {
      OpenRankings();
    } else {
      // A new list replaces the cached one only after its ten minutes.
      Tap("RankUI/btnRelease");
      // One second more than the 600 for which the list is kept.
      Pass(601);
      Open("btnRank", enum_ui_type::RankUI);
      Pass(0.5);
    }
    EXPECT_EQ(Shown("RankUI/BtnGetAward"), each.offered);
    // The tip takes the button's place: exactly one of the two is shown in each case.
    EXPECT_EQ(Shown("RankUI/TipsFont"), !each.offered);
    EXPECT_EQ(Text("RankUI/TxtMyRank"), each.text);
  }
}

}  // namespace
}  // namespace coral
