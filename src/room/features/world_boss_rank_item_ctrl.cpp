/*
 * Draws one ranking row, taking the player's data from the row and the reward and payout factor
 * from the boss's table entry, found through the room module. Each draw sets visibility and colour
 * both ways, so nothing of an earlier row is left when the cell is drawn again.
 */
#include "room/features/world_boss_rank_item_ctrl.h"

#include "content/tables/fish_tables.h"
#include "framework/ui/screen_kit.h"
#include "net/protocol/room/boss.h"

namespace coral {
namespace {

constexpr int32_t kMedals = 3;
constexpr Color kKillerYellow{1, 0.922f, 0.016f, 1};
constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

std::string WorldBossRankItemCtrl::AdditionText(const std::vector<double>& factors, int32_t rank) {
  // Ranks count from 1 and the factors from 0: with factors 3 and 2, rank 2 reads 2倍, while ranks
  // 0 and 3 fall back to 1倍.
  if (rank < 1 || factors.size() < static_cast<size_t>(rank)) return "1倍";
  return Format("{0}倍", static_cast<float>(factors[static_cast<size_t>(rank - 1)]));
}

void WorldBossRankItemCtrl::Draw(const WorldBossRankData& row) {
  const bool medal = row.rank >= 1 && row.rank <= kMedals;
  Show("imgRank", medal);
  Show("txtRank", !medal);
  if (medal) {
    Image("imgRank").SetPicture(Format("UI/Icon/Rank/flag_{0}", row.rank));
  } else {
    SetText("txtRank", row.rank);
  }
  // Stands in for a row without player info, which then draws with default values; it is a named
  // local so that the reference below stays valid.
  const kxproto::CLFRBossRankPlayerInfo none{};
  const kxproto::CLFRBossRankPlayerInfo& info = row.info ? *row.info : none;
  SetText("txtName", info.nickname);
  SetText("txtGold", vorn_helper::NumberFormat(info.rank_value, 2, false));
  ShowHead(Image("imgHead"), info.head);

  const FishingRoomModule* module = FindRoomModule();
  const auto boss = module ? TFishBossHelper::GetRow(module->GetBossRankConfigId()) : nullptr;
  // A rank of 0 would pass the size test, so the test for at least 1 is what keeps the index below
  // from going under zero.
  const bool rewarded = boss && boss->BossRankRewardArray.size() >= static_cast<size_t>(row.rank) && row.rank >= 1;
  Show("imgAward", rewarded);
  Show("txtAward", rewarded);
  if (rewarded) {
    const ItemInfo& reward = boss->BossRankRewardArray[static_cast<size_t>(row.rank - 1)];
    ShowItemIcon(Image("imgAward"), {reward.ItemID, reward.ItemSubID});
    SetText("txtAward", Format("X{0}", reward.ItemCount));
  }
  SetText("txtAddition", AdditionText(boss ? boss->BossRankAdditionDegreeArray : std::vector<double>{}, row.rank));
  Show("rectKillFlag", row.kill_flag == 1);
  Label("txtAddition").SetColor(row.kill_flag == 1 ? kKillerYellow : kWhite);
}

}  // namespace coral
