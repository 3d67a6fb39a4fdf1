// The guild's warehouse: the guild's store beside the player's own items. A member donates from their items; only the
// chairman hands store items out, choosing the member next. The journal of both is a tap away.
#pragma once

#include "content/tables/item_info.h"
#include "framework/ui/base_ui.h"

namespace coral {

class ItemInfoItem;

class GuildWarehouseUI final : public BaseUI {
 public:
  static constexpr const char* kNeedMonthCard = "捐赠需开通月卡功能";
  static constexpr const char* kChairmanOnly = "只有会长才有分配权";
  static constexpr const char* kStoreGrid = "scrollWarehouse";
  static constexpr const char* kOwnGrid = "scrollKnapsack";

  // The player's items that a warehouse takes, in the profile's order.

 private:
  void OnStart() override;

  void RefreshStore();
  void RefreshOwn();
  // Fills the grid of that scroll view, one cell a frame, reusing the cells it has.
  Task FillGrid(const char* grid, std::vector<ItemInfo> items, bool store);
  void OnDonate(const ItemInfo& item);
  void OnHandOut(const ItemInfo& item);

  TaskHandle store_task_;
  TaskHandle own_task_;
};

}  // namespace coral
