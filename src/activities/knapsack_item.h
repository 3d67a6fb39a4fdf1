// One cell of the backpack: the item's icon and its count, gold when held and red when not.
#pragma once

#include <functional>
#include <optional>

#include "content/tables/item_info.h"
#include "framework/ui/panel.h"

namespace coral {

class KnapsackItem final : public Panel {
 public:
  using OnClickItem = std::function<void(const ItemInfo*)>;
  void SetItemView(std::optional<ItemInfo> entry, OnClickItem on_click);

 private:
  void OnStart() override;

  std::optional<ItemInfo> item_info_;
  OnClickItem on_click_knapsack_item_;
};

}  // namespace coral
