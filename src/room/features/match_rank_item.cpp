/*
 * Fills one reward card. The index counts from 0, so with top_rank at 3, index 2 shows picture
 * flag_3 and index 3 shows its row's rank range. A null `info` clears the name and the score.
 */
#include "room/features/match_rank_item.h"

#include "framework/ui/screen_kit.h"
#include "net/protocol/room/fishing_hall.h"

namespace coral {

void MatchRankItem::SetItemView(const TFishMatch& row, int32_t index, const kxproto::CLFMMatchRankInfo* info) {
  const bool flag = index < top_rank;
  Show("imgRank", flag);
  Show("imgRankBg", !flag);
  if (flag) {
    Image("imgRank").SetPicture(Format("UI/Icon/Rank/flag_{0}", index + 1));
  } else {
    SetText("txtRank", Format("{0}-{1}名", row.RankMin, row.RankMax));
  }
  ShowItemIcon(Image("imgAward"), {row.ItemId, row.ItemSubId});
  SetText("txtAward", row.ItemNum);
  SetText("txtName", info ? info->nickname : std::string());
  SetText("txtScore", info ? Value(info->integral) : Value(std::string()));
}

}  // namespace coral
