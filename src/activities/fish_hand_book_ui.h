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

  std::map<int, std::vector<TFishHelper::Row>> fishPicTypeDic_;
  std::vector<TFishHelper::Row> showFishList_;
  int curTypePage_ = -1;
  int curPageIndex_ = 0;
  int showPageCount_ = 0;
  TaskHandle fill_;
};

}  // namespace coral
