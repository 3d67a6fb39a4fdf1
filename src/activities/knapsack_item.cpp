#include "activities/knapsack_item.h"

#include "activities/bag_rules.h"
#include "base/format.h"
#include "framework/ui/items/item_views.h"

namespace coral {
namespace {

constexpr const char* kHeldColour = "#FFEF82";
constexpr const char* kNoneColour = "#FF0000";

}  // namespace

void KnapsackItem::OnStart() {
  OnClick("", [this] {
    if (onClickKnapsackItem_) onClickKnapsackItem_(itemInfo_ ? &*itemInfo_ : nullptr);
    if (itemInfo_) Toggle("").SetIsOn(true);
  });
}

void KnapsackItem::SetItemView(std::optional<ItemInfo> entry, OnClickItem on_click) {
  itemInfo_ = entry;
  onClickKnapsackItem_ = std::move(on_click);
  Show("imgItem", itemInfo_.has_value());
  Show("txtCount", itemInfo_.has_value());
  if (!itemInfo_) return;
  ShowItemIcon(Image("imgItem"), itemInfo_->Key());
  SetText("txtCount",
          Format("<color={0}>{1}</color>", bag_rules::IsHeld(itemInfo_->ItemCount) ? kHeldColour : kNoneColour,
                 itemInfo_->ItemCount));
}

}  // namespace coral
