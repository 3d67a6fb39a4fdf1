// The rankings and yesterday's reward.
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/rank_ui.h"
#include "net/protocol/platform/ranking.h"
#include "sandbox/features/rankings.h"
#include "social/rank_ui.h"
#include "tests/social/social_flow.h"

namespace coral {
namespace {

using kxproto::CLPFGetRankListReq;
using kxproto::CLPFRankRewardFetchReq;
using sandbox::RankingsFeature;

constexpr const char* kRankBoard = "RankUI/scrollRectView/content";

class Rankings : public test::SocialFlow {
 protected:
  RankingsFeature::Yesterday& Yesterday() { return Server().Player().State<RankingsFeature::Yesterday>(); }

  // A player who was third in gold and fifth in warheads yesterday, so that both rewards wait.
  void WasThirdAndFifth() { Yesterday().place = {2, 4}; }

  void OpenRankings() {
    SignIn();
    Open("btnRank", enum_ui_type::RankUI);
    Pass(0.5);
  }

  size_t ListRequests(int32_t type) {
    size_t count = 0;
    for (const auto& request : Server().Received<CLPFGetRankListReq>()) count += request.rank_type == type;
    return count;
  }
};

// A brand-new account was nowhere on yesterday's lists: no place, no reward, no red dot.
TEST_F(Rankings, ANewcomerWasNotRankedYesterday) {
  OpenRankings();
  Screenshot("RankUI_newcomer");
  EXPECT_EQ(Text("RankUI/TxtMyRank"), "未上榜");
  EXPECT_FALSE(Shown("RankUI/BtnGetAward"));
  EXPECT_EQ(Player().rank_reward_gold, 0);
  EXPECT_EQ(Player().rank_reward_warhead, 0);
  Tap("RankUI/ToggleBomb");
  Pass(0.5);
  EXPECT_EQ(Text("RankUI/TxtMyRank"), "未上榜");
  EXPECT_FALSE(Shown("RankUI/BtnGetAward"));
}

TEST_F(Rankings, ClaimingYesterdaysGoldRewardPaysItOnceAndSaysSo) {
  WasThirdAndFifth();
  OpenRankings();
  EXPECT_TRUE(Cell(kRankBoard, 0).Child("imgRank").ActiveSelf());
  EXPECT_FALSE(Cell(kRankBoard, 0).Child("txtRank").ActiveSelf());
  EXPECT_EQ(CellText(kRankBoard, 3, "txtRank"), "4");
  EXPECT_EQ(Text("RankUI/TxtMyRank"), "您昨日是全服第 <color=#00FF00>3</color> 名");
  EXPECT_EQ(Player().rank_reward_gold, 1);
  const int64_t gold = Server().Player().gold;

  Tap("RankUI/BtnGetAward");
  AwaitScreen(enum_ui_type::AwardUI);
  EXPECT_EQ(Server().Player().gold - gold, 80'000);  // the third place's reward in the global table
  EXPECT_FALSE(Shown("RankUI/BtnGetAward"));
  EXPECT_TRUE(Shown("RankUI/GetTipsFont"));
  EXPECT_EQ(Player().rank_reward_gold, 0);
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

// The gold ranking rewards ten places.
TEST_F(Rankings, OnlyARewardedPlaceOffersTheReward) {
  struct Case {
    int32_t place;
    bool offered;
    const char* text;
  };
  bool opened = false;
  for (const Case& each : {Case{9, true, "您昨日是全服第 <color=#00FF00>10</color> 名"},
                           Case{10, false, "您昨日是全服第 <color=#00FF00>11</color> 名"}, Case{-1, false, "未上榜"}}) {
    SCOPED_TRACE(each.place);
    Server().Player().State<RankingsFeature::Yesterday>().place[0] = each.place;
    if (!std::exchange(opened, true)) {
      OpenRankings();
    } else {
      // A new list replaces the cached one only after its ten minutes.
      Tap("RankUI/btnRelease");
      Pass(601);
      Open("btnRank", enum_ui_type::RankUI);
      Pass(0.5);
    }
    EXPECT_EQ(Shown("RankUI/BtnGetAward"), each.offered);
    EXPECT_EQ(Shown("RankUI/TipsFont"), !each.offered);
    EXPECT_EQ(Text("RankUI/TxtMyRank"), each.text);
  }
}

}  // namespace
}  // namespace coral
