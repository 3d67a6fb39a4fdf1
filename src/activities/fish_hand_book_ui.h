// The handbook of the fish of the current room: three kinds on three tabs, seventeen fish a page, and a fish's story
// on a tap.
#pragma once

#include <map>
#include <vector>

#include "content/tables/fish_tables.h"
#include "engine/task.h"
#include "framework/ui/base_ui.h"

namespace coral {

class FishHandBookUI final : public BaseUI {
 public:
  static constexpr int kPerPage = 17;
  static constexpr int kTabs = 3;

  // The last page's index for that many fish; 0 for a page or less.
  static int LastPage(int fish);
  // The fish of each picture type that the room shows, in table order.
  static std::map<int, std::vector<TFishHelper::Row>> Grouped(const std::vector<TFishHelper::Row>& fish,
                                                              int32_t room_config);
  // Where a slot's picture stands on a page of that many fish: the columns the page fills are centred on the well.
  static Vec2 PicturePosition(int slot, int fish_on_page);

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnTogPicPageClick(int tab);
  void RefRectLRPage();
  void OnLeftRightClick(bool left);
  void RefFishShow();
  Task RefFishItem();
  void OnItemClick(int32_t fish_id);

  std::map<int, std::vector<TFishHelper::Row>> fishPicTypeDic;
  std::vector<TFishHelper::Row> showFishList;
  int curTypePage = -1;
  int curPageIndex = 0;
  int showPageCount = 0;
  TaskHandle fill_;
};

}  // namespace coral
