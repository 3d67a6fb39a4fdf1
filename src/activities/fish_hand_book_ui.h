// The handbook of the fish of the current room: three kinds on three tabs, seventeen fish a page, and a fish's story
// on a tap.
#pragma once

#include <map>
#include <vector>

#include "activities/fish_book_rules.h"
#include "content/tables/fish_tables.h"
#include "engine/task.h"
#include "framework/ui/base_ui.h"

namespace coral {

class FishHandBookUI final : public BaseUI {
 public:
  static constexpr int kPerPage = fish_book_rules::kPerPage;
  static constexpr int kTabs = 3;

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnTogPicPageClick(int tab);
  void RefRectLRPage();
  void OnLeftRightClick(bool left);
  void RefFishShow();
  Task RefFishItem();
  void OnItemClick(int32_t fish_id);

  std::map<int, std::vector<TFishHelper::Row>> fish_pic_type_dic_;
  std::vector<TFishHelper::Row> show_fish_list_;
  int cur_type_page_ = -1;
  int cur_page_index_ = 0;
  int show_page_count_ = 0;
  TaskHandle fill_;
};

}  // namespace coral
