// The big-win records, as the player opens them.
#include <string>
#include <utility>

#include "engine/widgets/image.h"
#include "framework/core/ui_types/prize_record_ui.h"
#include "framework/ui/items/item_views.h"
#include "net/protocol/platform/ranking.h"
#include "sandbox/features/rankings.h"
#include "social/prize_record_ui.h"
#include "tests/social/social_flow.h"
#include "tests/support/test_log.h"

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

// Each row shows its winner's head, its game's and its prize's pictures from the records' atlas, or none where the
// atlas has no picture of that name; and the list asked for is the whole hall's.
TEST_F(PrizeRecords, EachRowShowsItsHeadItsGameAndItsPrize) {
  auto& wins = Server().Get<sandbox::RankingsFeature>().BigWins();
  ASSERT_GE(wins.size(), 3u);
  wins[0].head = 3;
  wins[0].gameid = "1002";
  wins[0].prizetype = "wheel";
  wins[1].head = 7;
  wins[1].gameid = "1";
  wins[1].prizetype = "boss";
  wins[2].gameid = "4040";
  wins[2].prizetype = "lost";
  SignIn();
  Open("btnGameRecord", enum_ui_type::PrizeRecordUI);
  StepFrames(3);
  ASSERT_EQ(Server().Received<kxproto::CLPFGetGameRankListReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLPFGetGameRankListReq>()[0].rank_type, 1);
  const std::string atlas = PrizeRecordItemCtrl::kAtlas;
  const struct {
    int row;
    std::string game, prize;
  } cases[] = {{0, atlas + "game_1002", atlas + "type_wheel"}, {1, atlas + "game_1", atlas + "type_boss"}, {2, "", ""}};
  for (const auto& [row, game, prize] : cases) {
    SCOPED_TRACE(row);
    const Node& cell = Cell(kList, row);
    EXPECT_EQ(cell.Child("imgHead").Require<ui::Image>().Picture(), HeadIconPath(wins[row].head));
    for (const auto& [image, picture] : {std::pair{"imgGameName", game}, std::pair{"imgPrizeType", prize}}) {
      EXPECT_EQ(cell.Child(image).Require<ui::Image>().Picture(), picture) << image;
      EXPECT_EQ(cell.Child(image).ActiveSelf(), !picture.empty()) << image;
    }
  }
}

}  // namespace
}  // namespace coral
