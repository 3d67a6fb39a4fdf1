// The big-win records, as the player opens them.
#include "framework/core/ui_types/prize_record_ui.h"
#include "net/protocol/platform/ranking.h"
#include "sandbox/features/rankings.h"
#include "tests/social/social_flow.h"

namespace coral {
namespace {

constexpr const char* kList = "PrizeRecordUI/scrollRectView/content";

class PrizeRecords : public test::SocialFlow {};

TEST_F(PrizeRecords, ListTheServersWinsWithGroupedAmountsAndAskOnceInFiveMinutes) {
  auto& wins = Server().Get<sandbox::RankingsFeature>().BigWins();
  wins.front().rank_value = 1'234'567;
  wins.front().nickname = "深海里最会捕鱼的大王a";
  SignIn();
  Open("btnGameRecord", enum_ui_type::PrizeRecordUI);
  StepFrames(3);

  EXPECT_EQ(CellText(kList, 0, "txtGold"), "1,234,567");
  EXPECT_EQ(CellText(kList, 0, "txtName"), "深海里最会捕鱼的大王a");  // the longest name the wire carries
  EXPECT_EQ(CellText(kList, 1, "txtMultiple"), std::to_string(wins[1].multiple));
  EXPECT_EQ(Server().Received<kxproto::CLPFGetGameRankListReq>().size(), 1u);

  Tap("PrizeRecordUI/btnRelease");
  Pass(1);
  Open("btnGameRecord", enum_ui_type::PrizeRecordUI);
  EXPECT_EQ(Server().Received<kxproto::CLPFGetGameRankListReq>().size(), 1u);
}

}  // namespace
}  // namespace coral
