// The bonus-pool draw: a page of prizes for each level of the pool, the bar towards the next level (or the bonus fish
// still to catch), and the button that either starts the draw of the level reached or leads to the fish handbook. A
// draw turns the cards down, shuffles them and lets the player pick one; the server's prize is turned up on it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "content/tables/item_info.h"
#include "engine/task.h"
#include "framework/ui/base_ui.h"
#include "room/features/bonus_draw_rules.h"

namespace coral {

class FishFreeDrawItem;

class FishFreeDrawUI final : public BaseUI {
 public:
  static constexpr int kPages = 6;

  int32_t PoolLevel() const { return pool_level_; }
  int32_t CurPage() const { return cur_page_; }
  bool IsDrawing() const { return is_chou_jiang_; }

 private:
  void OnAwake() override;
  void OnStart() override;

  void RefreshPoolLevel();
  void OnTab(int32_t page);
  void DrawHeader();
  Task FillCards();
  void OnStartAndCheck();
  void OnPick(FishFreeDrawItem& card);
  void OnPrize();
  Task ShuffleSound();

  bonus_draw::Levels bonus_level_list_;
  std::map<int32_t, std::vector<ItemInfo>> type_dic_;
  int32_t pool_level_ = -1;
  int32_t cur_page_ = -1;
  bool can_draw_ = false;
  bool is_chou_jiang_ = false;
  // Once a card is picked the draw is spent: no second card asks again, whatever the reply.
  bool picked_ = false;
  Ref<FishFreeDrawItem> click_pairs_item_;
  TaskHandle fill_;
  TaskHandle shuffle_sound_;
};

}  // namespace coral
