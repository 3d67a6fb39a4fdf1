// The rankings of gold and of warheads, with yesterday's place and its reward, and a help page.
#pragma once

#include "framework/ui/base_ui.h"
#include "framework/ui/lists/dynamic_infinity_item.h"
#include "net/protocol/platform/ranking.h"

namespace coral {

inline constexpr int32_t kGoldRankType = 1;
inline constexpr int32_t kWarheadRankType = 2;

struct RankData {
  int32_t rank = 0;  // from 1
  int32_t rank_type = kGoldRankType;
  kxproto::CLPFRankPlayerInfo info;
};

class RankUI final : public BaseUI {
  void OnAwake() override;
  void OnStart() override;

  void OnToggle(int32_t rank_type);
  void OnBtnHelp(int show);
  void OnRefresh(const Message& message);
  void SetAwardView(int32_t my_rank, int8_t fetched);

  int32_t cur_rank_type_ = kGoldRankType;
};

// One ranked player: the place, or a medal for the first three, the head, name, level and ranked value.
class RankItemCtrl final : public ListCell<RankData> {
 public:
  static constexpr const char* kRankFlag[] = {"UIPrefab/Rank/medal_1", "UIPrefab/Rank/medal_2",
                                              "UIPrefab/Rank/medal_3"};

 private:
  void Draw(const RankData& row) override;
};

}  // namespace coral
