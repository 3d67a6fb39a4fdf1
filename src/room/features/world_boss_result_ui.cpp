/*
 * Fills the result screen from one parameter map and runs the caller's callback on release. SetUI
 * looks up the boss's row and uses it for both the reward and the payout line; without a row, the
 * reward is hidden and the multiple falls to 0.
 */
#include "room/features/world_boss_result_ui.h"

#include "content/tables/fish_tables.h"
#include "framework/ui/screen_kit.h"

namespace coral {

std::string WorldBossResultUI::GoldText(int32_t multiple, const std::vector<double>& factors, int32_t rank,
                                        int64_t gain) {
  float factor = 1;
  // Ranks count from 1; a rank with no entry keeps factor 1. With multiple 100, factors {3, 2},
  // rank 2 and gain 6000, the divisor is 200 and the worth 30.
  if (rank >= 1 && factors.size() >= static_cast<size_t>(rank)) factor = static_cast<float>(factors[rank - 1]);
  const float divisor = factor * static_cast<float>(multiple);
  // A boss of no multiple has no worth a shot to show.
  const float worth = divisor != 0 ? static_cast<float>(gain) / divisor : 0;
  return Format("{0}x{1}x{2}={3}", multiple, worth, factor, vorn_helper::NumberFormat(gain, 2, false));
}

void WorldBossResultUI::SetUI(const Value& params) {
  const Value& map = params.At(0);
  const int32_t boss_id = map["BossId"].AsInt();
  const int32_t rank = map["Rank"].AsInt();
  const int64_t gain = map["Delta"].AsInt64();
  Node& icons = Child("BossIcon");
  // Child 0 stands for boss 1; an id without a child hides them all.
  for (int i = 0; i < icons.ChildCount(); ++i) icons.ChildAt(i).SetActive(i + 1 == boss_id);
  const auto boss = TFishBossHelper::GetRow(boss_id);
  const bool rewarded = boss && rank >= 1 && boss->BossRankRewardArray.size() >= static_cast<size_t>(rank);
  Show("IconAward", rewarded);
  Show("TextAward", rewarded);
  if (rewarded) {
    const ItemInfo& reward = boss->BossRankRewardArray[static_cast<size_t>(rank - 1)];
    ShowItemIcon(Image("IconAward"), {reward.ItemID, reward.ItemSubID});
    SetText("TextAward", Format("X{0}", reward.ItemCount));
  }
  SetText("TextGold", GoldText(boss ? boss->Multiple : 0,
                               boss ? boss->BossRankAdditionDegreeArray : std::vector<double>{}, rank, gain));
  if (const auto action = map["OnClose"].AsShared<const std::function<void()>>()) on_close_callback_ = *action;
}

void WorldBossResultUI::OnRelease() {
  // The member is emptied before the call, so a second release finds nothing to run.
  if (on_close_callback_) std::exchange(on_close_callback_, {})();
}

}  // namespace coral
